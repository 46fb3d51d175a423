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
for f in usr/bin/quorvel usr/libexec/quorvel/quorvel-keep-clipboard usr/share/man/man1/quorvel.1.gz \
         usr/share/doc/quorvel/copyright usr/share/bash-completion/completions/quorvel "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/icons/hicolor/32x32/apps/$id.png" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
         usr/share/quorvel/translations/quorvel_de.qm usr/share/quorvel/translations/quorvel_fr.qm; do
    [ -e "$stage/$f" ] || fail "not installed: $f"
done
desktop-file-validate "$stage/usr/share/applications/$id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metadata does not validate"
warnings=$(man --warnings -l "$stage/usr/share/man/man1/quorvel.1.gz" 2>&1 >/dev/null) || fail "man cannot read the page"
[ -z "$warnings" ] || fail "the manual page has faults: $warnings"
grep -q '<project_license>LicenseRef-Quorvel</project_license>' "$stage/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata does not name the licence"
grep -q '^License: LicenseRef-Quorvel' "$stage/usr/share/doc/quorvel/copyright" || fail "copyright names another licence"
echo "ok - staged install validates, with its manual page and licence"

case_name="a plain install carries nothing only a Debian package needs"
local_stage="$workdir/local"
DESTDIR="$local_stage" cmake --install "$build" --prefix /usr/local >"$workdir/install-local.log" 2>&1 ||
    fail "$case_name: $(tail -n 20 "$workdir/install-local.log")"
[ -x "$local_stage/usr/local/bin/quorvel" ] || fail "$case_name: no program in /usr/local/bin"
debian_only=$(cd "$local_stage" && find . -path '*lintian*' -o -name 'changelog.Debian.gz')
[ -z "$debian_only" ] || fail "$case_name: $debian_only"
echo "ok - $case_name"

(cd "$build" && cpack -B "$workdir/deb" >"$workdir/cpack.log" 2>&1) || fail "cpack failed: $(tail -n 20 "$workdir/cpack.log")"
deb=$(ls "$workdir"/deb/quorvel_*.deb)
# Captured first: grep -q ending the pipe early would kill dpkg-deb by SIGPIPE.
info=$(dpkg-deb --info "$deb")
grep -q 'Depends:.*libqt6widgets6' <<<"$info" || fail "package does not depend on Qt"
grep -q '^ Section: graphics$' <<<"$info" || fail "package is not in the graphics section: $info"
grep -q '^ Recommends: qt6-wayland, qt6-translations-l10n$' <<<"$info" ||
    fail "package does not recommend qt6-wayland and Qt's translations: $info"
dpkg-deb -x "$deb" "$workdir/root"
for f in usr/share/doc/quorvel/changelog.Debian.gz usr/share/lintian/overrides/quorvel; do
    [ -e "$workdir/root/$f" ] || fail "not in the package: $f"
done
echo "ok - package $(basename "$deb") built"

case_name="lintian accepts the package"
lintian --fail-on error,warning "$deb" >"$workdir/lintian.log" 2>&1 || fail "$case_name: $(grep -v 'root privileges' "$workdir/lintian.log")"
! grep -q -e '^E:' -e '^W:' "$workdir/lintian.log" || fail "$case_name: $(cat "$workdir/lintian.log")"
echo "ok - $case_name"

case_name="the packaged program finds its catalogues where it is installed"
help=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$workdir/root/usr/bin/quorvel" --help)
grep -q '^  -h, --help         diese Hilfe anzeigen und beenden$' <<<"$help" || fail "$case_name: $help"
echo "ok - $case_name"

case_name="the packaged program starts and closes"
start_program "$workdir/root/usr/bin/quorvel"
close_program
echo "ok - $case_name"
