# A room is one folder of src/, built as one library.
#
#   quazibo_room(<name> [USES <room>...] [LIBRARIES <library>...])
#
# USES lists the rooms whose headers it may include; tests/rooms_test.cmake holds the sources to that list.
# LIBRARIES are outside libraries, which stay private to the room.
function(quazibo_room name)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${room_USES} PRIVATE ${room_LIBRARIES})
    string(JOIN "," uses ${name} ${room_USES})
    set_property(GLOBAL APPEND PROPERTY QUAZIBO_ROOMS ${uses})
endfunction()
