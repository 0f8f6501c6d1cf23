#!/usr/bin/env bash
# The real program on Wayland compositors with their XWayland: GNOME's mutter 43 run headless, and
# weston 10, each in a session bus of its own. For the default platform (QT_QPA_PLATFORM unset)
# and for native Wayland, with both WAYLAND_DISPLAY and DISPLAY offered: the window opens on the
# platform expected, with its title and icon, its outer size, on X11 its place and on Wayland the
# title bar the game draws, with no OpenGL library loaded; every control shows its design colour,
# and the client area the same pixels as an X11 window's; a problem set and a cell filled by the
# pointer; maximise and restore, minimise and back; on Wayland a drag on the title bar moves the
# window and one on its corner resizes it, never below its outer size; under mutter with an X
# display that refuses (XAUTHORITY=/dev/null) the window falls back to Wayland with the same frame;
# closing it ends the program with status 0, having printed nothing. On X11 the changes come from
# the compositor's keys, on Wayland from the pointer on the drawn frame's buttons.
# Under mutter the screenshots come through its ScreenCast interface and PipeWire, and the
# pointer and keys through its RemoteDesktop interface (mutter-remote.py), for either platform.
# Under weston, the screenshots come from weston-screenshooter, and X11 windows are read,
# maximised and closed through XWayland; the headless weston has no seat, so nothing there takes
# input.
set -euo pipefail
program="$1"
out="$2"
# The controls' places in twips, from the layout tables.
values="$3"
source "$values"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/screen-colours.sh"
compositors=(mutter weston)

