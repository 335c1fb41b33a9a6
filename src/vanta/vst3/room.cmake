# Selects a row of platform.h.
if(WIN32)
    target_compile_definitions(${room} PUBLIC VST3_PLATFORM=windowsPlatform)
elseif(APPLE)
    target_compile_definitions(${room} PUBLIC VST3_PLATFORM=macosPlatform)
else()
    target_compile_definitions(${room} PUBLIC VST3_PLATFORM=linuxPlatform)
endif()
