# Tests, fuzzers and benchmarks. None of this is ever linked into a module.

enable_testing()

# Optimising the test macros further costs more time than it saves.
set(QUOREL_TEST_OPTIONS -O1)

# Built from source, so that the sanitizers and the Windows build see it too.
set(GOOGLETEST_DIR /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
if(EXISTS ${GOOGLETEST_DIR})
    add_library(gtest STATIC ${GOOGLETEST_DIR}/src/gtest-all.cc ${GOOGLETEST_DIR}/src/gtest_main.cc)
    target_include_directories(gtest SYSTEM PUBLIC ${GOOGLETEST_DIR}/include PRIVATE ${GOOGLETEST_DIR})

    add_executable(test_headers EXCLUDE_FROM_ALL ${QUOREL_EMPTY_SOURCE})
    target_link_libraries(test_headers PRIVATE quorel_options gtest)
    target_compile_options(test_headers PRIVATE ${QUOREL_TEST_OPTIONS})
    target_precompile_headers(test_headers PRIVATE <gtest/gtest.h> ${QUOREL_COMMON_HEADERS})
endif()

if(NOT CMAKE_CROSSCOMPILING AND NOT QUOREL_SANITIZE)
    find_package(benchmark QUIET)
endif()

# `tests` is what CI builds and runs in this configuration; `benchmarks` is what scripts/bench runs.
add_custom_target(tests)
add_custom_target(benchmarks)

# quorel_test(<name> [THREADED] [DISPLAY] [WINDOWS | WINDOWS_ONLY]
#             [SOURCES <file>...] [LINK <target>...] [MODULES <module target>...])
#
# A GoogleTest program of SOURCES, by default the folder's *_test.cpp. It runs on Linux, plain and under ASan.
#   THREADED      also under TSan            DISPLAY       on an X server of its own
#   WINDOWS       also under wine            WINDOWS_ONLY  only under wine
#   MODULES       are built first; the path of module_clap is the macro MODULE_CLAP_PATH, and so on
# The macro TEST_DATA_DIR is the folder's data/.
function(quorel_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED;DISPLAY;WINDOWS;WINDOWS_ONLY" "" "SOURCES;LINK;MODULES")
    if(NOT TARGET gtest
       OR (WIN32 AND NOT arg_WINDOWS AND NOT arg_WINDOWS_ONLY)
       OR (NOT WIN32 AND arg_WINDOWS_ONLY)
       OR (QUOREL_SANITIZE STREQUAL thread AND NOT arg_THREADED))
        return()
    endif()
    if(NOT arg_SOURCES)
        quorel_glob(arg_SOURCES *_test.cpp)
    endif()

    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE quorel_options ${arg_LINK} gtest)
    target_compile_definitions(${name} PRIVATE TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    target_compile_options(${name} PRIVATE ${QUOREL_TEST_OPTIONS})
    target_precompile_headers(${name} REUSE_FROM test_headers)
    foreach(module IN LISTS arg_MODULES)
        string(TOUPPER ${module} macro)
        target_compile_definitions(${name} PRIVATE ${macro}_PATH="$<TARGET_FILE:${module}>")
        add_dependencies(${name} ${module})
    endforeach()
    add_dependencies(tests ${name})

    set(launcher)
    if(WIN32)
        set(launcher ${PROJECT_SOURCE_DIR}/scripts/with-wine)
    elseif(arg_DISPLAY)
        set(launcher ${PROJECT_SOURCE_DIR}/scripts/with-display)
    endif()
    add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    if(WIN32)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine)
    endif()
endfunction()

# quorel_fuzzer(<name> SOURCES <file>... LINK <target>... [SEEDS <folder>...] [OPTIONS <libFuzzer flag>...])
#
# A libFuzzer program in the ASan build, which CI runs for a few seconds.
function(quorel_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;SEEDS;OPTIONS")
    if(NOT QUOREL_SANITIZE MATCHES address)
        return()
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE quorel_options ${arg_LINK})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(tests ${name})

    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
    list(TRANSFORM arg_SEEDS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    add_test(NAME ${name} COMMAND ${name} -seed=1 -max_total_time=10 ${arg_OPTIONS} ${name}_corpus ${arg_SEEDS})
endfunction()

# quorel_bench(<name> [SOURCES <file>...] [LINK <target>...])
#
# A Google Benchmark program of SOURCES, by default the folder's *_bench.cpp. It may have a main of its own.
function(quorel_bench name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    if(NOT benchmark_FOUND)
        return()
    endif()
    if(NOT arg_SOURCES)
        quorel_glob(arg_SOURCES *_bench.cpp)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE quorel_options ${arg_LINK} benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/bench)
    add_dependencies(benchmarks ${name})
endfunction()
