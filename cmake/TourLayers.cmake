# Layers point one way. Every library of our own may include the headers
# of its own folder and of the folders of the libraries it links (directly,
# or publicly through them), and no other header of ours: before a library
# is compiled, cmake/check_includes.cmake reads the `#include "..."` lines
# of its sources and of the headers they reach in its own folder, and the
# build stops at an include that points up or sideways. A cycle of links
# between our libraries stops the configuration.
#
# tour_check_layers() is called once, after every folder was added.

# Every library target defined below `dir`.
function(_tour_libraries dir out)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC|SHARED|OBJECT)_LIBRARY$")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _tour_libraries(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The libraries of our own named in a link list (no imported targets, no
# generator expressions, no plain library names).
function(_tour_own_links items out)
  set(own)
  foreach(item IN LISTS items)
    if(item MATCHES "^\\$<" OR NOT TARGET ${item})
      continue()
    endif()
    get_target_property(imported ${item} IMPORTED)
    get_target_property(type ${item} TYPE)
    if(NOT imported AND type MATCHES "_LIBRARY$")
      list(APPEND own ${item})
    endif()
  endforeach()
  set(${out} ${own} PARENT_SCOPE)
endfunction()

# The source files of a library that belong to it (tests and generated
# files left out), as absolute paths.
function(_tour_library_sources lib out)
  get_target_property(sources ${lib} SOURCES)
  get_target_property(dir ${lib} SOURCE_DIR)
  set(files)
  foreach(s IN LISTS sources)
    if(s MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE abs)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${abs} NORMALIZE inside)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${abs} NORMALIZE generated)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    if(inside AND NOT generated AND EXISTS ${abs} AND NOT rel MATCHES "(^|/)tests/")
      list(APPEND files ${abs})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The folders (relative to the source tree) that hold a library's sources.
function(_tour_library_folders lib out)
  _tour_library_sources(${lib} files)
  set(folders)
  foreach(f IN LISTS files)
    cmake_path(GET f PARENT_PATH parent)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${parent})
    list(APPEND folders ${rel})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# The libraries `lib` can see through `property`: LINK_LIBRARIES for its own
# links, then INTERFACE_LINK_LIBRARIES, the public links, of each library
# reached. Fails on a cycle (`path` is the chain that led here).
function(_tour_visible lib property path out)
  get_target_property(items ${lib} ${property})
  if(NOT items)
    set(items)
  endif()
  _tour_own_links("${items}" own)
  set(seen)
  foreach(dep IN LISTS own)
    if(dep IN_LIST path OR dep STREQUAL lib)
      list(JOIN path " -> " chain)
      message(FATAL_ERROR "Libraries link in a circle: ${chain} -> ${lib} -> ${dep}")
    endif()
    _tour_visible(${dep} INTERFACE_LINK_LIBRARIES "${path};${lib}" more)
    list(APPEND seen ${dep} ${more})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(tour_check_layers)
  _tour_libraries(${PROJECT_SOURCE_DIR} libraries)
  set(work ${PROJECT_BINARY_DIR}/layers)
  foreach(lib IN LISTS libraries)
    _tour_library_sources(${lib} sources)
    if(NOT sources)
      continue()
    endif()
    _tour_library_folders(${lib} own)
    _tour_visible(${lib} LINK_LIBRARIES "" visible)
    set(allowed ${own})
    foreach(dep IN LISTS visible)
      _tour_library_folders(${dep} folders)
      list(APPEND allowed ${folders})
    endforeach()
    list(REMOVE_DUPLICATES allowed)

    set(headers)
    foreach(folder IN LISTS own)
      file(GLOB found ${PROJECT_SOURCE_DIR}/${folder}/*.h)
      list(APPEND headers ${found})
    endforeach()
    file(WRITE ${work}/${lib}.cmake
      "set(LIBRARY \"${lib}\")\nset(SOURCES \"${sources}\")\n"
      "set(OWN_FOLDERS \"${own}\")\nset(ALLOWED_FOLDERS \"${allowed}\")\n")
    add_custom_command(
      OUTPUT ${work}/${lib}.checked
      COMMAND ${CMAKE_COMMAND} -DCONFIG=${work}/${lib}.cmake -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}
              -DSTAMP=${work}/${lib}.checked -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
      DEPENDS ${sources} ${headers} ${work}/${lib}.cmake ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
      COMMENT "Checking that ${lib} includes only its own layer and those below"
      VERBATIM)
    add_custom_target(${lib}_layer_check DEPENDS ${work}/${lib}.checked)
    add_dependencies(${lib} ${lib}_layer_check)
  endforeach()
endfunction()
