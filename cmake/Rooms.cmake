# One static library a room. A room names the rooms it builds on (USES), and the
# rooms those use come with them; they must have been declared before it, so the
# order of the add_subdirectory calls is the order of the floors and no two rooms
# can use each other. A room's rooms are named here only; what lies outside the
# program (Qt, SDL) is linked as usual.
#
# Each room also gets a link check, built with everything else: an empty program
# that takes in every object of the room's archive, not only those something
# calls, and links nothing but the rooms it uses. A call from the room into any
# other room is then an undefined reference, and the build stops there.
function(gemrush_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES;SOURCES")
  foreach(used IN LISTS room_USES)
    if(NOT TARGET ${used})
      message(FATAL_ERROR "${name} uses ${used}, which is not a room declared below it")
    endif()
  endforeach()
  add_library(${name} STATIC ${room_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${room_USES})

  # The page's build links one program only; the native build checks the rooms.
  if(EMSCRIPTEN)
    return()
  endif()
  add_executable(${name}_link_check ${PROJECT_SOURCE_DIR}/cmake/LinkCheck.cpp)
  target_link_libraries(${name}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  set_target_properties(${name}_link_check PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/link-checks AUTOMOC OFF AUTORCC OFF)
endfunction()
