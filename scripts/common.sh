# Sourced by the scripts beside it and by .ci/run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure NAME [CMAKE_OPTION...]: sets up build/NAME, unless that has been done.
configure() {
  local folder=$root/build/$1
  shift
  need g++ cmake ninja-build libtinyxml2-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev
  [[ -f $folder/build.ninja ]] && return
  command -v ccache >/dev/null && set -- -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
  cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >&2
}

# build NAME [TARGET...]: brings the targets (by default, all) of build/NAME up to date.
build() {
  local folder=$root/build/$1
  shift
  cmake --build "$folder" --target "${@:-all}" >&2
}
