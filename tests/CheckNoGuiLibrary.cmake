# Fails when the given executable links a Qt, X11, Wayland, GTK or OpenGL library.
execute_process(COMMAND ldd ${BINARY} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd failed on ${BINARY}")
endif()
string(REGEX MATCHALL "lib(Qt[0-9A-Za-z]*|X11|xcb|wayland-[a-z]*|gtk[^ ]*|GL[^ ]*)\\.so[^ ]*"
       gui_libraries "${libraries}")
if(gui_libraries)
    message(FATAL_ERROR "${BINARY} links GUI libraries: ${gui_libraries}")
endif()
message(STATUS "no GUI library in ${BINARY}")
