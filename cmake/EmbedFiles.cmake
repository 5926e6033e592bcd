# tour_embed_files(TARGET tgt NAMESPACE ns
#                  FILES name1 path1 [name2 path2 ...]
#                  [DEPENDS target_or_file ...])
#
# Embeds each file, byte for byte, into tgt as a named read-only span.
# The bytes go in through an assembler .incbin, so a multi-megabyte file
# costs no generated C array and no compile time. Paths may be generator
# expressions such as $<TARGET_FILE:tourplayer>; list such targets in
# DEPENDS so the blob is rebuilt whenever they are relinked.
#
# Generated header <ns>.h declares, in namespace ns:
#   std::span<const tour::EmbeddedFile> files();
#   std::span<const std::uint8_t> find(std::string_view name);   // empty if absent
set(TOUR_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_generate.cmake)

function(tour_embed_files)
  cmake_parse_arguments(E "" "TARGET;NAMESPACE" "FILES;DEPENDS" ${ARGN})
  list(LENGTH E_FILES n)
  math(EXPR odd "${n} % 2")
  if(n EQUAL 0 OR odd)
    message(FATAL_ERROR "tour_embed_files: FILES takes name/path pairs")
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/embed)
  set(asm ${dir}/${E_NAMESPACE}.S)
  set(src ${dir}/${E_NAMESPACE}.cpp)
  set(hdr ${dir}/${E_NAMESPACE}.h)
  set(names)
  set(paths)
  set(file_deps)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET E_FILES ${i} name)
    list(GET E_FILES ${j} path)
    list(APPEND names ${name})
    list(APPEND paths ${path})
    if(NOT path MATCHES "^\\$<")
      list(APPEND file_deps ${path})
    endif()
  endforeach()
  string(REPLACE ";" "|" names_arg "${names}")
  string(REPLACE ";" "|" paths_arg "${paths}")
  add_custom_command(
    OUTPUT ${asm} ${src} ${hdr}
    COMMAND ${CMAKE_COMMAND} -DNS=${E_NAMESPACE} -DDIR=${dir}
            "-DNAMES=${names_arg}" "-DPATHS=${paths_arg}" -P ${TOUR_EMBED_SCRIPT}
    DEPENDS ${file_deps} ${E_DEPENDS} ${TOUR_EMBED_SCRIPT}
    COMMENT "Embedding ${n} entries into ${E_TARGET} (${E_NAMESPACE})"
    VERBATIM)
  target_sources(${E_TARGET} PRIVATE ${asm} ${src} ${hdr})
  target_include_directories(${E_TARGET} PUBLIC ${dir} ${PROJECT_SOURCE_DIR})
endfunction()
