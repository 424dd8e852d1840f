#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (when something is missing),
# then configures and builds the given CMake preset (default: dev): all of
# it, or only the given targets (scripts/setup.sh dev tirvanel: the app alone).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ ninja-build
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev libqt6svg6 qml6-module-qtqml
  qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-shapes qml6-module-qttest qml6-module-qtmultimedia libboost-json1.81-dev
  libgtest-dev libbenchmark-dev fonts-dejavu-core tzdata xvfb xauth imagemagick
  qt6-translations-l10n
  qml6-module-qtquick-dialogs
  qml6-module-qt-labs-folderlistmodel
  # The installed app: its validators, its icon's renderer, the Debian
  # package (dpkg-shlibdeps, file) and reading a window's icon (xprop).
  desktop-file-utils appstream librsvg2-bin dpkg-dev file x11-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

preset="${1:-dev}"
targets=("${@:2}")
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" ${targets[@]+--target "${targets[@]}"}
