#!/usr/bin/env bash
# Installs what is needed, builds and starts the wizard. With no Tavrin Air
# plugged in, a virtual speaker is started and the wizard is pointed at it.
# Extra arguments go to the wizard (for example -stig). Runs as an ordinary user: sudo is used
# only to install missing Debian packages.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

"$root/scripts/install-deps.sh"
# A release build of its own; the test command keeps the debug and sanitizer builds.
build="$root/build-release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target tavrin-air-setup virtual-speaker

wizard=("$build/bin/tavrin-air-setup")
vendor=$(grep -oP 'speakerVendorId = \K0x[0-9A-Fa-f]+' "$build/generated/BuildConfig.h")
vendor=$(printf '%04x' "$vendor")
real_speaker=""
refused=()
for tty in /sys/class/tty/*; do
    usb=$(readlink -f "$tty/device/../.." 2>/dev/null) || continue
    [ -r "$usb/idVendor" ] && [ -r "$usb/idProduct" ] || continue
    if [ "$(cat "$usb/idVendor")" = "$vendor" ] && [ "$(cat "$usb/idProduct")" = "1867" ]; then
        real_speaker=yes
        node="/dev/$(basename "$tty")"
        if [ -e "$node" ] && ! { [ -r "$node" ] && [ -w "$node" ]; }; then
            refused+=("$node")
        fi
    fi
done

if [ ${#refused[@]} -gt 0 ]; then
    cat >&2 <<EOF2
This user ($(id -un)) may not open the Tavrin Air's serial port (${refused[*]}).
Do one of these, then choose "Check again" in the wizard:
  - install the speaker's access rule, then unplug the speaker and plug it in again:
        sudo $root/scripts/install-access-rule.sh $build
  - or join the group "dialout", then log out and log in again:
        sudo usermod -aG dialout \$USER
EOF2
fi

if [ -n "$real_speaker" ]; then
    exec "${wizard[@]}" "$@"
fi

echo "No Tavrin Air found on USB: starting a virtual speaker."
# The networks of tools/virtual-speaker/ScanList.cpp, and the passwords that join them.
cat <<'EOF2'
It shows these networks:
  HomeNet       WPA2   password: correct horse
  Café Zoë      WPA2   any password of 8 to 63 characters
  Tom & Jerry   WPA    any password of 8 to 63 characters
  <guest>       open   no password
  OldRouter     WEP    key: 1234567890
EOF2
runtime=$(mktemp -d)
link="$runtime/tavrin-air"
"$build/bin/virtual-speaker" --no-stdin --link "$link" >"$runtime/speaker.out" 2>&1 </dev/null &
speaker=$!
trap 'kill $speaker 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
"${wizard[@]}" --port "$link" "$@"
