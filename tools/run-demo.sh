#!/usr/bin/env bash
# Installs what is missing, builds, makes a demo installation in ./demo (once, with a
# few products and customers) and starts manager-2.2 there.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMANAGER_TESTS=OFF
cmake --build build
cmake --install build --prefix demo >/dev/null
if [ ! -e demo/sover ]; then
  password=$(head -c 12 /dev/urandom | base64 | tr -dc 'a-zA-Z0-9' | head -c 10)
  printf '%s' "$password" | demo/manager-setup --edition 2.2 --dir demo --admin 管理员
  build/tools/manager-demo-data --dir demo
  echo "Demo installation made in ./demo. Log in as 管理员 with the password: $password"
fi
if [ -x demo/manager-2.2 ]; then
  exec demo/manager-2.2
fi
