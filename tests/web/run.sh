#!/usr/bin/env bash
# Builds the browser version, serves it on 127.0.0.1 and plays it in headless
# Chromium (tests/web/play_in_browser.mjs). Called by scripts/test.sh; set
# HUSH_SKIP_WEB=1 to leave it out.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/web/setup-web.sh >/dev/null
export NODE_PATH=/usr/share/nodejs EM_FROZEN_CACHE=1
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" >/dev/null
cp tests/web/walk.json build/web/walk.json

log=$(mktemp)
python3 scripts/web/serve.py build/web 0 > "$log" &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 50); do [ -s "$log" ] && break; sleep 0.1; done
address=$(head -1 "$log")
mkdir -p build/web/shots
# Node before 22 gives pages' WebSocket only behind a flag.
flag=$(node --experimental-websocket -e "" 2>/dev/null && echo --experimental-websocket || true)
node $flag tests/web/play_in_browser.mjs "$address?script=walk.json&seed=1&scene=game" build/web/shots
