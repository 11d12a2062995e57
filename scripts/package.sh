#!/usr/bin/env bash
# Builds the Debian package of the game from the optimised build's install rules, and
# checks it as Debian's archive would: lintian finds no error.
# Usage: scripts/package.sh        set up, build, and write build/package/gemrush_VERSION_amd64.deb
#        scripts/package.sh test   the same, then install the package on this machine with
#                                  apt-get, run the installed program on the installed sample
#                                  levels, and remove it again, checking that no file is left
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-build}
case "$mode" in
  build | test) ;;
  *)
    echo "usage: scripts/package.sh [test]" >&2
    exit 2
    ;;
esac

packageDir=build/package
scripts/setup.sh default
rm -f "$packageDir"/gemrush_*.deb
cpack --config build/CPackConfig.cmake -B "$packageDir"
packages=("$packageDir"/gemrush_*_amd64.deb)
package=${packages[0]}
# Lintian warns when run as root (as CI runs); the warning says nothing of the package.
lintian --fail-on error --display-info "$package" 2> >(grep -v '^running with root privileges' >&2)
echo "Built $package"
[ "$mode" = test ] || exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
if dpkg-query -W -f='${Status}' gemrush 2>/dev/null | grep -q 'install ok installed'; then
  echo "gemrush is already installed on this machine; the test installs and removes it, so remove it first" >&2
  exit 1
fi

run_apt_get() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "$@"; }
(cd "$packageDir" && run_apt_get install -y "./$(basename "$package")")
# A failure below still leaves the machine as it found it.
trap 'run_apt_get remove -y gemrush >/dev/null' EXIT

# The package's own paths, as dpkg lists them: the program and the sample levels
# where the installed game looks, not where this build put them.
mapfile -t installed < <(dpkg-query -L gemrush)
program=$(printf '%s\n' "${installed[@]}" | grep -m1 '/games/gemrush$')
pack=$(printf '%s\n' "${installed[@]}" | grep -m1 '/gemrush/levels/pack.txt$')
levels=${pack%/pack.txt}
dataDir=${levels%/levels}

version=$(dpkg-query -W -f='${Version}' gemrush)
reported=$("$program" --version)
echo "$program --version: $reported"
if [ "$reported" != "gemrush $version" ]; then
  echo "The installed program reports \"$reported\", the package is version $version" >&2
  exit 1
fi
"$program" --check "$levels/first_dig.glv"
"$program" --check --all "$levels"
report=$("$program" --run --level 1 --keys-file "$levels/solutions/level1.keys")
grep -q 'outcome: level-complete' <<<"$report" || {
  echo "The installed solution of level 1 does not win it:" >&2
  echo "$report" >&2
  exit 1
}

trap - EXIT
run_apt_get remove -y gemrush
left=()
for path in "${installed[@]}" "$dataDir"; do
  if [ -e "$path" ] && { [ ! -d "$path" ] || [ "$path" = "$dataDir" ]; }; then left+=("$path"); fi
done
if ((${#left[@]})); then
  printf 'Left after removing the package: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "The package installed, ran and was removed cleanly"
