# Shared by the scripts: where the builds go and how to make sure packages are there.
IC_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
IC_JOBS="${IC_JOBS:-$(nproc)}"

ic_ensure_setup() {
  if ! bash "$IC_ROOT/scripts/setup" >/dev/null 2>&1; then
    bash "$IC_ROOT/scripts/setup"
  fi
}

# ic_build DIR [cmake args...]: configure once, then build everything.
ic_build() {
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$IC_ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" -j "$IC_JOBS"
}