if [[ "${4:-}" != --under ]]; then
    # The build's names for what the desktop matches and the icons the window carries.
    [[ -n "${POLINETTA_APP_ID:-}" && -n "${POLINETTA_WINDOW_ICON_SIZES:-}" ]] ||
        { echo "FAIL: POLINETTA_APP_ID and POLINETTA_WINDOW_ICON_SIZES are not set"; exit 1; }
    for tool in mutter weston weston-screenshooter Xwayland pipewire wireplumber gst-launch-1.0 \
        dbus-run-session xdotool xprop xwininfo wmctrl convert compare; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
    done
    for element in pipewiresrc videoconvert pngenc; do
        gst-inspect-1.0 "$element" >/dev/null 2>&1 ||
            { echo "FAIL: GStreamer has no $element"; exit 1; }
    done
    /usr/bin/python3 -c 'from gi.repository import Gio; import Xlib' ||
        { echo "FAIL: /usr/bin/python3 has no gi with Gio, or no Xlib"; exit 1; }
    # XWayland's sockets: mutter makes the folder with the umask's bits, and then refuses it
    # unless anyone may write there, as X servers make it.
    mkdir -p -m 1777 /tmp/.X11-unix
    if [[ -O /tmp/.X11-unix ]]; then
        chmod 1777 /tmp/.X11-unix
    fi
    rm -rf "$out"
    failed=()
    for compositor in "${compositors[@]}"; do
        echo "--- under $compositor"
        mkdir -p "$out/$compositor"/{home,runtime}
        chmod 700 "$out/$compositor/runtime"
        status=0
        HOME="$out/$compositor/home" XDG_RUNTIME_DIR="$out/$compositor/runtime" \
            XDG_CONFIG_HOME="$out/$compositor/home/.config" \
            XDG_DATA_HOME="$out/$compositor/home/.local/share" \
            XDG_CACHE_HOME="$out/$compositor/home/.cache" \
            dbus-run-session -- "$0" "$program" "$out/$compositor" "$values" --under "$compositor" \
            2>"$out/$compositor/session.log" || status=$?
        ((status == 0)) || failed+=("$compositor")
    done
    if ((${#failed[@]} > 0)); then
        echo "failed under: ${failed[*]} (screenshots and logs in $out)"
        exit 1
    fi
    echo "all checks passed under ${#compositors[@]} compositors"
    exit 0
fi

# One compositor, inside its session bus.
compositor="$5"
source "$here/check.sh"
source "$here/x11-window.sh"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM
export QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
t=$TWIPS_PER_PIXEL
read -r form_left form_top form_width form_height <<<"$FORM1_PLACE"
design_size="$((form_width / t))x$((form_height / t))"
design_place="$((form_left / t)),$((form_top / t))"
screen_size=1024x768

game=""
started=()
# mutter lingers after SIGTERM, keeping a core busy: what is left after 5 s is killed.
stop_all() {
    local pid left
    [[ -n "$game" ]] && kill "$game" 2>/dev/null
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
    for _ in $(seq 50); do
        left=""
        for pid in "${started[@]}"; do kill -0 "$pid" 2>/dev/null && left+=" $pid"; done
        [[ -z "$left" ]] && break
        sleep 0.1
    done
    for pid in $left; do kill -KILL "$pid" 2>/dev/null; done
    return 0
}
trap stop_all EXIT

# mutter-remote.py, as a coprocess: ask COMMAND... fails, saying why, unless it answers ok.
ask() { echo "$*" >&"${remote[1]}" && read_answer; }
read_answer() {
    local answer=""
    read -t 90 -r answer <&"${remote[0]}" || answer="FAIL mutter-remote.py answered nothing within 90 s"
    [[ "$answer" == ok* ]] || { echo "$answer"; return 1; }
}

# Waits up to 30 s for the compositor to write a line matching the pattern into its log.
wait_for_compositor_line() {
    for _ in $(seq 300); do
        grep -q "$1" "$out/compositor.log" && return
        sleep 0.1
    done
}

start_mutter() {
    pipewire >"$out/pipewire.log" 2>&1 &
    started+=($!)
    wireplumber >"$out/wireplumber.log" 2>&1 &
    started+=($!)
    # Killed also when this script is, as by a test's timeout: it would stay, keeping a core busy.
    setpriv --pdeathsig KILL mutter --wayland --headless --virtual-monitor "$screen_size" \
        >"$out/compositor.log" 2>&1 &
    started+=($!)
    wait_for_compositor_line 'public X11 display'
    DISPLAY=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$out/compositor.log")
    WAYLAND_DISPLAY=$(sed -n "s/.*Using Wayland display name '\(.*\)'.*/\1/p" "$out/compositor.log")
    XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -1 || true)
    export DISPLAY WAYLAND_DISPLAY XAUTHORITY
    coproc remote { exec /usr/bin/python3 "$here/mutter-remote.py" 2>"$out/remote.log"; }
    started+=("$remote_PID")
    read_answer
}

start_weston() {
    # A plain background, on which the window's extent shows, no panel over the window, and no
    # fade-in of the desktop. (Windows still open with an animation: weston tells XWayland where
    # an X11 window stands only once it has ended.)
    printf '[shell]\nbackground-color=0xff204060\npanel-position=none\nstartup-animation=none\n' \
        >"$out/weston.ini"
    # --debug lets any client take screenshots.
    weston --backend=headless-backend.so --use-pixman --width="${screen_size%x*}" \
        --height="${screen_size#*x}" --config="$out/weston.ini" --socket=wayland-polinetta \
        --xwayland --debug >"$out/compositor.log" 2>&1 &
    started+=($!)
    wait_for_compositor_line 'xserver listening on display'
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$out/compositor.log")
    WAYLAND_DISPLAY=wayland-polinetta
    export DISPLAY WAYLAND_DISPLAY
}

step=0 shot_name=""
# The screen as the compositor shows it, into $shot; a shot of the same name as the last one
# takes its place.
shoot() { # name
    if [[ "$1" != "$shot_name" ]]; then
        step=$((step + 1)) shot_name="$1"
    fi
    shot="$out/$(printf '%02d' "$step")-${1//[^A-Za-z0-9]/-}.png"
    case "$compositor" in
    mutter) ask shot "$shot" ;;
    weston)
        rm -rf "$out/shooter" && mkdir "$out/shooter"
        (cd "$out/shooter" && timeout 30 weston-screenshooter) && mv "$out/shooter"/*.png "$shot"
        ;;
    esac
}

# mutter finds the surface under the pointer a moment after it moves.
click_at() { ask move "$1" "$2" && sleep 0.2 && ask click; } # x, y on the screen

start_"$compositor" || { echo "FAIL $compositor did not start (see $out/compositor.log)"; exit 1; }
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "FAIL $compositor's XWayland ($DISPLAY) has no window manager within 30 s"; exit 1; }
echo "$compositor: Wayland display $WAYLAND_DISPLAY, XWayland's $DISPLAY"
# The empty screen, against which a Wayland window's extent shows.
shoot background
background="$shot"

# Starts the game with QT_QPA_PLATFORM at $1 (unset when empty), its Wayland requests traced
# into $log; sets kind (x11 or wayland, as the window appeared) and, on X11, window.
launch() { # platform, name
    log="$out/$2-game.log"
    if [[ -n "$1" ]]; then
        QT_QPA_PLATFORM="$1" WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
    else
        WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
    fi
    game=$!
    kind="" window=""
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | awk 'NR == 1' || true)
        [[ -n "$window" ]] && { kind=x11; break; }
        grep -q 'xdg_surface@[0-9]*\.ack_configure' "$log" && { kind=wayland; break; }
        sleep 0.2
    done
}

# Reads what the compositor shows of the window on the last screenshot into seen, "outer WxH at
# X,Y, ...", and for X11 the client area's place on the screen into client_x, client_y and its
# size into client_width, client_height.
# X11: the outer frame is the client area widened by _NET_FRAME_EXTENTS; weston states none, so
# there it is its frame window less the 32 px shadow that weston's frames draw transparent.
# Wayland: the extent on the screen, beside the window geometry that the client declared.
read_window() {
    if [[ "$kind" == x11 ]]; then
        local info parent left right top bottom
        read_x11_window "$window"
        left=$frame_left right=$frame_right top=$frame_top bottom=$frame_bottom
        if ! $frame_stated && [[ "$compositor" == weston ]]; then
            parent=$(xwininfo -tree -id "$window" | awk '/Parent window id/ { print $4 }')
            info=$(xwininfo -id "$parent")
            left=$((client_x - $(awk '/Absolute upper-left X/ { print $4 }' <<<"$info") - 32))
            top=$((client_y - $(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info") - 32))
            right=$(($(awk '/  Width:/ { print $2 }' <<<"$info") - 64 - left - client_width))
            bottom=$(($(awk '/  Height:/ { print $2 }' <<<"$info") - 64 - top - client_height))
        fi
        seen="outer $((client_width + left + right))x$((client_height + top + bottom)) at"
        seen+=" $((client_x - left)),$((client_y - top)),"
        seen+=" client ${client_width}x$client_height ($state)"
    else
        local extent geometry
        # mutter's background is dithered anew as windows come and go: only a clear difference
        # is the window. The black border keeps a window over the whole screen from being
        # trimmed as the background.
        extent=$(convert "$background" "$shot" -compose Difference -composite -alpha off \
            -colorspace gray -threshold 4% -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
        geometry=$( (grep -o 'set_window_geometry([0-9, ]*)' "$log" || true) | tail -1 |
            sed 's/.*(0, 0, \([0-9]*\), \([0-9]*\))/\1x\2/')
        read -r extent_width extent_height extent_x extent_y <<<"${extent//[x+]/ }"
        extent_x=$((extent_x - 1)) extent_y=$((extent_y - 1))
        if ((extent_width == 0)); then
            seen="outer none, geometry $geometry"
        else
            seen="outer ${extent_width}x$extent_height at $extent_x,$extent_y, geometry $geometry"
        fi
    fi
}

matches() { [[ "$1" == $2 ]]; } # text, pattern

# Waits up to 10 s until what the compositor shows matches a pattern of seen.
expect_window() { # what, pattern
    local attempt
    for attempt in $(seq 25); do
        shoot "$label $1"
        read_window
        matches "$seen" "$2" && break
        sleep 0.4
    done
    check "$label, $1: $seen (expected $2)" matches "$seen" "$2"
}

# The top-left corner of Command1's red face within a part of an image, as "x y", less 3 px: the
# red worn away by 3 px, so that no red text (Label9's title) remains.
red_corner() { # image, x, y, width, height of the part
    local box
    box=$(convert "$1" -crop "$4x$5+$2+$3" +repage -alpha off -fill black +opaque "#$COMMAND1_BACK" \
        -fill white -opaque "#$COMMAND1_BACK" -morphology Erode Square:3 -format '%@' info: 2>/dev/null)
    read -r _ _ box_x box_y <<<"${box//[x+]/ }"
    echo "$(($2 + box_x)) $(($3 + box_y))"
}
read -r command1_left command1_top command1_width command1_height <<<"$COMMAND1_PLACE"

# Reads the window and, for Wayland, finds its client area by Command1's face, which lies as far
# inside it as in the X11 reference: the game draws its own frame on a Wayland window.
locate_client() {
    read_window
    [[ "$kind" == wayland ]] || return 0
    local corner_x corner_y
    if ((extent_width == 0)); then
        client_x=0 client_y=0 client_width=0 client_height=0
        return
    fi
    read -r corner_x corner_y <<<"$(red_corner "$shot" $((extent_x + command1_left / t - 10)) \
        $((extent_y + command1_top / t - 10)) $((command1_width / t + 80)) $((command1_height / t + 80)))"
    client_x=$((corner_x - reference_red_x)) client_y=$((corner_y - reference_red_y))
    # As wide at the bottom as at the sides.
    client_width=$((extent_width - 2 * (client_x - extent_x)))
    client_height=$((extent_y + extent_height - client_y - (client_x - extent_x)))
}

# Colours on the last screenshot at points in twips within the client area, as RRGGBB words.
colours_at() { # x, y, ...
    local format=""
    while (($# >= 2)); do
        format+="%[hex:p{$((client_x + $1 / t)),$((client_y + $2 / t))}] "
        shift 2
    done
    convert "$shot" -format "$format" info: | awk '{ for (i = 1; i <= NF; i++) printf "%s ", substr($i, 1, 6) }'
}

# Looks again for up to 5 s until a point shows a colour.
expect_colour() { # what, x, y twips, RRGGBB
    local seen_colour attempt
    for attempt in $(seq 25); do
        shoot "$label $1"
        locate_client
        seen_colour=$(colours_at "$2" "$3")
        [[ "$seen_colour" == "$4 " ]] && break
        sleep 0.2
    done
    check "$label, $1: $seen_colour(expected $4)" test "$seen_colour" == "$4 "
}

# Every control whose design names a plain colour, 60 twips inside its top-left corner.
control_names=() control_points=() control_colours=""
for variable in $(compgen -v | grep '_BACK$'); do
    control=${variable%_BACK}
    place="${control}_PLACE"
    read -r left top _ <<<"${!place}"
    control_names+=("$control")
    control_points+=($((left + 60)) $((top + 60)))
    control_colours+="${!variable} "
done

# Every control at its design colour, and the client area, over the part that both show, as the
# X11 reference shows it.
expect_controls() { # what
    local seen_colours attempt index wrong="" width height differ
    for attempt in $(seq 25); do
        shoot "$label $1"
        locate_client
        seen_colours=$(colours_at "${control_points[@]}")
        [[ "$seen_colours" == "$control_colours" ]] && break
        sleep 0.2
    done
    if [[ "$seen_colours" != "$control_colours" ]]; then
        read -r -a seen_list <<<"$seen_colours"
        read -r -a design_list <<<"$control_colours"
        for index in "${!control_names[@]}"; do
            [[ "${seen_list[index]:-}" == "${design_list[index]}" ]] ||
                wrong+=" ${control_names[index]} ${seen_list[index]:-none}/${design_list[index]}"
        done
    fi
    local client="${client_width}x$client_height at $client_x,$client_y"
    check "$label, $1: ${#control_names[@]} controls at their design colours, client area $client${wrong:+; seen/design:$wrong} ($shot)" \
        test -z "$wrong"
    width=$((client_width < reference_width ? client_width : reference_width))
    height=$((client_height < reference_height ? client_height : reference_height))
    convert "$shot" -crop "${width}x$height+$client_x+$client_y" +repage "$out/client.png"
    convert "$reference" -crop "${width}x$height+0+0" +repage "$out/reference-part.png"
    differ=$(compare -metric AE "$out/client.png" "$out/reference-part.png" \
        "${shot%.png}-difference.png" 2>&1 || true)
    check "$label, $1: $differ of ${width}x$height pixels differ from the X11 reference" \
        test "$differ" == 0
}

# What each compositor lets a test do to a window of each kind, and why not where it cannot.
unable() { # operation: prints why the compositor cannot do it to this kind of window, if so
    case "$compositor,$kind,$1" in
    weston,wayland,*)
        echo "the headless weston has no seat: nothing can point or type, and weston has no" \
            "other way to ask a Wayland window to change"
        ;;
    weston,x11,point)
        echo "the headless weston has no seat, and XWayland without a seat crashes at XTEST's" \
            "first pointer motion: nothing can point"
        ;;
    weston,x11,minimise)
        echo "weston's window manager offers X11 windows no minimise: no button on the frame," \
            "and it ignores WM_CHANGE_STATE"
        ;;
    esac
}
# The middle of a button of the title bar the game draws on Wayland, on the screen, from the
# window's extent on the last screenshot: the buttons are squares as high as the bar but its
# bottom line, the close button rightmost, then maximise, then minimise.
title_button() { # 1 for close, 2 for maximise, 3 for minimise
    local size=$((title_bar - 1))
    echo "$((extent_x + extent_width - size * $1 + size / 2)) $((extent_y + size / 2))"
}
# An X11 window is changed by mutter's own key bindings, as a user presses them: Super+Up,
# Super+Down, Super+H, Alt+Tab, Alt+F4; a Wayland window by the pointer on its title bar's
# buttons, and brought back by Alt+Tab. weston's window manager takes the maximised state as a
# request; nothing can press its frame's close button, so the window is sent the
# WM_DELETE_WINDOW that the button sends.
compositor_does() { # maximise|restore|minimise|back|close
    case "$compositor,$kind,$1" in
    mutter,wayland,maximise | mutter,wayland,restore) click_at $(title_button 2) ;;
    mutter,wayland,minimise) click_at $(title_button 3) ;;
    mutter,wayland,close) click_at $(title_button 1) ;;
    mutter,*,back) ask keys ffe9 ff09 ;;
    mutter,x11,maximise) ask keys ffeb ff52 ;;
    mutter,x11,restore) ask keys ffeb ff54 ;;
    mutter,x11,minimise) ask keys ffeb 68 ;;
    mutter,x11,close) ask keys ffe9 ffc1 ;;
    weston,x11,maximise) wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz ;;
    weston,x11,restore) wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz ;;
    weston,x11,close) /usr/bin/python3 "$here/close-window.py" "$window" ;;
    esac
}

# The X11 window's own pixels, read through XWayland: the reference for the client area. (Where
# weston shows an X11 window, XWayland may learn only after its opening animation.)
take_reference() {
    label="$compositor, X11 reference"
    launch xcb reference
    [[ "$kind" == x11 ]] || { echo "FAIL $label: no X11 window appeared within 30 s"; exit 1; }
    reference="$out/reference.png"
    # Once Command1 shows, and the window has kept its size for half a second.
    local attempt face="" size="" last_size=""
    for attempt in $(seq 25); do
        sleep 0.5
        import -window "$window" "$reference" 2>/dev/null || continue
        read -r face size <<<"$(convert "$reference" -format \
            "%[hex:p{$(((command1_left + 60) / t)),$(((command1_top + 60) / t))}] %wx%h" info:)"
        face=${face:0:6}
        [[ "$face" == "$COMMAND1_BACK" && "$size" == "$last_size" ]] && break
        last_size=$size
    done
    check "$label: Command1's face shows: $face (expected $COMMAND1_BACK), client $size" \
        test "$face" == "$COMMAND1_BACK"
    read -r reference_width reference_height <<<"${size/x/ }"
    read -r reference_red_x reference_red_y <<<"$(red_corner "$reference" $((command1_left / t - 10)) \
        $((command1_top / t - 10)) $((command1_width / t + 20)) $((command1_height / t + 20)))"
    kill "$game"
    wait "$game" || true
    game=""
}

# Asks the compositor to change the window and to undo it: between, the window as the change
# shows it (a maximised one still with Command1 in its place); after, as at start.
there_and_back() { # change, its name, undoing, its name
    local why
    why=$(unable "$1")
    if [[ -n "$why" ]]; then
        echo "skip $label, $2 and $4: $why"
        return
    fi
    compositor_does "$1"
    case "$kind,$1" in
    x11,maximise) expect_window "$2" "outer $screen_size at 0,0, *MAXIMIZED_VERT*" ;;
    wayland,maximise) expect_window "$2" "outer $screen_size at 0,0, geometry $screen_size" ;;
    x11,minimise) expect_window "$2" "* (*HIDDEN*)" ;;
    # xdg-shell tells a client nothing of it: the window leaves the screen.
    wayland,minimise) expect_window "$2" "outer none, *" ;;
    esac
    [[ "$1" == maximise ]] && expect_colour "$2, Command1 in its place" \
        $((command1_left + 60)) $((command1_top + 60)) "$COMMAND1_BACK"
    compositor_does "$3"
    expect_window "$4" "$at_start"
    expect_colour "$4, Command1 in its place" $((command1_left + 60)) $((command1_top + 60)) "$COMMAND1_BACK"
}

# The height of the title bar the game draws on Wayland, as GNOME's frame has it on X11.
title_bar=37

# Neither compositor draws the frame of a Wayland window (no xdg-decoration): the game draws a
# title bar across the top of its outer size, with the client area, the whole of the X11
# window's, below it; for it Qt loads no OpenGL.
expect_drawn_frame() {
    local place="$((client_x - extent_x)),$((client_y - extent_y))" colours dark libraries
    check "$label: the client area ${client_width}x$client_height at $place of the window" \
        test "${client_width}x$client_height at $place" == \
        "$((form_width / t))x$((form_height / t - title_bar)) at 0,$title_bar"
    # One colour fills most of the bar; the title and the buttons' glyphs are drawn dark on it.
    convert "$shot" -crop "${extent_width}x$((title_bar - 1))+$extent_x+$extent_y" +repage \
        "$out/title-bar.png"
    colours=$(convert "$out/title-bar.png" -format %c histogram:info: | sort -rn | awk \
        -v all=$((extent_width * (title_bar - 1))) 'NR == 1 { printf "%d", 100 * $1 / all }')
    dark=$(convert "$out/title-bar.png" -colorspace gray -threshold 40% -negate -format \
        '%[fx:int(mean * w * h)]' info:)
    check "$label: a title bar, $colours% of it one colour and $dark dark pixels of title and glyphs" \
        test "$colours" -ge 80 -a "$dark" -ge 200
    libraries=$( (grep -oE 'lib(EGL_mesa|LLVM|gallium)[^ ]*' "/proc/$game/maps" || true) |
        sort -u | xargs)
    check "$label: no OpenGL library loaded${libraries:+ (loaded: $libraries)}" test -z "$libraries"
}

# A press, a drag of 40, 32 px (or back, with "-") and a release, from a point on the screen.
drag_from() { # x, y [-]
    local sign="${3:-}1"
    drag_by "$1" "$2" $((sign * 40)) $((sign * 32))
}
# A press, a drag in eight steps by dx, dy and a release, from a point on the screen.
drag_by() { # x, y, dx, dy
    local leg
    ask move "$1" "$2" && sleep 0.2 && ask press
    for leg in 1 2 3 4 5 6 7 8; do
        ask move $(($1 + $3 * leg / 8)) $(($2 + $4 * leg / 8))
        sleep 0.05
    done
    sleep 0.2
    ask release
}

# A drag on the title bar moves the window by the drag; one from the band along the window's
# bottom-right corner makes it larger by the drag. The window menu's 移動 and サイズ変更, chosen
# by their keys, do the same with the drag that follows, from inside the window: back up and to
# the left, and from the corner nearest the press, so that mutter need not keep the window on
# the screen.
move_and_resize() {
    local why
    why=$(unable point)
    if [[ -n "$why" ]]; then
        echo "skip $label, moves and resizes by the frame and its menu: $why"
        return
    fi
    local x=$((extent_x + 40)) y=$((extent_y + 32)) size=$design_size
    drag_from $((extent_x + extent_width / 3)) $((extent_y + title_bar / 2))
    expect_window "moved by its title bar" "outer $size at $x,$y, geometry $size"
    size="$((extent_width + 40))x$((extent_height + 32))"
    drag_from $((extent_x + extent_width - 2)) $((extent_y + extent_height - 2))
    expect_window "made larger by its corner" "outer $size at $x,$y, geometry $size"
    # The icon opens the menu; M is 移動, S サイズ変更.
    click_at $((extent_x + title_bar / 2)) $((extent_y + title_bar / 2)) && sleep 0.5 && ask keys 6d
    x=$((extent_x - 40)) y=$((extent_y - 32))
    drag_from $((extent_x + extent_width / 4)) $((extent_y + extent_height / 4)) -
    expect_window "moved by the window menu's 移動" "outer $size at $x,$y, geometry $size"
    click_at $((extent_x + title_bar / 2)) $((extent_y + title_bar / 2)) && sleep 0.5 && ask keys 73
    size="$((extent_width + 40))x$((extent_height + 32))" x=$((extent_x - 40)) y=$((extent_y - 32))
    drag_from $((extent_x + extent_width / 4)) $((extent_y + extent_height / 4)) -
    expect_window "made larger by the window menu's サイズ変更" "outer $size at $x,$y, geometry $size"
    # Dragged far in by its corner, the window stops at its outer size, the title bar whole.
    x=$extent_x y=$extent_y size=$design_size
    drag_by $((extent_x + extent_width - 2)) $((extent_y + extent_height - 2)) -370 -400
    expect_window "dragged in by its corner, held at its least size" "outer $size at $x,$y, geometry $size"
}

cell_centre() { local centre="PICTURE1_$1_CENTRE"; echo "${!centre}"; }
# A point, in twips within the client area, clicked on the screen.
click_twips() { click_at $((client_x + $1 / t)) $((client_y + $2 / t)); }

# One start of the game on one platform.
play() { # name, QT_QPA_PLATFORM ("" for unset), the kind of window expected
    label="$compositor, $1"
    launch "$2" "$1"
    check "$label: the window opens on ${3/x11/X11 through XWayland} (${kind:-none} within 30 s)" \
        test "$kind" == "$3"
    if [[ -z "$kind" ]]; then
        kill "$game"
        game=""
        return
    fi
    local title app_id icons why
    if [[ "$kind" == x11 ]]; then
        title=$(LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME | sed -n 's/.* = "\(.*\)"$/\1/p')
        icons=$(xprop -id "$window" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' |
            sort -n | xargs)
        check "$label: icons of $icons px (expected $POLINETTA_WINDOW_ICON_SIZES)" \
            test "$icons" == "$POLINETTA_WINDOW_ICON_SIZES"
    else
        title=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_title("\(.*\)")$/\1/p' "$log" | tail -1)
        # A Wayland client sends no icon: the desktop shows the one of the entry its id names.
        app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$log" | tail -1)
        check "$label: application id $app_id, the name of the desktop entry with the icon" \
            test "$app_id" == "$POLINETTA_APP_ID"
    fi
    check "$label: title $title" test "$title" == "$FORM1_CAPTION"

    # X11 windows stand at the design's place; a Wayland client has none: the compositor places it.
    local at_start
    if [[ "$kind" == wayland ]]; then
        at_start="outer $design_size at *, geometry $design_size"
    elif [[ "$compositor" == weston ]]; then
        # weston states no frame: the window is the design's outer size, its frame at its place.
        at_start="outer * at $design_place, client $design_size *"
    else
        at_start="outer $design_size at $design_place, client *"
    fi
    expect_window "at start" "$at_start"
    [[ "$kind" == wayland ]] && at_start="${seen/, geometry/*, geometry}"
    expect_controls "at start"
    if [[ "$kind" == wayland ]]; then
        expect_drawn_frame
    fi

    why=$(unable point)
    if [[ -z "$why" ]]; then
        click_twips $COMMAND1_CENTRE
        expect_colour "a problem set by the pointer: cell 1 given blue" $(cell_centre 1) "$SCREEN_BLUE"
        click_twips $PICTURE2_4_CENTRE
        expect_colour "cyan chosen by the pointer" $PICTURE2_9_CENTRE "$SCREEN_CYAN"
        click_twips $(cell_centre 0)
        expect_colour "cell 0 judged right and filled cyan" $(cell_centre 0) "$SCREEN_CYAN"
    else
        echo "skip $label, a problem set by the pointer: $why"
    fi

    there_and_back maximise maximised restore restored
    there_and_back minimise minimised back "back from minimised"
    [[ "$kind" == wayland ]] && move_and_resize

    why=$(unable close)
    local status=none
    if [[ -z "$why" ]]; then
        compositor_does close
        for _ in $(seq 50); do
            kill -0 "$game" 2>/dev/null || break
            sleep 0.2
        done
        if ! kill -0 "$game" 2>/dev/null; then
            status=0
            wait "$game" || status=$?
            game=""
        fi
        check "$label: closing the window ends the program with status $status (expected 0)" \
            test "$status" == 0
    else
        echo "skip $label, closing the window: $why"
    fi
    if [[ -n "$game" ]]; then
        kill "$game"
        wait "$game" || true
        game=""
    fi
    # Lines of the Wayland trace start with a time in brackets; nothing else may be printed.
    local printed
    printed=$( (grep -Ev '^\[ *[0-9]+\.[0-9]+\] ' "$log" || true) | head -3 | tr '\n' ' ')
    check "$label: printed nothing${printed:+ (printed: $printed)}" test -z "$printed"
}

take_reference
play "default platform" "" x11
play "native Wayland" wayland wayland
# An X display that refuses the connection (as with sudo, or a broken XWayland): Qt falls back to
# Wayland, where the game still draws its own frame and loads no OpenGL. Only mutter's XWayland
# asks for authorisation.
if [[ "$compositor" == mutter ]]; then
    XAUTHORITY=/dev/null play "X display refused" "" wayland
fi

if ((failures > 0)); then
    echo "$failures check(s) failed under $compositor"
    exit 1
fi
