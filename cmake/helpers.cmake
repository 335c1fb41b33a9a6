# The few functions that every CMakeLists.txt of the project is written in.

# The sources that match the patterns, less those named for another platform (*_windows.cpp and so on).
function(quorel_glob out)
    file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
    foreach(suffix linux macos posix windows)
        if(NOT suffix IN_LIST QUOREL_PLATFORM_SUFFIXES)
            list(FILTER sources EXCLUDE REGEX "_${suffix}(_test)?\\.cpp$")
        endif()
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Adds every folder below `root` that has a CMakeLists.txt.
function(quorel_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# What all code inside a module is compiled with. Nothing of ours may run when a host loads one.
function(quorel_module_code target)
    target_compile_options(${target} PRIVATE
        -fno-exceptions
        $<$<CXX_COMPILER_ID:Clang,AppleClang>:-Wglobal-constructors>
        $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
endfunction()

# A source file with nothing in it, for a target that needs one.
set(QUOREL_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${QUOREL_EMPTY_SOURCE} CONTENT "")

# Parsing the standard library for each file would be most of the build. The macOS build does without, and
# so notices a missing #include.
add_library(room_headers OBJECT EXCLUDE_FROM_ALL ${QUOREL_EMPTY_SOURCE})
target_link_libraries(room_headers PRIVATE quorel_options)
quorel_module_code(room_headers)
set(QUOREL_COMMON_HEADERS
    <algorithm> <array> <atomic> <cmath> <functional> <memory> <optional> <span> <string> <variant> <vector>)
target_precompile_headers(room_headers PRIVATE ${QUOREL_COMMON_HEADERS})

# quorel_room(<folder> [TREE] [FUZZED] [USES <room>...] [CALLS <third-party target>...])
#
# The library of one folder under src/; vanta/core becomes the target vanta_core. TREE takes in subfolders.
# FUZZED adds libFuzzer's coverage in the ASan build. A room.cmake in the folder may add to `${room}`.
function(quorel_room folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "TREE;FUZZED" "" "USES;CALLS")
    string(REPLACE "/" "_" room ${folder})
    string(REPLACE "/" "_" uses "${arg_USES}")
    set(patterns ${folder}/*.cpp)
    if(arg_TREE)
        list(APPEND patterns ${folder}/*/*.cpp)
    endif()
    quorel_glob(sources ${patterns})
    if(NOT sources)
        set(sources ${QUOREL_EMPTY_SOURCE})
    endif()

    add_library(${room} STATIC ${sources})
    target_link_libraries(${room} PUBLIC quorel_options ${uses} PRIVATE ${arg_CALLS})
    # A file named *_avx.cpp holds kernels for AVX2 and FMA, which run only where the processor has them.
    set(wide ${sources})
    list(FILTER wide INCLUDE REGEX "_avx\\.cpp$")
    if(wide)
        set_source_files_properties(${wide} TARGET_DIRECTORY ${room} PROPERTIES COMPILE_OPTIONS "-mavx2;-mfma"
            SKIP_PRECOMPILE_HEADERS ON)
    endif()
    quorel_module_code(${room})
    if(arg_FUZZED AND QUOREL_SANITIZE MATCHES address)
        target_compile_options(${room} PRIVATE -fsanitize=fuzzer-no-link)
    elseif(NOT APPLE)
        target_precompile_headers(${room} REUSE_FROM room_headers)
    endif()

    file(GLOB extras CONFIGURE_DEPENDS ${folder}/room.cmake)
    if(extras)
        include(${extras})
    endif()
endfunction()

# quorel_embed(<target> <qualified function name> <file>)
#
# Defines `vanta::Bytes name()`, which returns the file's bytes; a header of the target declares it.
# A relative path starts at the project's root.
function(quorel_embed target name file)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(REGEX MATCH "^(.*)::([^:]*)$" _ ${name})
    set(namespace ${CMAKE_MATCH_1})
    set(function ${CMAKE_MATCH_2})
    string(REPLACE "::" "_" symbol embedded_${name})
    file(SHA256 ${file} checksum)
    file(SIZE ${file} size)
    if(WIN32)
        set(section ".section .rdata,\"dr\"")
    elseif(APPLE)
        set(section ".const_data")
    else()
        set(section ".section .rodata")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded.cpp.in ${PROJECT_BINARY_DIR}/embedded/${symbol}.cpp @ONLY)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/embedded/${symbol}.cpp)
endfunction()

# quorel_module(<target> SOURCES <file>... LINK <target>... EXPORTS <symbol>... FILE <path>)
#
# A loadable module that exports nothing but EXPORTS, written to <build folder>/modules/<path>.
function(quorel_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE" "SOURCES;LINK;EXPORTS")
    add_library(${target} MODULE ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE quorel_options ${arg_LINK})
    quorel_module_code(${target})

    cmake_path(GET arg_FILE PARENT_PATH folder)
    cmake_path(GET arg_FILE FILENAME name)
    set_target_properties(${target} PROPERTIES
        PREFIX "" SUFFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/modules/${folder})

    set(exports ${CMAKE_CURRENT_BINARY_DIR}/${target})
    if(WIN32)
        list(JOIN arg_EXPORTS "\n" symbols)
        file(CONFIGURE OUTPUT ${exports}.def CONTENT "EXPORTS\n${symbols}\n")
        target_sources(${target} PRIVATE ${exports}.def)
    elseif(APPLE)
        list(TRANSFORM arg_EXPORTS PREPEND "LINKER:-exported_symbol,_")
        target_link_options(${target} PRIVATE ${arg_EXPORTS})
    else()
        file(CONFIGURE OUTPUT ${exports}.map CONTENT "{ global: ${arg_EXPORTS}; local: *; };\n")
        target_link_options(${target} PRIVATE LINKER:--version-script=${exports}.map)
        if(NOT QUOREL_SANITIZE)
            target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc LINKER:--no-undefined)
        endif()
    endif()
endfunction()
