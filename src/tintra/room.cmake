# The loops over scanlines are written for the vectoriser, which g++ applies in full only from -O3.
if(NOT QUOREL_SANITIZE)
    target_compile_options(${room} PRIVATE -O3)
endif()
