# The code of others that goes into the modules. scripts/setup fetches it, pinned by version and checksum.

set(QUOREL_NPM_DIR ${PROJECT_SOURCE_DIR}/third_party/node_modules)
set(QUOREL_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/third_party/debian)
if(NOT EXISTS ${QUOREL_NPM_DIR} OR NOT EXISTS ${QUOREL_DEBIAN_DIR})
    message(FATAL_ERROR "The third-party sources are missing: run scripts/setup")
endif()

# Manrope-SemiBold.ttf and Manrope-Bold.ttf
set(QUOREL_FONT_DIR ${QUOREL_DEBIAN_DIR}/manrope)

function(quorel_third_party target include_folder)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} SYSTEM PUBLIC ${include_folder})
    target_compile_options(${target} PRIVATE -w -O2 -fno-sanitize=undefined -ffunction-sections -fdata-sections)
endfunction()

# An stb library is one header, compiled once with its implementation macro.
function(quorel_stb target implementation)
    set(source ${PROJECT_BINARY_DIR}/third_party/${target}.c)
    file(CONFIGURE OUTPUT ${source} CONTENT "#define ${implementation}\n#include <${target}.h>\n")
    quorel_third_party(${target} ${QUOREL_NPM_DIR}/stb.c/stb ${source})
    target_compile_definitions(${target} PUBLIC ${ARGN})
endfunction()

quorel_stb(stb_image STB_IMAGE_IMPLEMENTATION STBI_ONLY_PNG STBI_NO_STDIO STBI_NO_LINEAR STBI_NO_FAILURE_STRINGS
           STBI_NO_THREAD_LOCALS)
# For strong reductions the resampler would scatter rows instead of gathering them, which miscounts a weight
# of exactly zero and leaves stripes.
quorel_stb(stb_image_resize2 STB_IMAGE_RESIZE_IMPLEMENTATION STBIR_FORCE_GATHER_FILTER_SCANLINES_AMOUNT=0x7FFFFFFF)
quorel_stb(stb_truetype STB_TRUETYPE_IMPLEMENTATION)

quorel_third_party(miniz ${QUOREL_NPM_DIR}/miniz.c ${QUOREL_NPM_DIR}/miniz.c/miniz.c)
target_compile_definitions(miniz PUBLIC
    MINIZ_NO_STDIO MINIZ_NO_TIME MINIZ_NO_ARCHIVE_APIS MINIZ_NO_ZLIB_COMPATIBLE_NAMES)

quorel_third_party(lz4 ${QUOREL_DEBIAN_DIR}/lz4 ${QUOREL_DEBIAN_DIR}/lz4/lz4.c)
target_compile_definitions(lz4 PUBLIC LZ4LIB_VISIBILITY=)

# <SDL_gfxPrimitives_font.h>: the 8 x 8 glyphs of code page 437
add_library(cp437_font INTERFACE)
target_include_directories(cp437_font SYSTEM INTERFACE ${QUOREL_DEBIAN_DIR}/sdl_gfx)
