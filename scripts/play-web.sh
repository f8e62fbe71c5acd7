#!/usr/bin/env bash
# Builds the browser version and serves it on this machine; open the printed
# address in a browser (a phone on the same network needs a forwarded port).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/web/setup-web.sh
export NODE_PATH=/usr/share/nodejs EM_FROZEN_CACHE=1
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
exec python3 scripts/web/serve.py build/web "${PORT:-8080}"
