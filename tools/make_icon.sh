#!/usr/bin/env bash
# Draws the program's icon (resources/MAINICON.png) with ImageMagick:
# a blue tile with a white "Z" and the red digits "123".
set -euo pipefail
cd "$(dirname "$0")/.."
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
/usr/bin/convert -size 64x64 xc:none \
    -fill '#1f5fa8' -draw 'roundrectangle 2,2 61,61 12,12' \
    -font "$font" -fill white -pointsize 44 -gravity center -annotate +0-6 'Z' \
    -fill '#ff3b30' -pointsize 15 -gravity south -annotate +0+4 '123' \
    -strip PNG32:resources/MAINICON.png
echo "wrote resources/MAINICON.png"
