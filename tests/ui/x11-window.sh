# Sourced by the end-to-end scripts: read_x11_window WINDOW reads an X11 window's client area
# (client_x, client_y on the screen, client_width, client_height), the frame its window manager
# states in _NET_FRAME_EXTENTS (frame_left, frame_right, frame_top, frame_bottom, all 0 and
# frame_stated=false where it states none) and its _NET_WM_STATE without the prefix (state).
read_x11_window() {
    local info extents
    info=$(xwininfo -id "$1")
    client_x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    client_y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    client_width=$(awk '/  Width:/ { print $2 }' <<<"$info")
    client_height=$(awk '/  Height:/ { print $2 }' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    if [[ "$extents" == *=* ]]; then
        frame_stated=true
        read -r frame_left frame_right frame_top frame_bottom <<<"$(sed 's/.*= //; s/,/ /g' <<<"$extents")"
    else
        frame_stated=false
        frame_left=0 frame_right=0 frame_top=0 frame_bottom=0
    fi
    state=$(xprop -id "$1" _NET_WM_STATE | sed 's/.*= //; s/_NET_WM_STATE_//g')
}
