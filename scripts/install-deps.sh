#!/usr/bin/env bash
# Installs what building, running and testing the wizard needs on Debian 12.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    clang libclang-rt-14-dev lld
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-qpa-plugins
    qt6-serialport-dev qt6-scxml-dev qt6-svg-dev libqt6svg6
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-image-formats-plugins
    libgl-dev libudev-dev libxcb-xkb-dev umockdev libumockdev-dev
    fonts-dejavu-core fonts-liberation2 fonts-noto-cjk fonts-thai-tlwg xvfb xauth socat
    desktop-file-utils appstream dpkg-dev man-db file ccache lintian
    dbus-daemon python3-dbusmock
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
