# ctest replays the fuzzer's kept inputs. The fuzzer itself needs -DFUZZ=ON; see docs/testing.md.

target_compile_definitions(fuzz_tests PRIVATE FUZZ_INPUTS="${CMAKE_SOURCE_DIR}/tests/fuzz/inputs")

option(FUZZ "Build saltwind-fuzz, which needs libFuzzer" OFF)
if(NOT FUZZ)
    return()
endif()

find_library(LIBFUZZER Fuzzer PATHS /usr/lib/llvm-14/lib REQUIRED)
saltwind_program(saltwind-fuzz FROM tools/fuzz/entry.cpp tests/fuzz/fuzz_targets.cpp
                 USES game ${LIBFUZZER})
target_include_directories(saltwind-fuzz PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(saltwind-fuzz assets)

# Only the code that reads outside input reports its paths.
foreach(library base config protocol server)
    target_compile_options(${library}_objects PRIVATE -fsanitize-coverage=trace-pc)
endforeach()
set(groups ${CMAKE_BINARY_DIR}/CMakeFiles/game_objects.dir/Unity)
set_source_files_properties(${groups}/unity_src_net_cxx.cxx ${groups}/unity_src_cards_cxx.cxx
                            PROPERTIES COMPILE_OPTIONS -fsanitize-coverage=trace-pc)
target_sources(base_objects PRIVATE tools/fuzz/coverage.cpp)
target_link_options(base INTERFACE LINKER:--wrap=__sanitizer_cov_trace_pc)
