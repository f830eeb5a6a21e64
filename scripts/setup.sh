# Shared by run.sh, test.sh and .ci/run: installs what a build needs and finds JUCE.
# Source it from the repository's root, then call set_up with the packages you need on top of the build's own.

cache_dir="${XDG_CACHE_HOME:-$HOME/.cache}/fendracor"

build_packages=(
    g++ git cmake ninja-build ccache pkg-config dpkg-dev debian-archive-keyring
    libasound2-dev libcurl4-openssl-dev libfontconfig-dev libfreetype-dev libjpeg-dev libpng-dev zlib1g-dev
    libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
    fonts-dejavu-core fonts-liberation fonts-noto-cjk fonts-noto-color-emoji
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev xvfb xauth openbox x11-utils ardour)

say() { printf '==> %s\n' "$*" >&2; }

is_debian() { grep -qsx 'ID=debian' /etc/os-release; }

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_packages() {
    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ "${#missing[@]}" -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

debian_mirror() {
    apt-get indextargets --format '$(LABEL) $(REPO_URI)' | awk '$1 == "Debian" && ! found++ { print $2 }'
}

# Debian 12 packages only JUCE 7, so the sources come from the next release's archive.
# apt runs on private lists here: the system's own sources are not touched.
fetch_juce_from_debian() {
    local target="$1" work mirror
    [ -n "$(debian_mirror)" ] || as_root apt-get update -qq
    mirror="$(debian_mirror)"
    [ -n "$mirror" ] || { say "No Debian mirror is configured: set FENDRACOR_JUCE_DIR to a JUCE 8 folder"; return 1; }

    say "Fetching the JUCE 8 sources from Debian into $target"
    mkdir -p "$cache_dir"
    work="$(mktemp -d "$cache_dir/fetch.XXXXXX")"
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/none" "$work/source"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror trixie main" >"$work/sources.list"

    local apt=(apt-get -qq -o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=$work/none"
        -o "Dir::State::lists=$work/lists" -o "Dir::Cache=$work/cache" -o "APT::Sandbox::User=$(id -un)")
    "${apt[@]}" update
    (cd "$work/source" && "${apt[@]}" source juce >/dev/null)

    mv "$work"/source/juce-*/ "$target"
    rm -rf "$work"
}

set_up() {
    if ! is_debian; then
        say "This is not Debian, so nothing is installed. You need CMake 3.25, Ninja, a C++20 compiler"
        say "and, on Linux, your distribution's equivalents of: ${build_packages[*]} $*"
        return 0
    fi

    install_packages "${build_packages[@]}" "$@"

    if [ -z "${FENDRACOR_JUCE_DIR:-}" ]; then
        export FENDRACOR_JUCE_DIR="$cache_dir/juce"
        [ -d "$FENDRACOR_JUCE_DIR" ] || fetch_juce_from_debian "$FENDRACOR_JUCE_DIR"
    fi
}

# build PRESET [TARGET...]
build() {
    local preset="$1"
    shift
    # Ninja reconfigures by itself once the folder exists.
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    # One of JUCE's larger files takes over a gigabyte to compile, so a small machine gets fewer jobs than cores.
    local memory_mb
    memory_mb="$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || true)"
    if [ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] && [ -n "$memory_mb" ]; then
        local jobs=$((memory_mb / 1500))
        [ "$jobs" -ge 1 ] || jobs=1
        [ "$jobs" -le "$(nproc)" ] || jobs="$(nproc)"
        export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
