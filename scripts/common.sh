# Shared by the scripts: installs what a fresh Debian 12 machine lacks, then configures.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Debian packages that building and starting the program need: lrelease (qt6-l10n-tools) and
# its CMake package Qt6LinguistTools (qt6-tools-dev) compile the translations.
QUORBIND_RUN_PACKAGES=(build-essential cmake qt6-base-dev libgl-dev fonts-dejavu-core
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev)
# What the tests, the sanitized build, the fuzz targets and the benchmarks add.
QUORBIND_DEV_PACKAGES=(libclang-rt-14-dev libbenchmark-dev clang xvfb xauth)

# install_packages PACKAGE...: installs those of the packages that are missing.
install_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
    fi
}

# install_missing_packages [PACKAGE...]: everything the developer scripts need, and more.
install_missing_packages() {
    install_packages "${QUORBIND_RUN_PACKAGES[@]}" "${QUORBIND_DEV_PACKAGES[@]}" "$@"
}

# configure_once BUILD_DIR: configures a build folder that has not been configured yet. Once
# it has, the build itself re-runs CMake whenever a CMakeLists.txt changes, so a second
# configure would only cost time.
configure_once() {
    local dir="$1"
    if [ ! -f "$dir/CMakeCache.txt" ] || { [ ! -f "$dir/Makefile" ] && [ ! -f "$dir/build.ninja" ]; }; then
        cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
}

# configure_and_build BUILD_DIR [cmake args...]: configures, then builds every target.
configure_and_build() {
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j"$JOBS"
}
