#!/usr/bin/env bash
# Installs into a temporary prefix and validates the desktop files; then builds the Debian package
# twice, from two copies of the source made at two times, and checks that both are the same bytes,
# that the package is laid out and hardened as Debian expects, and that lintian finds no fault.
#   check-install-and-package.sh <build folder> <application id> <work folder> "<icon sizes>"
# Outside a git checkout (a release tarball) there is no commit to copy and date the package from:
# it says so and exits with 77, which CTest counts as skipped.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)"
if ! command -v git >/dev/null; then
    echo "SKIP git is not installed: the package is built from a commit's files and date"
    exit 77
elif [[ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" != "$root" ]]; then
    echo "SKIP $root is not a git checkout: the package is built from a commit's files and date"
    exit 77
fi
build="$1"
app_id="$2"
work="$3"
read -r -a icon_sizes <<<"$4"
# The window's notice, LABEL13_CAPTION, as the build wrote it from the layout tables.
source "$build/design-values.sh"
rm -rf "$work"
mkdir -p "$work"
prefix="$work/prefix"

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
expect_file() {
    if [[ -f "$prefix/$1" ]]; then echo "ok   $1"; else fail "missing $1"; fi
}

# A home install keeps the executable in bin, where a user's PATH looks.
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
expect_file "bin/polinetta"
[[ -x "$prefix/bin/polinetta" ]] || fail "bin/polinetta is not executable"
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
expect_file "share/icons/hicolor/scalable/apps/$app_id.svg"
expect_file "share/man/man6/polinetta.6.gz"
# The copyright file and changelog are the Debian package's alone.
for doc in copyright changelog.gz; do
    if [[ -e "$prefix/share/doc/polinetta/$doc" ]]; then fail "a plain install carries $doc"; fi
done
for size in "${icon_sizes[@]}"; do
    icon="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    expect_file "$icon"
    if [[ -f "$prefix/$icon" ]] && [[ "$(file "$prefix/$icon")" != *"$size x $size"* ]]; then
        fail "$icon is not $size x $size"
    fi
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
grep -q '^Icon='"$app_id"'$' "$prefix/share/applications/$app_id.desktop" || fail "desktop entry icon"
grep -q '^Categories=Game;LogicGame;$' "$prefix/share/applications/$app_id.desktop" || fail "categories"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" |
    tee "$work/appstream.txt"
grep -E '^[EWIP]: ' "$work/appstream.txt" && fail "appstreamcli reports issues"
grep -q '<project_license>LicenseRef-proprietary</project_license>' \
    "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "metainfo licence"

# Two package builds of the same source: copies of the working tree (what git tracks and does not
# ignore) in folders of different names and depths, the second made a few seconds after the first.
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
copy_source() {
    mkdir -p "$1"
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' path; do [[ -e "$path" ]] && printf '%s\0' "$path"; done |
        xargs -0 cp --parents -t "$1")
}
debs=()
for copy in "$work/first" "$work/second/a/longer/path"; do
    copy_source "$copy"
    if ! "$copy/tools/package" >"$copy.package.log" 2>&1; then
        echo "FAIL tools/package in $copy (see $copy.package.log)"
        exit 1
    fi
    debs+=("$(ls "$copy"/build/package/*.deb)")
    sleep 2
done
sha256sum "${debs[@]}" | tee "$work/deb-hashes.txt"
[[ "$(sha256sum <"${debs[0]}")" == "$(sha256sum <"${debs[1]}")" ]] ||
    fail "the two builds differ (diffoscope ${debs[*]})"
deb="${debs[0]}"

dpkg-deb --info "$deb" | tee "$work/deb-info.txt"
field() { sed -n "s/^ $1: //p" "$work/deb-info.txt"; }
[[ "$(field Section)" == games ]] || fail "section $(field Section)"
depends=$(field Depends)
for dependency in fonts-ipafont-gothic libcanberra0 libqt6widgets6 libc6; do
    [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "no dependency on $dependency: $depends"
done
[[ "$(field Recommends)" == "sound-theme-freedesktop, qt6-translations-l10n" ]] ||
    fail "recommends $(field Recommends)"
dpkg-deb --field "$deb" Description | awk 'length > 80 { print; bad = 1 } END { exit bad }' ||
    fail "description lines over 80 columns"

# Listed to a file first: grep -q would stop reading early and break dpkg-deb's pipe.
dpkg-deb --contents "$deb" >"$work/deb-contents.txt"
for path in usr/games/polinetta usr/share/doc/polinetta/copyright \
    usr/share/doc/polinetta/changelog.gz usr/share/man/man6/polinetta.6.gz \
    "usr/share/applications/$app_id.desktop"; do
    grep -q " \./$path\$" "$work/deb-contents.txt" || fail "$path not in the package"
done
grep -q ' \./usr/bin/' "$work/deb-contents.txt" && fail "the package has /usr/bin"

unpacked="$work/unpacked"
dpkg-deb --extract "$deb" "$unpacked"
binary="$unpacked/usr/games/polinetta"
readelf --wide --dynamic "$binary" >"$work/dynamic.txt"
readelf --wide --program-headers "$binary" >"$work/program-headers.txt"
readelf --wide --dyn-syms "$binary" >"$work/dyn-syms.txt"
grep -Eq 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' "$work/dynamic.txt" || fail "not linked with -z now"
grep -q 'GNU_RELRO' "$work/program-headers.txt" || fail "no RELRO segment"
grep -Eq 'FLAGS_1.*PIE' "$work/dynamic.txt" || fail "not a position-independent executable"
grep -q '__stack_chk_fail' "$work/dyn-syms.txt" || fail "no stack protector"

# The copyright file is machine-readable and carries the window's own notice as the licence.
copyright="$unpacked/usr/share/doc/polinetta/copyright"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "copyright is not in the machine-readable format"
[[ -n "$LABEL13_CAPTION" ]] || fail "no notice in design-values.sh"
grep -qxF " $LABEL13_CAPTION" "$copyright" || fail "the copyright file lacks the window's notice"
zcat "$unpacked/usr/share/doc/polinetta/changelog.gz" | dpkg-parsechangelog -l- -S Version >"$work/changelog-version.txt"
[[ "$(cat "$work/changelog-version.txt")" == 1.0.0 ]] || fail "changelog version $(cat "$work/changelog-version.txt")"

lintian --pedantic --display-info "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
grep -E '^[EW]: ' "$work/lintian.txt" && fail "lintian reports errors or warnings"

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install tree, validators, reproducible package, hardening and lintian all pass"
