# One set of flags for every build, so that what is tested is what ships.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

if(WIN32)
    set(QUOREL_PLATFORM_SUFFIXES windows)
    add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
    add_link_options(-static)
elseif(APPLE)
    set(QUOREL_PLATFORM_SUFFIXES macos posix)
else()
    set(QUOREL_PLATFORM_SUFFIXES linux posix)
endif()

# The sound depends on each rounding to single precision, so nothing may be fused or reassociated.
add_compile_options(-ffp-contract=off -fno-math-errno -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(QUOREL_SANITIZE)
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=${QUOREL_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${QUOREL_SANITIZE} -fuse-ld=lld)
else()
    add_compile_options(-O2 -DNDEBUG)
endif()

# Linked by every target of our own.
add_library(quorel_options INTERFACE)
target_include_directories(quorel_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_options(quorel_options INTERFACE -Wall -Wextra)
