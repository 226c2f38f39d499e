# Sourced by ./run and ./test from the project's folder: installs what is missing and offers `build`.

# What builds, bakes, checks and plays the game.
packages=(
    ca-certificates clang-19 clang-format-19 clang-tidy-19 lld-19 llvm-19 libclang-rt-19-dev
    cmake ninja-build ccache pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    nlohmann-json3-dev libfmt-dev libmd-dev libcli11-dev libgtest-dev libgmock-dev
    sox fluidsynth fluidr3mono-gm-soundfont
)
# Node.js often comes from elsewhere than Debian; any recent one will do.
command -v npm >/dev/null || packages+=(nodejs npm)
# What the window check needs besides: a screen of its own, a window manager, and tools that click, compare pictures and
# watch the data folder. ./test installs them; a player needs none.
window_check_packages=(xvfb openbox xdotool x11-utils imagemagick inotify-tools)

# install_packages PACKAGE...
install_packages() {
    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing Debian packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_art_packages() {
    cmp -s package-lock.json node_modules/.installed-lock.json && return 0
    echo "Installing the art packages with npm"
    npm ci --no-audit --no-fund
    cp package-lock.json node_modules/.installed-lock.json
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
}

install_packages "${packages[@]}"
install_art_packages
