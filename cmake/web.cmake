# The browser build: the same engine, game and window code compiled with
# emscripten for WebAssembly and WebGL 2. SDL2, Bullet and Dear ImGui come from
# Debian's source packages, built by scripts/web/setup-web.sh into
# build/web-deps; what the browser lacks (libcurl, libepoxy, OpenAL's effects,
# parts of C++20 in libc++ 13) is replaced by src/platform/web. Recast/Detour's
# source package cannot be fetched, so this build has no navigation meshes.
set(WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps CACHE PATH "Dependencies built by scripts/web/setup-web.sh")
if(NOT EXISTS ${WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "run scripts/web/setup-web.sh first (no ${WEB_DEPS}/lib/libSDL2.a)")
endif()

set(WEB_FLAGS -pthread -fexceptions)
add_compile_options(${WEB_FLAGS} -Wno-deprecated-experimental-coroutine)
add_link_options(${WEB_FLAGS})
include_directories(BEFORE SYSTEM src/platform/web/compat)
include_directories(SYSTEM ${WEB_DEPS}/include ${WEB_DEPS}/include/stb
                    ${WEB_DEPS}/include/bullet ${WEB_DEPS}/include/imgui ${WEB_DEPS}/include/SDL2)

function(hush_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# The engine: curl's client is swapped for the browser's fetch, FFmpeg's video
# decoder for one that plays nothing.
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/platform/net/HttpClient\\.cpp$|/platform/nav/NavMesh\\.cpp$|/platform/video/FfmpegVideoDecoder\\.cpp$")
add_library(hush_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(hush_platform PUBLIC src)
target_link_libraries(hush_platform PUBLIC ${WEB_DEPS}/lib/libbullet.a ${WEB_DEPS}/lib/libstb.a)
target_link_options(hush_platform PUBLIC -lopenal -sFETCH=1)
hush_warnings(hush_platform)

set(GAME_DIRS core scoring superhit building residents doors achievements fuel weapons ads shell)
hush_game_sources(GAME_SOURCES ${GAME_DIRS})
file(GLOB APP_SOURCES CONFIGURE_DEPENDS src/app/common/*.cpp src/app/sim/*.cpp src/app/desktop/*.cpp
     src/app/web/*.cpp src/RegisterGameTypes.cpp)
list(FILTER APP_SOURCES EXCLUDE REGEX "/(sim|desktop)/main\\.cpp$|/desktop/MainLoop\\.cpp$")

add_executable(hush ${GAME_SOURCES} ${APP_SOURCES} src/app/desktop/main.cpp)
# No tinygltf in the browser yet: models fall back to their greybox shapes there.
target_compile_definitions(hush PRIVATE HUSH_NO_GLTF)
target_link_libraries(hush PRIVATE hush_platform ${WEB_DEPS}/lib/libimgui.a ${WEB_DEPS}/lib/libSDL2.a)
hush_warnings(hush)
set_target_properties(hush PROPERTIES OUTPUT_NAME hush SUFFIX .js)
# Only the fonts the UI draws with are packed, beside the game's own assets.
set(WEB_FONTS /usr/share/fonts/truetype/dejavu)
target_link_options(hush PRIVATE
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -sFULL_ES3=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sPTHREAD_POOL_SIZE=6 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=[FS,callMain]
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/app/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans.ttf@/assets/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans-Bold.ttf@/assets/fonts/DejaVuSans-Bold.ttf")
set_property(TARGET hush APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/pre.js)
configure_file(src/app/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
