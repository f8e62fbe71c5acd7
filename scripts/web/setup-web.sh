#!/usr/bin/env bash
# Installs what the browser build needs (emscripten, Chromium for its test) and
# builds SDL2, Bullet and Dear ImGui for WebAssembly from Debian's own source
# packages into build/web-deps. emscripten's ports would download their
# sources, which this project never does. Idempotent: finished steps are skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
DEPS=$ROOT/build/web-deps
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"

need=()
for p in emscripten chromium nodejs dpkg-dev nlohmann-json3-dev libstb-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done

# Source packages need deb-src entries: copy the machine's own deb stanzas.
SRC_LIST=/etc/apt/sources.list.d/hush-deb-src.sources
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk 'BEGIN{RS=""; ORS="\n\n"} /(^|\n)Types:[^\n]*deb/ {sub(/Types:[^\n]*/, "Types: deb-src"); print}' "$f" >> "$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$tmp.list" || true
    [ -s "$tmp.list" ] && $SUDO cp "$tmp.list" /etc/apt/sources.list.d/hush-deb-src.list
  fi
  [ -s "$tmp" ] && $SUDO cp "$tmp" "$SRC_LIST"
  rm -f "$tmp" "$tmp.list"
  need+=(refresh)
fi
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  pkgs=("${need[@]/refresh/}")
  pkgs=($(printf '%s\n' "${pkgs[@]}" | grep -v '^$' || true))
  [ ${#pkgs[@]} -gt 0 ] && $SUDO apt-get install -y -qq --no-install-recommends "${pkgs[@]}"
fi

# Debian's emscripten finds its JavaScript modules only under Debian's node path.
export NODE_PATH=/usr/share/nodejs
export EM_FROZEN_CACHE=1
# Everything is built for a page with threads (shared memory), as the game is.
THREADS=-pthread
mkdir -p "$DEPS/src"
cd "$DEPS/src"
fetch() { ls -d "$1"-*/ >/dev/null 2>&1 || apt-get source -qq "$2" >/dev/null; }
fetch libsdl2 libsdl2
fetch bullet bullet
fetch imgui imgui

# SDL2: its sources for the browser, compiled directly against the
# configuration header SDL ships for emscripten (its CMake configure alone
# takes minutes of compiler checks).
if [ ! -f "$DEPS/lib/libSDL2.a" ]; then
  sdl=$(ls -d libsdl2-*/ | head -1); sdl=${sdl%/}
  mkdir -p "$DEPS/build/sdl2" "$DEPS/include/SDL2" "$DEPS/lib"
  dirs=(. atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file filesystem/emscripten
        haptic haptic/dummy joystick joystick/emscripten joystick/virtual libm loadso/dlopen locale locale/emscripten
        misc misc/emscripten power power/emscripten render render/opengles2 render/software sensor sensor/dummy
        stdlib thread thread/pthread timer timer/unix video video/emscripten video/yuv2rgb)
  for d in "${dirs[@]}"; do ls "$sdl/src/$d"/*.c; done 2>/dev/null | grep -v "SDL_syssem.c$" > "$DEPS/build/sdl2/sources"
  # pthread's semaphores and condition variables come in generic and native forms; the native ones are used.
  ls "$sdl/src/thread/pthread/SDL_syssem.c" >> "$DEPS/build/sdl2/sources"
  export SDL_SRC=$sdl OUT=$DEPS/build/sdl2 THREADS
  xargs -P "$(nproc)" -I{} sh -c 'emcc -O2 $THREADS -I"$SDL_SRC/include" \
      -c "$1" -o "$OUT/$(echo "$1" | tr / _).o"' _ {} < "$DEPS/build/sdl2/sources"
  emar rcs "$DEPS/lib/libSDL2.a" "$DEPS"/build/sdl2/*.o
  cp "$sdl"/include/*.h "$DEPS/include/SDL2/"
fi

# Bullet: its three unity sources are all the game uses.
if [ ! -f "$DEPS/lib/libbullet.a" ]; then
  bullet=$(ls -d bullet-*/ | head -1); bullet=${bullet%/}
  mkdir -p "$DEPS/build/bullet" "$DEPS/lib" "$DEPS/include/bullet"
  for u in btLinearMathAll.cpp btBulletCollisionAll.cpp btBulletDynamicsAll.cpp; do
    em++ -O2 $THREADS -std=c++17 -I"$bullet/src" -c "$bullet/src/$u" \
      -o "$DEPS/build/bullet/$(basename "$u" .cpp).o" &
  done
  wait
  emar rcs "$DEPS/lib/libbullet.a" "$DEPS"/build/bullet/*.o
  (cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$DEPS/include/bullet/" \;)
fi

# Dear ImGui: the core and the OpenGL ES 3 / SDL2 back-ends.
if [ ! -f "$DEPS/lib/libimgui.a" ]; then
  imgui=$(ls -d imgui-*/ | head -1); imgui=${imgui%/}
  mkdir -p "$DEPS/build/imgui" "$DEPS/include/imgui"
  srcs=(imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp backends/imgui_impl_opengl3.cpp backends/imgui_impl_sdl.cpp)
  for s in "${srcs[@]}"; do
    [ -f "$imgui/$s" ] || continue
    em++ -O2 $THREADS -std=c++17 -DIMGUI_IMPL_OPENGL_ES3 -I"$imgui" -I"$imgui/backends" -I"$DEPS/include/SDL2" \
      -c "$imgui/$s" -o "$DEPS/build/imgui/$(basename "$s" .cpp).o" &
  done
  wait
  emar rcs "$DEPS/lib/libimgui.a" "$DEPS"/build/imgui/*.o
  mkdir -p "$DEPS/include/imgui/backends"
  cp "$imgui"/*.h "$DEPS/include/imgui/"
  cp "$imgui"/backends/*.h "$DEPS/include/imgui/backends/"
fi
# Header-only libraries: copied, since the system's include folder does not
# suit the browser's C library.
mkdir -p "$DEPS/include/stb"
[ -d "$DEPS/include/nlohmann" ] || cp -r /usr/include/nlohmann "$DEPS/include/"
cp -u /usr/include/stb/*.h "$DEPS/include/stb/"
# stb's image reader and writer, which Debian links as a library.
if [ ! -f "$DEPS/lib/libstb.a" ]; then
  mkdir -p "$DEPS/build/stb"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' \
    > "$DEPS/build/stb/stb.c"
  emcc -O2 $THREADS -I"$DEPS/include/stb" -c "$DEPS/build/stb/stb.c" -o "$DEPS/build/stb/stb.o"
  emar rcs "$DEPS/lib/libstb.a" "$DEPS/build/stb/stb.o"
fi
echo "setup-web: dependencies ready in $DEPS"
