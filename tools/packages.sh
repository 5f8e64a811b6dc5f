# The Debian 12 packages that the project needs, and their installation. Sourced by ./run and ./check.

# To build and run the editor.
RUN_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config python3 librsvg2-bin
    libgtk-3-dev libasound2-dev libjack-jackd2-dev libexpat1-dev libfreetype-dev libegl-dev libopengl-dev
    libglu1-mesa-dev fonts-liberation xdg-utils
)

# To try the editor against the simulator on a machine without a sequencer.
SIMULATOR_PACKAGES=(jackd2)

# To run the tests. clang-tidy finds the sanitizers' headers in libclang-rt-14-dev.
CHECK_PACKAGES=(
    libgtest-dev libgmock-dev clang-format clang-tidy libclang-rt-14-dev locales libegl1 libgl1-mesa-dri
    xvfb xauth openbox xdotool xclip wmctrl x11-utils
    qemu-system-x86 busybox-static cpio kmod alsa-utils
)

# To build the fuzzers with libFuzzer (tests/fuzz/run).
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Installs those of the named packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get -qq update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}"
}
