#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders every icons/src/**/*.svg to the PNG of the same name under icons/, at the
# pixel size the SVG declares (rsvg-convert keeps the alpha channel). The texts of
# the splash and the provider logo use Open Sans (Debian's fonts-open-sans).
# Run after changing a drawing, then commit the PNGs beside their sources.
set -euo pipefail
src=$(cd "$(dirname "$0")" && pwd)
out=$(dirname "$src")
command -v rsvg-convert >/dev/null || { echo "render.sh: rsvg-convert missing (apt-get install librsvg2-bin)" >&2; exit 1; }
cd "$src"
find . -name '*.svg' | sort | while read -r f; do
  png="$out/${f%.svg}.png"
  mkdir -p "$(dirname "$png")"
  rsvg-convert --format=png --output="$png" "$f"
  echo "${png#$out/}"
done
# The application icon, several sizes in one file.
if command -v convert-im6.q16 >/dev/null; then im=convert-im6.q16; else im=convert; fi
tmp=$(mktemp -d)
for s in 16 32 48 256; do
  rsvg-convert --format=png --width=$s --height=$s --output="$tmp/logo_$s.png" logo.svg.in
done
"$im" "$tmp"/logo_16.png "$tmp"/logo_32.png "$tmp"/logo_48.png "$tmp"/logo_256.png "$out/logo.ico"
rm -rf "$tmp"
echo logo.ico
# The installed icons of the desktop (hicolor theme); the SVG itself is installed as the scalable one.
hicolor="$(dirname "$out")/dist/icons/hicolor"
for s in 16 24 32 48 64 128 256; do
  mkdir -p "$hicolor/${s}x${s}/apps"
  rsvg-convert --format=png --width=$s --height=$s \
    --output="$hicolor/${s}x${s}/apps/example.pellimore.Pellimore.png" logo.svg.in
  echo "dist/icons/hicolor/${s}x${s}/apps/example.pellimore.Pellimore.png"
done
