# Sourced by ./play and ./check: the Debian packages they need, and how to get the missing ones.

build_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1 libgl1-mesa-dri
    libzstd-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libzip-dev libssl-dev
    libspdlog-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libcpp-httplib-dev
    librsvg2-dev libxml2-dev libharfbuzz-bin fonts-comfortaa fonts-noto-cjk fonts-noto-core
)
check_packages=(clang-format xvfb xauth xdotool)
sound_packages=(python3 abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
