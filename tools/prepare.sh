# Shared by run, check and .ci/run, which source it: installs what is missing and builds what is stale.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${QUONTAPLAY_PRESET:-release}
extra_packages=()

fail() {
    echo "quontaplay: $*" >&2
    exit 1
}

missing_packages() {
    comm -23 <(printf '%s\n' "${extra_packages[@]}" | grep -hvE '^(#|$)' - "$root/tools/packages.txt" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

install_packages() {
    command -v dpkg-query >/dev/null || return 0 # not Debian: CMake will say what it lacks
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || true # the lists at hand may do
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" || fail "the packages could not be installed"
}

# One compiler for each core, as far as the memory allows.
build_jobs() {
    local gigabytes cores
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    cores=$(nproc)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < cores ? gigabytes : cores))}"
}

# prepare [TARGET...]: builds the targets, or all of them, in the folder that it then names $build.
prepare() {
    build=$root/build/$preset
    install_packages
    [[ -f $build/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$build" -j "$(build_jobs)" "$@"
}
