#!/usr/bin/env bash
# Installs the build and test dependencies on Debian 12 (as root, or through sudo).
set -euo pipefail
# xvfb, xauth and libxtst6: the tests that need an X server run on a virtual one; openbox, icewm,
# xfwm4, metacity, fluxbox, kwin-x11, awesome and x11-utils (xprop): they run once more under each
# of seven window managers, xfwm4, KWin and awesome on a session bus of their own (dbus-daemon's
# dbus-run-session);
# libxcb1-dev: they read what the window manager sees of the windows (found with pkg-config);
# libacl1-dev: the save tests set and read a file's POSIX ACL.
packages=(qt6-base-dev libfontconfig-dev qt6-qpa-plugins qt6-image-formats-plugins fonts-liberation
          fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev cmake ninja-build g++ lld
          xvfb xauth libxtst6 openbox icewm xfwm4 metacity fluxbox kwin-x11 awesome dbus-daemon
          x11-utils
          libxcb1-dev pkg-config libacl1-dev)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
