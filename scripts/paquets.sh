#!/usr/bin/env bash
# Installs with apt-get the Debian 12 packages that Quadrivel needs to build, run
# and test, when some are missing. Nothing is installed when all are there.
set -euo pipefail
paquets=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev libx11-dev libxrandr-dev
         libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 qt6-translations-l10n xvfb xauth poppler-utils
         x11-xserver-utils libsodium-dev openbox xdotool x11-utils imagemagick clang libclang-rt-14-dev
         dpkg-dev file appstream
         qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng-data
         pulseaudio pulseaudio-utils)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  echo "Installation de : ${manquants[*]}"
  sudo_=""
  [ "$(id -u)" -eq 0 ] || sudo_="sudo"
  $sudo_ apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${manquants[@]}"
fi
