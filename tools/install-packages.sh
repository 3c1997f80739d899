#!/usr/bin/env bash
# Installs everything the program and its tests need on Debian 12.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  clang-14 libclang-rt-14-dev
  qtbase5-dev libqt5svg5-dev qttools5-dev-tools zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  python3 python3-sympy
  poppler-utils
  librsvg2-bin
  openssl
  xvfb xauth
  # The page setup's test runs a print scheduler and queue of its own.
  cups-daemon cups-client
)
missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
