# Sourced by the project's commands: installs the Debian packages that are missing.

build_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libegl1 libgl1 libgl1-mesa-dri
    libicu-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libsecret-1-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    fonts-quicksand fonts-material-design-icons-iconfont ca-certificates tzdata
    # The X server's own fonts, which the plain message box of a game that cannot start draws with.
    xfonts-base
)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]: configures the preset when needed and builds it in the project's FOLDER.
build() {
    local project preset=$1 folder=$2
    project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    shift 2
    install_missing "${build_packages[@]}"
    [[ -f $project/$folder/build.ninja ]] || cmake -S "$project" --preset "$preset" >&2
    cmake --build "$project/$folder" --target "${@:-all}" >&2
}
