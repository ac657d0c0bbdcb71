#!/usr/bin/env bash
# Installs what is needed, builds and runs the whole suite: the normal build,
# the AddressSanitizer/UndefinedBehaviorSanitizer build, the release build with
# its Debian package, and a bounded fuzz run.
# Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}

"$root/scripts/install-deps.sh"

# Repeated runs on the same machine reuse earlier compilations.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

echo "== Build and test"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}"
cmake --build "$root/build" -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

# The sanitizer, package and fuzz builds keep line tables only: all a report or a stripped
# package needs. Without the rest of the debug information they compile 10-20 % faster.
echo "== Sanitizer build and test"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 "${launcher[@]}"
cmake --build "$root/build-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$root/tests/lsan.supp" QT_QPA_PLATFORM=offscreen \
    ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

echo "== Release build and Debian package"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${launcher[@]}"
cmake --build "$root/build-release" -j "$jobs"
"$root/scripts/check-package.sh" "$root/build-release"

echo "== Fuzz run (${fuzz_seconds}s per target)"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DTAVRIN_FUZZ=ON \
    -DTAVRIN_BUILD_TESTS=OFF "${launcher[@]}"
cmake --build "$root/build-fuzz" -j "$jobs" --target fuzz_targets
"$root/fuzz/run-fuzzers.sh" "$root/build-fuzz" "$fuzz_seconds"
