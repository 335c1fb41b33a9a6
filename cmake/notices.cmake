# The licences of the third-party code in the modules, gathered into one file that ships with them.

set(notices "Quorel 2 contains the following work of others.\n")

function(add_notice title licence_file)
    file(READ ${licence_file} licence)
    string(REPEAT "=" 78 rule)
    set(notices "${notices}\n${rule}\n${title}\n${rule}\n\n${licence}" PARENT_SCOPE)
endfunction()

add_notice("stb_image, stb_image_resize2, stb_truetype" ${QUOREL_NPM_DIR}/stb.c/LICENSE)
add_notice("miniz" ${QUOREL_NPM_DIR}/miniz.c/LICENSE)
add_notice("LZ4" ${QUOREL_DEBIAN_DIR}/lz4/LICENSE)
add_notice("The Manrope typeface" ${QUOREL_DEBIAN_DIR}/manrope/copyright)
add_notice("The 8 x 8 font of SDL_gfx" ${QUOREL_DEBIAN_DIR}/sdl_gfx/copyright)

file(WRITE ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt "${notices}")
install(FILES ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt DESTINATION .)
