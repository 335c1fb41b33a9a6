if(LINUX)
    target_link_libraries(${room} PRIVATE X11)
endif()
