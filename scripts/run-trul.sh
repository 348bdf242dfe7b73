#!/usr/bin/env bash
# Runs the built Trul.exe (64-bit, out/win64) against the simulated scanner (out/stand-ins/win64) under Wine.
#   scripts/run-trul.sh                      headless (Xvfb): the unattended complete test, every message box
#                                            printed and answered, the result, the exit code and a screenshot
#   scripts/run-trul.sh --interactive        Trul on your own display ($DISPLAY), for you to use
#   scripts/run-trul.sh --scenario FILE      the simulated scanner's situation (platform/feedlink/README.md;
#                                            examples in trul/app/scenarios/)
#   scripts/run-trul.sh ... -- ARGS          Trul's own command line instead of "complete" (e.g. -- red)
# The Wine prefix is build/x86_64/wineprefix-run (never ~/.wine), with Wine's X11 graphics driver.
set -euo pipefail
# Wine without address randomisation (inherited by every Wine process of the run): Debian's Wine has no preloader,
# and a loader heap placed over Wine's fixed shared-data page keeps a process from starting.
if [ -z "${TRUL_RUN_NO_ASLR:-}" ] && command -v setarch >/dev/null 2>&1 &&
  setarch "$(uname -m)" --addr-no-randomize true 2>/dev/null; then
  TRUL_RUN_NO_ASLR=1 exec setarch "$(uname -m)" --addr-no-randomize "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${OUT_DIR:-$root/out}

interactive=0
scenario=
screenshot="$out/trul-screenshot.png"
trul_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --interactive) interactive=1 ;;
    --scenario) scenario=${2:?--scenario needs a file}; shift ;;
    --screenshot) screenshot=${2:?--screenshot needs a file}; shift ;;
    --) shift; trul_args=("$@"); break ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) echo "run-trul: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done

trul="$out/win64/Trul.exe"
stand_ins="$out/stand-ins/win64"
runner="$build/x86_64/trul/app/tools/TrulRunner.exe"
for f in "$trul" "$stand_ins/Feedlink.dll" "$stand_ins/TwxGen.dll" "$runner"; do
  [ -f "$f" ] || { echo "run-trul: $f is missing; build first (./build.sh)" >&2; exit 2; }
done

# Windows paths for Wine: drive Z: is the root of the Linux file system.
winpath() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }

export WINEPREFIX="$build/x86_64/wineprefix-run"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPATH="$(winpath "$stand_ins")"
wine=${TRUL_WINE:-/usr/lib/wine/wine64}
server=${TRUL_WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver64)}

if [ -n "$scenario" ]; then
  [ -f "$scenario" ] || { echo "run-trul: no scenario file $scenario" >&2; exit 2; }
  export FEEDLINK_SCENARIO="$(winpath "$scenario")"
  echo "run-trul: scanner scenario $scenario"
else
  unset FEEDLINK_SCENARIO
  echo "run-trul: scanner scenario: the built-in one (a ready 7700x scanner with good test sheets)"
fi

# Everything Wine starts for this prefix ends with the run.
cleanup() { "$server" -k >/dev/null 2>&1 || true; }
trap cleanup EXIT
trap "exit 130" INT TERM

if [ "$interactive" = 1 ]; then
  [ -n "${DISPLAY:-}" ] || { echo "run-trul: --interactive needs a display (DISPLAY is not set)" >&2; exit 2; }
  [ -f "$WINEPREFIX/.ready" ] || { "$wine" wineboot -i >/dev/null 2>&1 </dev/null; touch "$WINEPREFIX/.ready"; }
  # Windows on your own desktop, framed by your window manager.
  "$wine" reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 </dev/null || true
  echo "run-trul: starting Trul.exe ${trul_args[*]:-} on $DISPLAY"
  set +e
  "$wine" "$trul" "${trul_args[@]}" </dev/null 2>/dev/null
  status=$?
  echo "run-trul: Trul ended with exit code $status"
  exit $status
fi

[ ${#trul_args[@]} -gt 0 ] || trul_args=(complete)
mkdir -p "$(dirname "$screenshot")"
rm -f "$screenshot"
inner=$(mktemp "${TMPDIR:-/tmp}/run-trul.XXXXXX")
cat >"$inner" <<'INNER'
#!/usr/bin/env bash
# Inside the virtual display: the prefix once, then the runner.
if [ ! -f "$WINEPREFIX/.ready" ]; then
  "$wine" wineboot -i >/dev/null 2>&1 </dev/null
  touch "$WINEPREFIX/.ready"
fi
# A Wine desktop the size of the screen: with no window manager on the virtual display, Wine draws the
# windows' frames and captions itself.
"$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Trul /f >/dev/null 2>&1 </dev/null
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Trul /d 1280x1024 /f >/dev/null 2>&1 </dev/null
exec "$wine" "$@" 2>/dev/null
INNER
chmod +x "$inner"
echo "run-trul: starting Trul.exe ${trul_args[*]} headless (Xvfb); message boxes are answered as a user would"
set +e
wine="$wine" xvfb-run -a -s "-screen 0 1280x1024x24" "$inner" "$runner" \
  --screenshot "$(winpath "$screenshot")" "$(winpath "$trul")" "${trul_args[@]}" </dev/null
status=$?
set -e
rm -f "$inner"
[ -f "$screenshot" ] && echo "run-trul: screenshot of Trul's window: $screenshot"
exit $status
