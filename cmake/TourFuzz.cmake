# The fuzz build (TOUR_FUZZ, clang). Every library of our own is compiled
# with coverage instrumentation (-fsanitize=fuzzer-no-link), so a fuzz
# target sees the branches of the code it drives, not only its own;
# libraries of the system stay as they are. Each target starts from seeds
# that reach its main paths and, where its format has markers or keys, a
# dictionary. ctest runs every target briefly over its seeds (the
# reproducers of past findings among them); tools/fuzz.sh runs them long.
#
# tour_add_fuzzer(NAME SOURCES a.cpp LIBS lib1
#                 [CORPUS dir...] [SEED_PROGRAM target] [DICT file | GENERATED_DICT]
#                 [SECONDS n])
#   CORPUS          committed seed folders (reproducers go there too)
#   SEED_PROGRAM    a program run after the target is built as
#                   `PROGRAM SEED_FOLDER DICT_FILE`: writes generated seeds
#                   into <build>/fuzz/NAME/seeds and, with GENERATED_DICT,
#                   the dictionary into <build>/fuzz/NAME/dict (for formats
#                   whose markers a program may only hold in pieces)
#   DICT            a committed libFuzzer dictionary
#   SECONDS         length of the ctest run (default 20)
#   <build>/fuzz/NAME.sh describes the target to tools/fuzz.sh.
#
# tour_instrument_for_fuzzing() is called once, after every folder was added.

function(tour_add_fuzzer name)
  cmake_parse_arguments(F "GENERATED_DICT" "SEED_PROGRAM;DICT;SECONDS" "SOURCES;LIBS;CORPUS" ${ARGN})
  if(NOT TOUR_FUZZ)
    return()
  endif()
  if(NOT F_SECONDS)
    set(F_SECONDS 20)
  endif()
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})

  set(work ${PROJECT_BINARY_DIR}/fuzz/${name})
  set(seeds ${F_CORPUS})
  set(dict ${F_DICT})
  if(F_SEED_PROGRAM)
    list(APPEND seeds ${work}/seeds)
    if(F_GENERATED_DICT)
      set(dict ${work}/dict)
    endif()
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${work}/seeds
      COMMAND ${CMAKE_COMMAND} -E make_directory ${work}/seeds
      COMMAND ${F_SEED_PROGRAM} ${work}/seeds ${work}/dict
      COMMENT "Writing the seeds of ${name}"
      VERBATIM)
    add_dependencies(${name} ${F_SEED_PROGRAM})
  endif()

  # What tools/fuzz.sh needs to run the target by hand.
  set(manifest "binary='$<TARGET_FILE:${name}>'\nseeds=(")
  foreach(dir IN LISTS seeds)
    string(APPEND manifest "'${dir}' ")
  endforeach()
  string(APPEND manifest ")\ndict='${dict}'\n")
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/fuzz/${name}.sh CONTENT "${manifest}")

  # The short run: the seeds first (so every reproducer is replayed), then
  # a few seconds of new inputs into a corpus of the build folder.
  set(args -max_total_time=${F_SECONDS} -rss_limit_mb=2048 -timeout=10 -print_final_stats=0
           -artifact_prefix=${work}/)
  if(dict)
    list(APPEND args -dict=${dict})
  endif()
  list(JOIN args " " args)
  set(dirs)
  foreach(dir IN LISTS seeds)
    string(APPEND dirs " '${dir}'")
  endforeach()
  add_test(NAME ${name}
    COMMAND sh -c "mkdir -p '${work}/corpus' && exec '$<TARGET_FILE:${name}>' ${args} '${work}/corpus'${dirs}")
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS fuzz)
endfunction()

function(tour_instrument_for_fuzzing)
  if(NOT TOUR_FUZZ)
    return()
  endif()
  _tour_libraries(${PROJECT_SOURCE_DIR} libraries)
  foreach(lib IN LISTS libraries)
    target_compile_options(${lib} PRIVATE $<$<COMPILE_LANGUAGE:C,CXX>:-fsanitize=fuzzer-no-link>)
  endforeach()
endfunction()
