# Shared by ./play and ./check: installs what is missing and builds the release preset.

install_packages() {
    local wanted missing=() package as_root=()
    wanted=$(sed 's/#.*//' packages.txt)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Saltwind installs what it needs only on Debian and its relatives." >&2
        echo "Install your system's versions of packages.txt; the build will name any it lacks." >&2
        return
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing, and installing them needs root or sudo:" >&2
            echo "    ${missing[*]}" >&2
            echo "Run this again as root, or install sudo first." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

build_release() {
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target "$@"
}
