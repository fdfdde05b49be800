# The Debian packages that ./play and ./check need, and how to get them. Sourced, not run.

game_packages=(
    g++ cmake ninja-build pkg-config ccache
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev
    libfreetype-dev libfontconfig-dev libunibreak-dev fonts-quicksand fonts-wqy-microhei
    libmbedtls-dev rapidjson-dev libpugixml-dev libfmt-dev libcli11-dev libzstd-dev libstb-dev
    libcurl4-openssl-dev libcpp-httplib-dev libsqlitecpp-dev libsqlite3-dev
    librsvg2-dev libfluidsynth-dev fluidr3mono-gm-soundfont libmp3lame-dev
)

check_packages=(
    clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool default-jdk-headless openssl python3
)

# Installs those of the named packages that are missing. Where it cannot, it names them.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. If the build fails, install your equivalents of: $*" >&2
        return 0
    fi

    local installed missing=() package
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; }; then
        echo "Could not install these packages: ${missing[*]}" >&2
        return 1
    fi
}
