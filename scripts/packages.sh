# The Debian packages that Lumbri needs, and how to get them. Sourced by ./run and ./test.

play_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev libfontconfig-dev fonts-noto-cjk
    libcurl4-openssl-dev libssl-dev ca-certificates nlohmann-json3-dev libpugixml-dev
    libglm-dev libfmt-dev libcli11-dev liblua5.4-dev libimgui-dev libstb-dev
    libcpp-httplib-dev libsqlite3-dev
)

test_packages=(libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless clang-format openssl)

# Only scripts/tidy needs these: clang 14 cannot parse this libstdc++'s ranges and tuples.
tidy_packages=(clang-tidy-16)

# Installs those of the named packages that are missing.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Make sure that you have the equivalents of: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}
