#!/usr/bin/env bash
# Installs what is needed, builds and starts the wizard. With no Tavrin Air
# plugged in, a virtual speaker is started and the wizard is pointed at it.
# Extra arguments go to the wizard (for example -stig).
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
for tty in /sys/class/tty/*; do
    usb=$(readlink -f "$tty/device/../.." 2>/dev/null) || continue
    [ -r "$usb/idVendor" ] && [ -r "$usb/idProduct" ] || continue
    if [ "$(cat "$usb/idVendor")" = "$vendor" ] && [ "$(cat "$usb/idProduct")" = "1867" ]; then
        real_speaker=yes
    fi
done

if [ -n "$real_speaker" ]; then
    exec "${wizard[@]}" "$@"
fi

echo "No Tavrin Air found on USB: starting a virtual speaker."
runtime=$(mktemp -d)
link="$runtime/tavrin-air"
"$build/bin/virtual-speaker" --no-stdin --link "$link" >"$runtime/speaker.out" 2>&1 </dev/null &
speaker=$!
trap 'kill $speaker 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
"${wizard[@]}" --port "$link" "$@"
