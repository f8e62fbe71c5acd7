#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The code keeps the layout .clang-format describes.
git ls-files '*.cpp' '*.h' | grep -E '^(src|tests|bench|fuzz)/' | xargs clang-format --dry-run --Werror
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)"
# The browser build, played in headless Chromium (HUSH_SKIP_WEB=1 leaves it out).
[ "${HUSH_SKIP_WEB:-0}" = 1 ] || bash tests/web/run.sh
ctest --preset ci -j "$(nproc)"
# The threaded code again under the thread sanitizer (its own small build).
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$(nproc)"
ctest --preset tsan -j "$(nproc)"
