#!/usr/bin/env bash
# Installs a configured build into a staging root and packages it as a .deb, then checks that both
# hold exactly the expected files, that the desktop entry and AppStream file validate offline, that
# every PNG icon has the size its folder names, and that the staged quorvant-cli runs.
# Usage: check_install.sh BUILD_DIR WORK_DIR EXPECTED_LIST   (exit 77 = tools missing, test skipped)
set -euo pipefail
build=$1 work=$2 expected=$3

missing=()
for tool in desktop-file-validate appstreamcli dpkg-deb cpack; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: missing ${missing[*]} (packages desktop-file-utils, appstream, dpkg, cmake)"
  exit 77
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
stage="$work/stage"
sort "$expected" >"$work/expected"

# 1. Staged install under /usr.
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log"
(cd "$stage" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$work/staged"
diff -u "$work/expected" "$work/staged" >"$work/staged.diff" || { fail "staged files differ"; cat "$work/staged.diff"; }

# 2. Validators, offline.
desktop="$stage/usr/share/applications/quorvant.desktop"
metainfo=$(ls "$stage"/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)
if [ -f "$desktop" ]; then
  # Hints (such as several main categories) are advice; errors and warnings fail.
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  if grep -qE ': (error|warning): ' <<<"$out"; then fail "desktop-file-validate: $out"; fi
  grep -qx 'Exec=quorvant' "$desktop" || fail "desktop entry does not start quorvant"
  grep -qx 'Icon=quorvant' "$desktop" || fail "desktop entry does not name the quorvant icon"
fi
if [ -n "$metainfo" ]; then
  appstreamcli validate --no-net --no-color "$metainfo" || fail "appstreamcli validate"
  # The tree check also finds the desktop entry and icon the metainfo points to.
  appstreamcli validate-tree --no-net --no-color "$stage" >"$work/tree.log" 2>&1 \
    || { cat "$work/tree.log"; fail "appstreamcli validate-tree"; }
  grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" \
    || fail "metainfo launchable does not name the installed desktop entry"
fi

# 3. Every hicolor PNG has the size of its folder (width and height are big-endian at bytes 16..23).
for png in "$stage"/usr/share/icons/hicolor/*x*/apps/quorvant.png; do
  [ -f "$png" ] || continue
  dir=$(basename "$(dirname "$(dirname "$png")")")
  read -r w h < <(od -An -j16 -N8 -tu1 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${w}x${h}" = "$dir" ] || fail "icon in $dir is ${w}x${h}"
done

# 4. The staged man page renders without warnings.
man_page="$stage/usr/share/man/man1/quorvant-cli.1.gz"
if [ -f "$man_page" ] && command -v groff >/dev/null 2>&1; then
  warnings=$(gzip -dc "$man_page" | groff -man -Tutf8 -ww -z 2>&1) || true
  [ -z "$warnings" ] || fail "man page warnings: $warnings"
fi

# 5. The staged command-line tool runs a model.
if [ -x "$stage/usr/bin/quorvant-cli" ]; then
  printf '2.874\t3.278\t3.337\t3.390\t3.679\n' | "$stage/usr/bin/quorvant-cli" gm11 >"$work/cli.out" 2>"$work/cli.err" \
    || fail "staged quorvant-cli gm11 failed: $(cat "$work/cli.err")"
  grep -q 'GM(1,1)' "$work/cli.out" || fail "staged quorvant-cli printed no GM(1,1) report"
fi

# 6. The .deb: same files under /usr, the declared dependencies and section.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/pkg/quorvant_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  fail "no quorvant_*.deb built"
else
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$work/packaged"
  diff -u "$work/expected" "$work/packaged" >"$work/packaged.diff" || { fail ".deb files differ"; cat "$work/packaged.diff"; }
  depends=$(dpkg-deb -f "$deb" Depends)
  for dep in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6svg6 qt6-qpa-plugins qt6-translations-l10n 'fonts-wqy-microhei | fonts-noto-cjk'; do
    grep -qF "$dep" <<<"$depends" || fail ".deb Depends lacks $dep: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Section)" = science ] || fail ".deb section is not science"
  [ "$(dpkg-deb -f "$deb" Package)" = quorvant ] || fail ".deb package name is not quorvant"
fi

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed; files kept in $work"
  exit 1
fi
rm -rf "$work"
echo "install layout and .deb OK"
