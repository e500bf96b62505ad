# Helpers of the end-to-end cases: the program under Wine on a virtual
# display, driven with xdotool and checked by screenshots' exact pixels.
# Expects DISPLAY, WINEPREFIX and HOME of a running test desktop (30-windows.sh).

E2E_APP=${E2E_APP:?}
E2E_SHOTS=${E2E_SHOTS:?}
PROGRAM_PID=""

fail() {
    echo "FAIL: $*" >&2
    shot "failure-${E2E_CASE:-case}"
    exit 1
}

# Seconds since the epoch, with nanoseconds.
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }

# wait_for SECONDS COMMAND...: polls every 50 ms until COMMAND succeeds.
wait_for() {
    local limit=$1
    shift
    local deadline
    deadline=$(awk -v t="$(now)" -v l="$limit" 'BEGIN { printf "%.3f", t + l }')
    until "$@"; do
        awk -v t="$(now)" -v d="$deadline" 'BEGIN { exit !(t > d) }' && return 1
        sleep 0.05
    done
}

shot() {
    mkdir -p "$E2E_SHOTS"
    import -window root "$E2E_SHOTS/$1.png" 2>/dev/null || true
    LAST_SHOT="$E2E_SHOTS/$1.png"
}

# The visible top-level X window whose name is exactly $1.
visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(visible_window "$1")" ]; }
window_gone() { [ -z "$(visible_window "$1")" ]; }

# Sets WIN_X WIN_Y WIN_W WIN_H to the absolute geometry of an X window.
geometry() {
    local info
    info=$(xwininfo -id "$1")
    WIN_X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    WIN_W=$(awk '/Width:/ { print $NF }' <<<"$info")
    WIN_H=$(awk '/Height:/ { print $NF }' <<<"$info")
}

# Client area of the main window: inside its 3-pixel dialog frame.
main_client() {
    local w
    # Wine may unmap and map a window again while it changes its state.
    wait_for 5 window_shown Lusaflex || fail "main window not shown"
    w=$(visible_window Lusaflex)
    geometry "$w"
    CX=$((WIN_X + 3))
    CY=$((WIN_Y + 3))
}

# count_colour PNG X Y W H RRGGBB: pixels of exactly that colour in the area.
count_colour() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -depth 8 txt:- |
        grep -ci "#$6\b" || true
}

# first_row PNG X Y W H RRGGBB: the first row (absolute y) holding the colour, or -1.
first_row() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -depth 8 txt:- |
        awk -v want="#$6" -v top="$3" 'BEGIN { IGNORECASE = 1; best = -1 }
            toupper($3) == toupper(want) { split($1, p, /[,:]/); y = p[2] + top;
                if (best < 0 || y < best) best = y } END { print best }'
}

# pixel PNG X Y: the colour at one point as RRGGBB.
pixel() {
    convert "$1" -crop "1x1+${2}+${3}" +repage -alpha off -depth 8 txt:- |
        awk 'NR == 2 { sub(/^#/, "", $3); print toupper(substr($3, 1, 6)) }'
}

# ink_rows PNG X Y W H: for every row of the area holding text colours (black,
# red, blue, dark green), "y first_x last_x" in absolute pixels.
ink_rows() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -depth 8 txt:- |
        awk -v left="$2" -v top="$3" 'NR > 1 && $3 ~ /^#(000000|FF0000|0000FF|008000)/ {
                split($1, p, /[,:]/); x = p[1] + left; y = p[2] + top
                if (!(y in first) || x < first[y]) first[y] = x
                if (!(y in last) || x > last[y]) last[y] = x }
            END { for (y in first) print y, first[y], last[y] }' | sort -n
}

# ink_lines: from ink_rows on stdin, one "top bottom first_x last_x" per run of
# consecutive rows (a line of text).
ink_lines() {
    awk 'NR == 1 || $1 != prev + 1 { if (NR > 1) print top, prev, l, r; top = $1; l = $2; r = $3 }
         { if ($2 < l) l = $2; if ($3 > r) r = $3; prev = $1 }
         END { if (NR) print top, prev, l, r }'
}

