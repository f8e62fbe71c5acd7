# The windowed game `hush`: SDL2 window, OpenGL 3.3 core renderer through
# libepoxy, the UI through Dear ImGui, sound through OpenAL Soft. Without a
# display it runs the headless demo, hence the link to the runner library.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
# glTF models; tiny_gltf.h includes stb's headers by their bare names.
find_package(TinyGLTF REQUIRED)

file(GLOB DESKTOP_SOURCES CONFIGURE_DEPENDS src/app/desktop/*.cpp)
list(FILTER DESKTOP_SOURCES EXCLUDE REGEX "/main\\.cpp$")
# Everything but main, so the tests drive the same pieces the game runs.
add_library(hush_desktop_lib STATIC ${DESKTOP_SOURCES})
target_link_libraries(hush_desktop_lib PUBLIC hush_all hush_sim_lib PkgConfig::SDL2 PkgConfig::EPOXY
                      PkgConfig::IMGUI OpenGL::GL TinyGLTF::TinyGLTF ${CMAKE_DL_LIBS})
target_include_directories(hush_desktop_lib SYSTEM PUBLIC /usr/include/stb)
hush_warnings(hush_desktop_lib)

add_executable(hush src/app/desktop/main.cpp)
target_link_libraries(hush PRIVATE hush_desktop_lib)
hush_warnings(hush)

# The test programs of the desktop folders are made by tests.cmake, which runs
# after this file; they are linked to the desktop library once it has.
function(hush_link_desktop_tests)
  if(TARGET test_app_desktop)
    target_link_libraries(test_app_desktop PRIVATE hush_desktop_lib)
  endif()
  if(TARGET test_e2e_desktop)
    target_link_libraries(test_e2e_desktop PRIVATE hush_desktop_lib)
    target_compile_definitions(test_e2e_desktop PRIVATE HUSH_DESKTOP_PATH="$<TARGET_FILE:hush>")
    add_dependencies(test_e2e_desktop hush)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL hush_link_desktop_tests)
