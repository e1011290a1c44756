# Fails on an include that points the wrong way, or that lets a toolkit out of the platform layer.
# ROOMS holds one entry per room: its name, then the rooms that it may include, separated by commas.
cmake_minimum_required(VERSION 3.25)

set(toolkit "<(Q[A-Z]|Qt|GL/|X11/|xcb/|SDL|libav|libsw|png\\.h|jpeglib\\.h)")

foreach(entry IN LISTS ROOMS)
    string(REPLACE "," ";" allowed ${entry})
    list(GET allowed 0 room)
    set(allowed_${room} ${allowed})
endforeach()

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" room ${file})
    set(sees_toolkit FALSE)
    if(file MATCHES "^platform/.*(\\.cpp|_private\\.h)$")
        set(sees_toolkit TRUE)
    endif()

    file(STRINGS ${SOURCES}/${file} includes REGEX "^ *# *include")
    foreach(line IN LISTS includes)
        if(NOT sees_toolkit AND (line MATCHES "${toolkit}" OR line MATCHES "_private\\.h\""))
            message(SEND_ERROR "${file}: ${line}: only the platform layer's own sources may see this")
        elseif(line MATCHES "\"([^/\"]*)")
            if(NOT CMAKE_MATCH_1 IN_LIST allowed_${room})
                message(SEND_ERROR "${file}: ${line}: ${room} may only include from: ${allowed_${room}}")
            endif()
        endif()
    endforeach()
endforeach()
