#!/usr/bin/env bash
# Installs into a temporary prefix, validates the desktop files, and builds and inspects the .deb.
set -euo pipefail
build="$1"
app_id="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work"
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >"$work/install.log"

failures=0
expect_file() {
    if [[ -f "$prefix/$1" ]]; then
        echo "ok   $1"
    else
        echo "FAIL missing $1"
        failures=$((failures + 1))
    fi
}
expect_file "bin/polinetta"
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
expect_file "share/icons/hicolor/scalable/apps/$app_id.svg"
for size in 48 64 128 256; do
    icon="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    expect_file "$icon"
    if [[ -f "$prefix/$icon" ]] && [[ "$(file "$prefix/$icon")" != *"$size x $size"* ]]; then
        echo "FAIL $icon is not $size x $size"
        failures=$((failures + 1))
    fi
done
[[ -x "$prefix/bin/polinetta" ]] || { echo "FAIL bin/polinetta is not executable"; failures=$((failures + 1)); }

desktop-file-validate "$prefix/share/applications/$app_id.desktop"
grep -q '^Icon='"$app_id"'$' "$prefix/share/applications/$app_id.desktop"
grep -q '^Categories=Game;LogicGame;$' "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log")
deb=$(find "$work/deb" -maxdepth 1 -name '*.deb' | head -1)
[[ -n "$deb" ]] || { echo "FAIL no .deb was built"; exit 1; }
dpkg-deb --info "$deb" | tee "$work/deb-info.txt"
# The dependencies come from dpkg-shlibdeps: the Qt libraries the binary links.
grep -Eq '^ Depends:.*libqt6widgets6' "$work/deb-info.txt" || { echo "FAIL no Qt dependency"; failures=$((failures + 1)); }
grep -Eq '^ Depends:.*libc6' "$work/deb-info.txt" || { echo "FAIL no libc dependency"; failures=$((failures + 1)); }
grep -Eq '^ Recommends: fonts-ipafont-gothic, sound-theme-freedesktop, qt6-translations-l10n$' "$work/deb-info.txt" || { echo "FAIL recommends"; failures=$((failures + 1)); }
# Listed to a file first: grep -q would stop reading early and break dpkg-deb's pipe.
dpkg-deb --contents "$deb" >"$work/deb-contents.txt"
grep -q "usr/share/applications/$app_id.desktop" "$work/deb-contents.txt" || { echo "FAIL desktop entry not in the package"; failures=$((failures + 1)); }

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install tree, validators and package all pass"
