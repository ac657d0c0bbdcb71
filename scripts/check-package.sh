#!/usr/bin/env bash
# Builds the Debian package from a release build folder, validates its desktop
# entry and AppStream metadata, unpacks it into a throwaway root and checks the
# file list, runs lintian and checks that the installed program answers --version.
set -euo pipefail
build=${1:?usage: check-package.sh BUILD_DIR}
cd "$build"
rm -f ./*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls ./*.deb)
echo "Package: $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
id=com.halvex.tavrin_air_setup
expected=(
    usr/bin/tavrin-air-setup
    usr/bin/tavrin-air-cli
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/icons/hicolor/48x48/apps/$id.png
    usr/share/icons/hicolor/256x256/apps/$id.png
    usr/share/man/man1/tavrin-air-setup.1.gz
    usr/share/man/man1/tavrin-air-cli.1.gz
    usr/lib/udev/rules.d/70-tavrin-air.rules
    usr/libexec/tavrin-air-setup/install-udev-rule
    usr/share/polkit-1/actions/com.halvex.tavrin_air_setup.policy
    usr/share/doc/tavrin-air-setup/copyright
    usr/share/doc/tavrin-air-setup/changelog.gz
    usr/share/lintian/overrides/tavrin-air-setup
)
missing=0
for file in "${expected[@]}"; do
    [ -e "$root/$file" ] || { echo "Missing from the package: /$file"; missing=1; }
done
[ "$missing" -eq 0 ]
contents=$(dpkg -c "$deb")
if grep -E 'bin/(virtual-speaker|tst_|bench_)' <<<"$contents"; then
    echo "Test programs must not be packaged"
    exit 1
fi
# Lists are read whole before matching: with pipefail, grep -q leaving early
# would fail the writer with SIGPIPE on a fast machine.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
for script in postinst postrm; do
    grep -qx "\(\./\)\?$script" <<<"$control" || { echo "No $script in:"; echo "$control"; exit 1; }
done
# The root helper never takes a test root from its environment.
if grep -q 'TAVRIN_INSTALL_UDEV_RULE_TEST_ROOT' "$root/usr/libexec/tavrin-air-setup/install-udev-rule"; then
    echo "The installed helper must not honour the test root"
    exit 1
fi
depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || { echo "Depends not computed: $depends"; exit 1; }

# Debian's own checker: an error or warning is fixed, or explained in the package's overrides
# (packaging/debian/lintian-overrides), which lintian reads from the package itself.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || { echo "lintian found problems"; exit 1; }

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml"
man -l "$root/usr/share/man/man1/tavrin-air-setup.1.gz" >/dev/null
man -l "$root/usr/share/man/man1/tavrin-air-cli.1.gz" >/dev/null

version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tavrin-air-setup" --version)
echo "Installed program: $version"
[[ "$version" == "tavrin-air-setup 1."* ]]
# The command-line program runs without any display and links no widget library.
cli_version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tavrin-air-cli" --version)
echo "Installed command line: $cli_version"
[[ "$cli_version" == "tavrin-air-cli 1."* ]]
if ldd "$root/usr/bin/tavrin-air-cli" | grep -q 'libQt6Widgets'; then
    echo "tavrin-air-cli must not link Qt Widgets"
    exit 1
fi
cli_help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tavrin-air-cli" --help)
grep -Eq '(^| )7 +port not accessible' <<<"$cli_help" || { echo "Exit codes missing from tavrin-air-cli --help"; exit 1; }
echo "Package check passed"
