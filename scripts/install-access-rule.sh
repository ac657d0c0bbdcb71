#!/bin/sh
# Installs the Tavrin Air access rule for udev from a source build, so that the user at the seat
# may open the speaker's serial port without the package's helper; --remove takes it away again.
#
#   sudo scripts/install-access-rule.sh [--remove] [BUILD_FOLDER]
#
# BUILD_FOLDER is where CMake configured the rule (packaging/udev/ inside it); by default the
# folder scripts/run.sh builds in, then "build". Unplug the speaker and plug it in again after
# installing.
set -eu
umask 022

name=70-tavrin-air.rules
usage() {
    echo "usage: sudo $0 [--remove] [BUILD_FOLDER]" >&2
    exit 2
}

remove=""
build=""
for arg in "$@"; do
    case "$arg" in
    --remove) remove=yes ;;
    -h | --help) usage ;;
    -*) usage ;;
    *)
        [ -z "$build" ] || usage
        build=$arg
        ;;
    esac
done

# For the tests only: install beneath another root and leave udev alone.
root="${TAVRIN_INSTALL_UDEV_RULE_TEST_ROOT:-}"
if [ -z "$root" ] && [ "$(id -u)" -ne 0 ]; then
    echo "install-access-rule: needs root; run it with sudo:" >&2
    echo "    sudo $0 $*" >&2
    exit 1
fi

dir="$root/etc/udev/rules.d"
target="$dir/$name"
if [ -L "$dir" ] || [ -L "$target" ]; then
    echo "install-access-rule: refusing to write through the symbolic link $target" >&2
    exit 1
fi

reload_udev() {
    # Only a running udev can take the change now; otherwise it reads the rules at its next start.
    if [ -z "$root" ] && [ -S /run/udev/control ]; then
        udevadm control --reload-rules
        udevadm trigger --action=change --subsystem-match=usb
        udevadm trigger --action=change --subsystem-match=tty
    fi
}

if [ -n "$remove" ]; then
    rm -f "$target"
    reload_udev
    echo "Removed $target."
    exit 0
fi

source_tree=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "$build" ]; then
    for candidate in "$source_tree/build-release" "$source_tree/build"; do
        if [ -f "$candidate/packaging/udev/$name" ]; then
            build=$candidate
            break
        fi
    done
fi
rule="${build:-$source_tree/build-release}/packaging/udev/$name"
if [ ! -f "$rule" ]; then
    echo "install-access-rule: $rule not found; build the wizard first (scripts/run.sh)" >&2
    echo "or name the build folder." >&2
    exit 1
fi

mkdir -p "$dir"
# Written beside the target and renamed over it, so udev never reads half a rule.
tmp=$(mktemp "$dir/.$name.XXXXXX")
trap 'rm -f "$tmp"' EXIT
cat "$rule" >"$tmp"
chmod 0644 "$tmp"
if [ "$(id -u)" = 0 ]; then
    chown 0:0 "$tmp"
fi
mv -f -T "$tmp" "$target"
trap - EXIT
reload_udev
echo "Installed $target. Unplug the speaker and plug it in again."
