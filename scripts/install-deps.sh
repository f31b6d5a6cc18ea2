#!/usr/bin/env bash
# Installs what building and testing need: Debian 12 packages and the locked npm tree.
# Cheap when everything is present, so every make target can call it.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # build
  cmake ninja-build g++ pkg-config make
  libwebkit2gtk-4.1-dev libgtk-3-dev libcurl4-openssl-dev libnotify-dev libsodium-dev libbrotli-dev nlohmann-json3-dev
  # playback: the web view decodes video through GStreamer (MP4 with H.264/AAC, HLS over MSE)
  gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  nodejs npm
  # tests and tooling
  libgtest-dev clang-format clang-14 libclang-rt-14-dev
  xvfb xauth dbus dbus-x11 dunst libnotify-bin webkit2gtk-driver chromium minisign openssl xdotool x11-utils python3 mpv
  # the window read as a screen reader reads it; the window on Wayland
  at-spi2-core python3-pyatspi weston
  # real JPEG, PNG and WebP pictures for the manga stand-ins; the stand-in episode video
  ffmpeg
  # packaging and its checks
  librsvg2-bin dpkg-dev file lintian appstream desktop-file-utils
)

missing=()
for pkg in "${packages[@]}"; do
  # node may come from elsewhere than Debian; only ask apt for it when absent
  if [[ $pkg == nodejs || $pkg == npm ]] && command -v "${pkg/nodejs/node}" >/dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done

if ((${#missing[@]})); then
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  # Said before anything happens, so a password prompt from sudo comes as no surprise.
  echo "Building and running Sinelaya needs these Debian packages, which are not installed:"
  printf '  %s\n' "${missing[@]}"
  echo "Installing them now with ${sudo[*]:+${sudo[*]} }apt-get (update, then install)."
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A linked node_modules belongs to another checkout of this repository, which keeps it current.
stamp=node_modules/.installed-lock
if [[ -L node_modules ]]; then
  :
elif [[ ! -f $stamp ]] || ! cmp -s package-lock.json "$stamp"; then
  echo "Installing the npm packages package-lock.json names into node_modules (npm ci)."
  npm ci --no-audit --no-fund
  cp package-lock.json "$stamp"
fi
