#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the lenders' logos of service/data/logos (160 x 48 PNG, white background) with
# ImageMagick. The lenders are invented; run again after changing the list.
set -euo pipefail
out=$(cd "$(dirname "$0")/../data/logos" && pwd)
bold=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
plain=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

# file  colour  shape  initial  first line  second line
while IFS='|' read -r file colour shape initial first second; do
  case $shape in
    circle)  mark="circle 22,24 22,6" ;;
    square)  mark="roundrectangle 5,6 39,42 7,7" ;;
    diamond) mark="polygon 22,4 41,24 22,44 3,24" ;;
    *) echo "unknown shape $shape" >&2; exit 1 ;;
  esac
  convert -size 160x48 xc:white \
    -fill "$colour" -draw "$mark" \
    -fill white -font "$bold" -pointsize 20 -gravity NorthWest -annotate +14+11 "$initial" \
    -fill "$colour" -font "$bold" -pointsize 14 -annotate +48+9 "$first" \
    -fill '#555555' -font "$plain" -pointsize 9 -annotate +49+28 "$second" \
    -strip "PNG8:$out/$file"
done <<'LIST'
brindlecove.png|#1f6f8b|circle|B|Brindlecove|HOME LOANS
quillmoor.png|#7a3b8f|square|Q|Quillmoor|MORTGAGE
tessaly.png|#2e8b57|diamond|T|Tessaly|LENDING
orvane.png|#b5482a|square|O|Orvane|SAVINGS BANK
marrowgate.png|#3a4f9c|circle|M|Marrowgate|FUNDING
pinewhistle.png|#2f7d32|diamond|P|Pinewhistle|CREDIT UNION
halvergrove.png|#8c6d1f|circle|H|Halvergrove|BANK
zephrane.png|#c0392b|square|Z|Zephrane|MORTGAGE PARTNERS
LIST
