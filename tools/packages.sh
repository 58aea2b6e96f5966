#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building, running and testing.
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev libsqlite3-dev libsodium-dev fonts-noto-cjk
          fonts-wqy-microhei googletest libgtest-dev libbenchmark-dev poppler-utils
          qt6-translations-l10n xvfb xdotool "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
