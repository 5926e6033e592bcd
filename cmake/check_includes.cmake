# Run by the build (see TourLayers.cmake) for one library: reads the
# `#include "..."` lines of its sources and of the headers they reach in
# its own folders, and fails when one names a header of ours outside the
# library's own folders and those of the libraries it links.
# Arguments: CONFIG (LIBRARY, SOURCES, OWN_FOLDERS, ALLOWED_FOLDERS),
# SOURCE_ROOT, STAMP.
cmake_minimum_required(VERSION 3.25)
include(${CONFIG})

set(pending ${SOURCES})
set(done)
set(problems)
while(pending)
  list(POP_FRONT pending file)
  if(file IN_LIST done)
    continue()
  endif()
  list(APPEND done ${file})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  cmake_path(GET file PARENT_PATH here)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
    # A quoted include is looked up beside the file first, then from the top.
    if(EXISTS ${here}/${name})
      cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY ${here} NORMALIZE OUTPUT_VARIABLE header)
    elseif(EXISTS ${SOURCE_ROOT}/${name})
      cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY ${SOURCE_ROOT} NORMALIZE OUTPUT_VARIABLE header)
    else()
      continue()  # generated in the build tree, or a system header
    endif()
    cmake_path(GET header PARENT_PATH folder)
    file(RELATIVE_PATH folder ${SOURCE_ROOT} ${folder})
    if(NOT folder IN_LIST ALLOWED_FOLDERS)
      file(RELATIVE_PATH where ${SOURCE_ROOT} ${file})
      list(APPEND problems "${where}: #include \"${name}\" (${folder}/ is not below ${LIBRARY})")
    elseif(folder IN_LIST OWN_FOLDERS)
      list(APPEND pending ${header})
    endif()
  endforeach()
endwhile()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${LIBRARY} includes headers of a layer it does not link:\n  ${text}\n"
                      "Move the code down to a layer both can use, or link the library the header belongs to.")
endif()
file(TOUCH ${STAMP})
