#!/usr/bin/env bash
# Installs what the build, the program and the tests need on a Debian machine.
set -euo pipefail
pacchetti=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev gstreamer1.0-plugins-good
  libqpdf-dev libgtest-dev libbenchmark-dev
  fonts-dejavu-core poppler-utils qt6-translations-l10n
)
mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${mancanti[@]}"