# blended_pixels PNG X Y W H BGX: pixels of the area that are neither black
# nor the colour of their row at column BGX: the edges of text drawn sharp
# over horizontal shade bands leave none.
blended_pixels() {
    convert "$1" -crop "$(($6 - $2 + 1))x${5}+${2}+${3}" +repage -alpha off -depth 8 txt:- |
        awk -v bg=$(($6 - $2)) -v w="$4" 'NR > 1 { split($1, p, /[,:]/); c[p[1], p[2]] = $3; if (p[2] > h) h = p[2] }
            END { n = 0; for (y = 0; y <= h; y++) for (x = 0; x < w; x++)
                      if (c[x, y] != "#000000" && c[x, y] != c[bg, y]) n++; print n }'
}

# start_sampling: starts the test's program and screenshots the screen as fast
# as it can until the main window shows (the notice is up for about a third of
# a second). Sets T_WINDOW (seconds to the window), SAMPLES, and NOTICE_NAVY:
# the most dark navy pixels (the notice's ground) a sample held within 300
# pixels across and 50 up and down of the screen's centre; that sample is
# kept as notice.png.
start_sampling() {
    local started i=0 frame n
    started=$(now)
    wine "$E2E_APP/Vorlan.exe" >/dev/null 2>&1 &
    PROGRAM_PID=$!
    mkdir -p "$E2E_SHOTS"
    until window_shown Lusaflex; do
        i=$((i + 1))
        import -window root "$E2E_SHOTS/start-$i.png" 2>/dev/null || true
        awk -v s="$started" -v t="$(now)" 'BEGIN { exit !(t - s > 20) }' && fail "no main window"
    done
    T_WINDOW=$(elapsed "$started")
    SAMPLES=$i
    NOTICE_NAVY=0
    for frame in "$E2E_SHOTS"/start-*.png; do
        [ -e "$frame" ] || continue
        n=$(count_colour "$frame" 212 334 600 100 000040)
        if [ "$n" -gt "$NOTICE_NAVY" ]; then
            NOTICE_NAVY=$n
            cp "$frame" "$E2E_SHOTS/notice.png"
        fi
        rm -f "$frame"
    done
}

# start_program [DIR]: the program of DIR (default: the test's own), until its window shows.
start_program() {
    wine "${1:-$E2E_APP}/Vorlan.exe" >/dev/null 2>&1 &
    PROGRAM_PID=$!
    wait_for 20 window_shown Lusaflex || fail "the main window did not appear"
}

