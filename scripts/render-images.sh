#!/bin/sh
# Renders the product pictures from their SVG sources in resources/images/src into
# resources/images, at 1x and 2x. Needs rsvg-convert (librsvg2-bin) and ImageMagick.
# The rendered files are committed; run this again only after changing a source.
set -eu
cd "$(dirname "$0")/.."
src=resources/images/src
out=resources/images

for name in splash_full_id header_id \
    error_connectusb_id error_removeusb_id error_acpower_id error_unplug_id info_icon_1_id; do
    rsvg-convert --zoom=1 "$src/$name.svg" -o "$out/$name.png"
    rsvg-convert --zoom=2 "$src/$name.svg" -o "$out/$name@2x.png"
done
cp "$src/logo_id.svg" "$src/arrow_down.svg" "$out/"
# The screens' background stays a drawing, drawn at the screen's own pixel density.
cp "$src/background_id.svg" "$out/"

# The busy indicator: a light sweeping along a track, drawn on the dialog's black face.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
frames=30
i=0
while [ "$i" -lt "$frames" ]; do
    x=$((-110 + i * 410 / frames))
    sed "s/@X@/$x/" "$src/tween_frame.svg.in" > "$tmp/frame.svg"
    n=$(printf '%02d' "$i")
    rsvg-convert --zoom=1 "$tmp/frame.svg" -o "$tmp/f1-$n.png"
    rsvg-convert --zoom=2 "$tmp/frame.svg" -o "$tmp/f2-$n.png"
    i=$((i + 1))
done
/usr/bin/convert -delay 4 -loop 0 "$tmp"/f1-*.png -layers Optimize "$out/tween.gif"
/usr/bin/convert -delay 4 -loop 0 "$tmp"/f2-*.png -layers Optimize "$out/tween@2x.gif"
