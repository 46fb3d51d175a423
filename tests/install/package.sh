#!/usr/bin/env bash
# Installs into a staging folder, validates the desktop entry and metadata,
# builds the Debian package, unpacks it and starts the packaged program on a
# private X server.
set -euo pipefail
build=${1:?usage: package.sh BUILD-DIR}
source "$(dirname "$0")/../e2e/lib.sh"
start_x

stage="$workdir/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$workdir/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 20 "$workdir/install.log")"
id=org.quorvel.Quorvel
for f in usr/bin/quorvel "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/icons/hicolor/32x32/apps/$id.png" "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -e "$stage/$f" ] || fail "not installed: $f"
done
desktop-file-validate "$stage/usr/share/applications/$id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metadata does not validate"
echo "ok - staged install validates"

(cd "$build" && cpack -B "$workdir/deb" >"$workdir/cpack.log" 2>&1) || fail "cpack failed: $(tail -n 20 "$workdir/cpack.log")"
deb=$(ls "$workdir"/deb/quorvel_*.deb)
dpkg-deb --info "$deb" | grep -q 'Depends:.*libqt6widgets6' || fail "package does not depend on Qt"
dpkg-deb -x "$deb" "$workdir/root"
echo "ok - package $(basename "$deb") built"

case_name="the packaged program starts and closes"
start_program "$workdir/root/usr/bin/quorvel"
close_program
echo "ok - $case_name"
