# Script mode: writes the assembler file that .incbin's each embedded file,
# and the C++ table and header that name them. Called by tour_embed_files.
string(REPLACE "|" ";" names "${NAMES}")
string(REPLACE "|" ";" paths "${PATHS}")
string(REPLACE "::" "_" sym "${NS}")
list(LENGTH names n)
math(EXPR last "${n} - 1")

set(asm "/* Generated: embedded files of ${NS}. */\n\t.section .rodata.${sym},\"a\"\n")
set(decl "")
set(rows "")
foreach(i RANGE 0 ${last})
  list(GET names ${i} name)
  list(GET paths ${i} path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "embed: ${path} does not exist")
  endif()
  # The file's size and time stamp go into a comment, so the object is
  # rebuilt whenever an embedded file changes.
  file(SIZE "${path}" size)
  file(TIMESTAMP "${path}" stamp "%Y%m%d%H%M%S" UTC)
  string(APPEND asm "\t.balign 16\n\t.globl ${sym}_${i}_begin\n\t.hidden ${sym}_${i}_begin\n"
                    "${sym}_${i}_begin:\n\t.incbin \"${path}\" /* ${size} bytes, ${stamp} */\n"
                    "\t.globl ${sym}_${i}_end\n\t.hidden ${sym}_${i}_end\n${sym}_${i}_end:\n")
  string(APPEND decl "extern \"C\" const std::uint8_t ${sym}_${i}_begin[];\n"
                     "extern \"C\" const std::uint8_t ${sym}_${i}_end[];\n")
  string(APPEND rows "    {\"${name}\", {${sym}_${i}_begin, static_cast<std::size_t>(${sym}_${i}_end - ${sym}_${i}_begin)}},\n")
endforeach()
string(APPEND asm "\t.section .note.GNU-stack,\"\",@progbits\n")

set(hdr "// Generated: embedded files of ${NS}.\n#pragma once\n#include \"platform/embedded_file.h\"\n\n"
        "namespace ${NS} {\nstd::span<const tour::EmbeddedFile> files();\n"
        "std::span<const std::uint8_t> find(std::string_view name);\n}\n")
set(src "// Generated: embedded files of ${NS}.\n#include \"${NS}.h\"\n\n${decl}\nnamespace ${NS} {\n"
        "namespace {\nconst tour::EmbeddedFile kFiles[] = {\n${rows}};\n}\n\n"
        "std::span<const tour::EmbeddedFile> files() { return kFiles; }\n\n"
        "std::span<const std::uint8_t> find(std::string_view name) {\n"
        "    return tour::find_embedded(kFiles, name);\n}\n}\n")

file(WRITE "${DIR}/${NS}.S" "${asm}")
file(WRITE "${DIR}/${NS}.cpp" "${src}")
file(WRITE "${DIR}/${NS}.h" "${hdr}")