program_running() { [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; }

# Ends whatever the case left running in this prefix; never fails.
cleanup() {
    stop_frames
    [ -n "${SLOWER_PID:-}" ] && kill "$SLOWER_PID" 2>/dev/null
    [ -n "${SLOWED_PID:-}" ] && kill -CONT "$SLOWED_PID" 2>/dev/null
    if program_running; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
    fi
    wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true
    wine taskkill /f /im Vorlan.exe >/dev/null 2>&1 || true
}

# set_clipboard TEXT: xclip stays behind to serve the text until another
# program takes the clipboard; it must not keep the test's output open.
set_clipboard() { printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1; }

tray_window() { visible_window "Wine System Tray"; }

# tray_click BUTTON: clicks the program's icon in Wine's tray window.
tray_click() {
    local w
    wait_for 10 eval '[ -n "$(tray_window)" ]' || fail "no tray icon"
    w=$(tray_window)
    xdotool windowraise "$w" 2>/dev/null || true
    geometry "$w"
    xdotool mousemove $((WIN_X + 9)) $((WIN_Y + 10)) sleep 0.1 click "$1"
}

# popup_at X Y: a window of the program's (a menu, a tip) whose top-left
# corner is at most 60 pixels below and 10 left or right of (X, Y); sets
# POP_X POP_Y POP_W POP_H.
popup_at() {
    local w
    for w in $(xdotool search --onlyvisible --classname '^vorlan\.exe$' 2>/dev/null); do
        geometry "$w"
        if [ "$WIN_Y" -ge "$2" ] && [ "$WIN_Y" -le $(($2 + 60)) ] &&
            [ "$WIN_X" -ge $(($1 - 10)) ] && [ "$WIN_X" -le $(($1 + 10)) ] && [ "$WIN_W" -lt 400 ]; then
            POP_X=$WIN_X POP_Y=$WIN_Y POP_W=$WIN_W POP_H=$WIN_H
            return 0
        fi
    done
    return 1
}

# pick_item X Y N: waits for the menu opened at (X, Y) and clicks its Nth item.
pick_item() {
    wait_for 5 popup_at "$1" "$2" || fail "no menu opened at $1,$2"
    # Items share the menu's height, less a 3-pixel border at each end.
    xdotool mousemove $((POP_X + 40)) $((POP_Y + 3 + (POP_H - 6) * (2 * $3 - 1) / (2 * MENU_ITEMS))) \
        sleep 0.2 click 1
}

# tray_menu ITEM_NUMBER: opens the tray menu and picks its Nth of 5 items (1 = "Show").
tray_menu() {
    tray_click 3
    MENU_ITEMS=5 pick_item $((WIN_X + 9)) $((WIN_Y + 10)) "$1"
}

# main_menu ITEM_NUMBER: the menu button's menu ("=") and its Nth of 2 items.
main_menu() {
    main_client
    xdotool mousemove $((CX + 9)) $((CY + 8)) sleep 0.1 click 1
    MENU_ITEMS=2 pick_item $((CX + 9)) $((CY + 8)) "$1"
}

# wait_for_shot NAME SECONDS TEST...: screenshots until TEST (run after each) holds.
wait_for_shot() {
    local name=$1 limit=$2
    shift 2
    local deadline
    deadline=$(awk -v t="$(now)" -v l="$limit" 'BEGIN { printf "%.3f", t + l }')
    while :; do
        shot "$name"
        "$@" && return 0
        awk -v t="$(now)" -v d="$deadline" 'BEGIN { exit !(t > d) }' && return 1
        sleep 0.1
    done
}

# The shell's part in handing the window the keyboard: Windows gives the
# foreground to a program the user just clicked in the tray, but Wine 8 asks
# the window manager for no focus, and openbox gives none on its own to a
# window without a taskbar entry. The window itself is focused, never the
# search entry: which control takes the keys is the program's business.
hand_keyboard() {
    local w
    w=$(visible_window Lusaflex)
    [ -n "$w" ] || fail "no main window to hand the keyboard to"
    xdotool windowfocus --sync "$w" 2>/dev/null || fail "the window manager refused the focus"
}

# Types a word where the keys go now, without a click, and presses Enter.
type_word() {
    xdotool type --delay 40 "$1"
    xdotool key Return
}

# Types a word into the search entry over what it holds, and presses Enter.
search_again() {
    main_client
    xdotool mousemove $((CX + 100)) $((CY + 163)) click 1 key ctrl+a
    xdotool type --delay 40 "$1"
    xdotool key Return
}

# Types a word into the search entry and presses Enter.
search() {
    main_client
    xdotool mousemove $((CX + 100)) $((CY + 163)) click 1
    sleep 0.2
    xdotool type --delay 40 "$1"
    xdotool key Return
}

# wine_pid PROGRAM.exe: the process of this prefix that runs that program
# (wine hands it to start.exe, which starts it apart).
wine_pid() {
    local p
    for p in $(pgrep -f -i "$1"); do
        tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
        tr '\0' '\n' 2>/dev/null <"/proc/$p/cmdline" | head -n 1 | grep -qiF "\\$1" || continue
        echo "$p"
        return 0
    done
    return 1
}

# start_frames: in the background, the whole screen as fast as xwd reads it,
# one file a frame in $FRAMES, until stop_frames.
start_frames() {
    FRAMES=$E2E_SHOTS/frames-${E2E_CASE:-case}
    rm -rf "$FRAMES"
    mkdir -p "$FRAMES"
    (
        i=100000
        while :; do
            i=$((i + 1))
            xwd -root -silent >"$FRAMES/$i.xwd" 2>/dev/null || true
        done
    ) &
    FRAMES_PID=$!
}

stop_frames() {
    [ -n "${FRAMES_PID:-}" ] || return 0
    kill "$FRAMES_PID" 2>/dev/null
    wait "$FRAMES_PID" 2>/dev/null
    FRAMES_PID=""
}

# area_sum IMAGE X Y W H: a checksum of the area's pixels, whatever the file's format.
area_sum() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -depth 8 rgb:- | md5sum | cut -c1-32
}

# slow_down PID SECONDS: in the background, for SECONDS, process PID is let
# run for a few milliseconds in every tenth of a second, as an application on
# a busy machine is: it takes input it is sent long after it was sent.
slow_down() {
    SLOWED_PID=$1
    (
        end=$(awk -v t="$(now)" -v l="$2" 'BEGIN { printf "%.3f", t + l }')
        while kill -STOP "$1" && awk -v t="$(now)" -v d="$end" 'BEGIN { exit !(t < d) }'; do
            sleep 0.09
            kill -CONT "$1"
            sleep 0.005
        done
        kill -CONT "$1"
    ) &
    SLOWER_PID=$!
}
