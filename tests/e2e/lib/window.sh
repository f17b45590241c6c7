# Pointing into the game window of the end-to-end scripts: design and world points to window
# pixels (WIDTH and HEIGHT from xdotool getwindowgeometry --shell) and a click in window $wid.

# Window pixels of a point of the 1920x1080 design screen (the window keeps it whole).
px() { awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1920; if (h / 1080 < s) s = h / 1080
    printf "%d %d", w / 2 + (x - 960) * s, h / 2 + (y - 540) * s }'; }
# Window pixels of a world point while the camera is at (cx, cy): 90 design pixels a unit.
wpx() { px "$(awk -v x="$1" -v c="$3" 'BEGIN { print 960 + (x - c) * 90 }')" \
           "$(awk -v y="$2" -v c="$4" 'BEGIN { print 540 - (y - c) * 90 }')"; }
click() {  # click <window x> <window y>
    xdotool mousemove --window "$wid" "$1" "$2"
    sleep 0.25
    xdotool click 1
    sleep 0.4
}
