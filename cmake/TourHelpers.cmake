# Small helpers that every subsystem folder uses to declare its tests,
# fuzz targets and benchmarks in one line each.

# tour_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [QT] [XVFB] [DATA dir])
#   A GoogleTest executable registered with ctest.
#   QT   runs it with the offscreen Qt platform.
#   XVFB runs it under xvfb-run, for tests that need a real X window.
function(tour_add_test name)
  cmake_parse_arguments(T "QT;XVFB" "" "SOURCES;LIBS" ${ARGN})
  if((T_QT OR T_XVFB) AND NOT TOUR_WITH_QT)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TOUR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TOUR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(T_XVFB)
    add_test(NAME ${name}
      COMMAND xvfb-run -a -s "-screen 0 1600x1200x24" $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(T_QT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# tour_add_fuzzer(): see TourFuzz.cmake.

# tour_add_benchmark(NAME SOURCES a.cpp LIBS lib1)
#   A Google Benchmark program in bench/; never run by ctest.
function(tour_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TOUR_BENCH OR TOUR_SANITIZE)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# tour_strict_float(target)
#   Code whose output bytes are fixed by float rounding (the JPEG encoder,
#   the renderer) must not let the compiler fuse multiply and add.
function(tour_strict_float target)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()
