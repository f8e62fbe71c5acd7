# The thread sanitizer's build (preset tsan). The engine and the game come
# ready-built from the ci tree (HUSH_PREBUILT_DIR); only the code that runs
# beside the advertising SDK's thread, and its tests, are compiled here, with
# the sanitizer, so the run adds about a minute to CI instead of a second
# build of everything. Each test program links those instrumented objects
# ahead of the archives, so the archives' plain copies are never pulled in.
# Races inside the uninstrumented engine would go unseen; every piece of
# state the SDK's thread shares lives in the instrumented code.
set(HUSH_PREBUILT_DIR "${CMAKE_SOURCE_DIR}/build/ci" CACHE PATH "The build tree whose libraries the threaded tests link")
foreach(lib platform game)
  if(NOT EXISTS ${HUSH_PREBUILT_DIR}/libhush_${lib}.a)
    message(FATAL_ERROR "${HUSH_PREBUILT_DIR}/libhush_${lib}.a is missing: build the ci preset first")
  endif()
endforeach()

add_library(hush_platform STATIC IMPORTED)
set_target_properties(hush_platform PROPERTIES IMPORTED_LOCATION ${HUSH_PREBUILT_DIR}/libhush_platform.a
                                               INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(hush_platform INTERFACE nlohmann_json::nlohmann_json PkgConfig::BULLET PkgConfig::OPENAL PkgConfig::FFMPEG
                      CURL::libcurl Threads::Threads ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
add_library(hush_game STATIC IMPORTED)
set_target_properties(hush_game PROPERTIES IMPORTED_LOCATION ${HUSH_PREBUILT_DIR}/libhush_game.a)
target_link_libraries(hush_game INTERFACE hush_platform)
add_library(hush_platform_all INTERFACE)
target_link_libraries(hush_platform_all INTERFACE hush_platform)
add_library(hush_all INTERFACE)
target_link_libraries(hush_all INTERFACE hush_game)

# The dispatcher's queue and the simulated SDK; the advertising service and
# the super hit that waits on its answers.
file(GLOB THREADED_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/ads/*.cpp)
add_library(hush_threaded_platform OBJECT ${THREADED_PLATFORM_SOURCES} src/platform/engine/ActionQueue.cpp)
target_link_libraries(hush_threaded_platform PUBLIC hush_platform)
hush_warnings(hush_threaded_platform)
file(GLOB THREADED_GAME_SOURCES CONFIGURE_DEPENDS src/ads/*.cpp src/superhit/*.cpp)
add_library(hush_threaded_game OBJECT ${THREADED_GAME_SOURCES})
target_link_libraries(hush_threaded_game PUBLIC hush_platform)
hush_warnings(hush_threaded_game)
