# The game's sources, one folder per subsystem; both the native and the browser build take them from here.
function(hush_game_sources out)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
