#!/usr/bin/env bash
# One end-to-end case of the Windows program under Wine: cases.sh CASE.
# Each case starts the program afresh and leaves nothing running behind it.
set -uo pipefail
E2E_CASE=${1:?case name}
if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
    echo "skipped: no test desktop (run scripts/test.d/30-windows.sh)"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$here/lib.sh"
trap cleanup EXIT

# The pane's visible slice, in client coordinates: below the title strip,
# left of the scroll bar, above the search entry.
PANE_X=2 PANE_Y=19 PANE_W=320 PANE_H=132

pane_count() { count_colour "$LAST_SHOT" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $PANE_H "$1"; }
pane_crop() { convert "$LAST_SHOT" -crop "${PANE_W}x${3}+$((CX + PANE_X))+$((CY + $2))" +repage "$1"; }
# pane_has COLOUR MIN: at least MIN pixels of that colour in the pane.
pane_has() { [ "$(pane_count "$1")" -ge "$2" ]; }
conjugation_shown() { pane_has FF0000 40 && pane_has 0000FF 40; }
# same_as REFERENCE_PNG TOP HEIGHT: the pane's rows from TOP match the reference.
same_as() {
    pane_crop "$E2E_SHOTS/now.png" "$2" "$3"
    [ "$(compare -metric AE "$1" "$E2E_SHOTS/now.png" null: 2>&1)" = 0 ]
}

# Start-up: the notice first, then the centred window with its shaded pane
# and the usage instructions, and the tray icon.
case_startup() {
    start_sampling
    echo "figure: time to window ${T_WINDOW} s"
    # The dark navy strip with its white text, on the screen itself.
    [ "$NOTICE_NAVY" -gt 2000 ] ||
        fail "the notice LUSAFLEX ATIVADO! was never seen on the screen ($SAMPLES samples)"
    window_gone "LUSAFLEX ATIVADO!" || fail "the notice is still shown"
    main_client
    instructions_shown() { pane_has 000000 300; }
    wait_for_shot startup 5 instructions_shown || fail "no instructions printed in the pane"
    local sw sh
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
    (( ${WIN_X} - (sw - WIN_W) / 2 <= 1 && (sw - WIN_W) / 2 - WIN_X <= 1 )) ||
        fail "window not centred horizontally: x=$WIN_X w=$WIN_W screen=$sw"
    (( ${WIN_Y} - (sh - WIN_H) / 2 <= 1 && (sh - WIN_H) / 2 - WIN_Y <= 1 )) ||
        fail "window not centred vertically: y=$WIN_Y h=$WIN_H screen=$sh"
    [ "$WIN_W" -eq 346 ] && [ "$WIN_H" -eq 179 ] || fail "outer size ${WIN_W}x${WIN_H}, want 346x179"
    # Shade bands down a column the instructions leave free: band k is
    # (255-2(k-1), 255-2(k-1), 255-4(k-1)), 329 twips (about 22 pixels) high.
    local row want got
    for row in "4 FFFFFF" "30 FDFDFB" "75 F9F9F3" "120 F5F5EB"; do
        set -- $row
        got=$(pixel "$LAST_SHOT" $((CX + 322)) $((CY + 16 + $1)))
        [ "$got" = "$2" ] || fail "pane row $1: colour $got, want $2"
    done
    [ -n "$(tray_window)" ] || fail "no tray icon"
}

# A typed lookup: the conjugation with its red mood and blue tense headings;
# then a click in the scroll bar's track moves the pane by LargeChange.
case_lookup_and_scroll() {
    start_program
    search fizemos
    main_client
    wait_for_shot lookup 10 conjugation_shown || fail "no conjugation with red and blue headings"
    echo "lookup: $(pane_count FF0000) red and $(pane_count 0000FF) blue heading pixels"
    pane_crop "$E2E_SHOTS/lookup-lower.png" 100 50
    pane_crop "$E2E_SHOTS/lookup-pane.png" $PANE_Y $PANE_H
    # Below the thumb, in the track: one page down, 1221 twips = 81 pixels.
    xdotool mousemove $((CX + 334)) $((CY + 120)) click 1
    wait_for_shot scrolled 5 same_as "$E2E_SHOTS/lookup-lower.png" 19 50 ||
        fail "the pane did not move up by 81 pixels"
    # Hidden with the hide button, back from the tray: pane at its top again,
    # search entry emptied.
    xdotool mousemove $((CX + 332)) $((CY + 8)) click 1
    wait_for 5 window_gone Lusaflex || fail "the hide button left the window shown"
    tray_click 1
    wait_for 5 window_shown Lusaflex || fail "the tray icon did not bring the window back"
    main_client
    wait_for_shot restored 5 same_as "$E2E_SHOTS/lookup-pane.png" $PANE_Y $PANE_H ||
        fail "the restored pane is not the lookup at its top"
    local typed
    typed=$(count_colour "$LAST_SHOT" $((CX + 4)) $((CY + 156)) 240 14 000000)
    [ "$typed" -lt 20 ] || fail "the search entry was not emptied ($typed dark pixels)"
}

# A form of two verbs: "fui" shows ser with "Também forma de: IR" in dark
# green right under the title; a click on that line shows ir (another title,
# the line naming ser), the next click ser again; a click on the title does
# nothing.
case_other_verbs() {
    start_program
    search fui
    main_client
    others_named() { conjugation_shown && pane_has 008000 20; }
    wait_for_shot other-ser 10 others_named || fail "no conjugation with the other verbs' line in dark green"
    local green title_rows
    green=$(first_row "$LAST_SHOT" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $PANE_H 008000)
    title_rows=$((green - CY - PANE_Y))
    [ "$(count_colour "$LAST_SHOT" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W "$title_rows" 000000)" -gt 30 ] ||
        fail "no black title above the green line"
    pane_crop "$E2E_SHOTS/other-ser-pane.png" $PANE_Y $PANE_H
    pane_crop "$E2E_SHOTS/other-ser-title.png" $PANE_Y "$title_rows"
    # On the title: nothing changes.
    xdotool mousemove $((CX + 120)) $((green - 10)) click 1
    sleep 0.5
    shot other-title-click
    same_as "$E2E_SHOTS/other-ser-pane.png" $PANE_Y $PANE_H || fail "a click on the title changed the pane"
    # On the line: the other verb.
    xdotool mousemove $((CX + 120)) $((green + 4)) click 1
    other_shown() { ! same_as "$E2E_SHOTS/other-ser-title.png" $PANE_Y "$title_rows" && others_named; }
    wait_for_shot other-ir 5 other_shown || fail "a click on the line did not show the other verb"
    # Again: round to the first verb, the very same pane.
    xdotool mousemove $((CX + 200)) $((green + 4)) click 1
    wait_for_shot other-ser-again 5 same_as "$E2E_SHOTS/other-ser-pane.png" $PANE_Y $PANE_H ||
        fail "a second click on the line did not bring the first verb back"
}

# The form met: "cantamos" names its places in purple right under the black
# title, above the red mood, and stands purple in the Presente's line of
# forms after three black ones; the infinitive has neither.
case_form_line() {
    start_program
    search cantamos
    main_client
    form_shown() { conjugation_shown && pane_has 800080 60; }
    wait_for_shot form-line 10 form_shown || fail "no conjugation with a purple form line"
    local purple red blue forms_top
    purple=$(first_row "$LAST_SHOT" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $PANE_H 800080)
    red=$(first_row "$LAST_SHOT" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $PANE_H FF0000)
    blue=$(first_row "$LAST_SHOT" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $PANE_H 0000FF)
    [ "$purple" -lt "$red" ] || fail "the form line (row $purple) is not above the mood (row $red)"
    [ "$(count_colour "$LAST_SHOT" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $((purple - CY - PANE_Y)) 000000)" -gt 30 ] ||
        fail "no black title above the purple line"
    # The Presente's forms: the line below its blue heading.
    forms_top=$((blue + 12))
    [ "$(count_colour "$LAST_SHOT" $((CX + PANE_X)) "$forms_top" $PANE_W 16 800080)" -gt 20 ] ||
        fail "cantamos is not purple in the Presente's line"
    [ "$(count_colour "$LAST_SHOT" $((CX + PANE_X)) "$forms_top" 60 16 000000)" -gt 20 ] &&
        [ "$(count_colour "$LAST_SHOT" $((CX + PANE_X)) "$forms_top" 60 16 800080)" -eq 0 ] ||
        fail "the Presente's line does not start with black forms"
    # The infinitive: its conjugation, no purple at all.
    search_again cantar
    no_form_line() { conjugation_shown && [ "$(pane_count 800080)" -eq 0 ]; }
    wait_for_shot form-line-infinitive 10 no_form_line || fail "the infinitive shows purple"
}

# Notepad with a line of text, its client corner at (X, Y) on the screen
# (default: clear of the tray window, its first line above our window); sets
# PAD, NOTEPAD_PID (its process), and WORD_X WORD_Y to the middle of "fizemos", the line's second word.
open_notepad() {
    printf 'Nos fizemos isso ontem\r\n' >"$HOME/frase.txt"
    wine notepad.exe "$(winepath -w "$HOME/frase.txt")" >/dev/null 2>&1 &
    wait_for 15 window_shown "frase.txt - Notepad" || fail "notepad did not open"
    NOTEPAD_PID=$(wine_pid notepad.exe) || fail "no process of notepad's"
    PAD=$(visible_window "frase.txt - Notepad")
    local x=${1:-200} y=${2:-100}
    # The move places the frame; the client lies inside it.
    xdotool windowmove "$PAD" 200 100
    sleep 0.3
    geometry "$PAD"
    xdotool windowmove "$PAD" $((200 + x - WIN_X)) $((100 + y - WIN_Y))
    at_corner() { geometry "$PAD"; [ "$WIN_X" -eq "$x" ] && [ "$WIN_Y" -eq "$y" ]; }
    wait_for 5 at_corner || fail "notepad is at $WIN_X,$WIN_Y, not at $x,$y"
    WORD_X=$((WIN_X + 55)) WORD_Y=$((WIN_Y + 32))
}

# notepad_in_front: a click on notepad's page, far below its text, as a user
# who works there. Under Wine an application takes the foreground only as it
# handles a click: keys sent before that go astray. (Wine's tray also opens
# our menu more surely from notepad than from our own window.)
notepad_in_front() {
    xdotool mousemove "$WORD_X" $((WORD_Y + 150)) click 1
    sleep 0.3
}

# capture_prompt yes|no: the tray menu's "Teclas de Atalho", answered.
capture_prompt() {
    tray_menu 4
    local title="Ativa tecla de atalho para captura de palavras"
    wait_for 5 window_shown "$title" || fail "the prompt did not open"
    window_gone Lusaflex || fail "the prompt left the main window shown"
    shot "prompt-$1"
    # Wine's box: Yes left of the middle of its bottom row, No right of it.
    geometry "$(visible_window "$title")"
    local dx=-35
    [ "$1" = no ] && dx=35
    xdotool mousemove $((WIN_X + WIN_W / 2 + dx)) $((WIN_Y + WIN_H - 20)) sleep 0.2 click 1
    wait_for 5 window_gone "$title" || fail "the prompt did not close"
}

# gesture X Y [HOLD]: CTRL + right click there, as a hand does it: CTRL held
# a moment before and after the click; the button held HOLD seconds (default:
# a click). Sets GESTURE to its time. AT_CLICK, when set, is a command run
# just before the click.
gesture() {
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool keydown ctrl
    sleep 0.2
    GESTURE=$(now)
    ${AT_CLICK:-}
    if [ -n "${3:-}" ]; then
        xdotool mousedown 3 sleep "$3" mouseup 3
    else
        xdotool click 3
    fi
    sleep 0.2
    xdotool keyup ctrl
}

# Nothing but bare page below the word: no context menu of notepad's.
no_menu_below_word() {
    [ "$(count_colour "$LAST_SHOT" "$WORD_X" $((WORD_Y + 10)) 120 150 FFFFFF)" -eq $((120 * 150)) ]
}

# expect_captured SHOT [covered]: the capture's whole way: the window up, the
# word's verb in the pane, the word on the clipboard and, unless our window
# covers the word, no context menu.
expect_captured() {
    wait_for 10 window_shown Lusaflex || fail "the capture did not bring the window up"
    echo "figure: gesture to window shown $(elapsed "$GESTURE") s"
    main_client
    # Screenshots are taken a few tenths of a second apart: the conjugation
    # appeared after the last one without it and before the first one with it.
    local lower=0 upper
    while :; do
        upper=$(elapsed "$GESTURE")
        shot "$1"
        conjugation_shown && break
        lower=$upper
        awk -v t="$upper" 'BEGIN { exit !(t > 10) }' && fail "no conjugation after the gesture"
    done
    echo "figure: gesture to conjugation on screen between ${lower} and ${upper} s"
    local copied
    copied=$(xclip -o -selection clipboard 2>/dev/null)
    [ "$copied" = "fizemos " ] || fail "clipboard holds '$copied', want 'fizemos '"
    [ "${2:-}" = covered ] || no_menu_below_word || fail "something opened below the click (a context menu?)"
}

# The capture: switched on through the tray menu's prompt, then CTRL + right
# click on a word in Wine's notepad shows that word's verb in our window.
case_capture() {
    start_program
    open_notepad
    capture_prompt yes
    set_clipboard antes
    gesture "$WORD_X" "$WORD_Y"
    expect_captured capture
    # The window the capture brought up takes the next word typed, the
    # captured one (with its blank) rubbed out first.
    pane_crop "$E2E_SHOTS/captured-fazer.png" $PANE_Y $PANE_H
    hand_keyboard
    xdotool key End
    xdotool key --repeat 8 --delay 40 BackSpace
    type_word cantar
    another_verb() { conjugation_shown && ! same_as "$E2E_SHOTS/captured-fazer.png" $PANE_Y $PANE_H; }
    wait_for_shot typed-after-capture 10 another_verb || fail "typing after the capture reached no lookup"
}

# typed_pane WORD NAME: looks WORD up by typing it, and keeps its pane as
# $E2E_SHOTS/NAME.png.
typed_pane() {
    TYPED=$E2E_SHOTS/$2.png
    main_client
    shot "$2-screen"
    pane_crop "$TYPED" $PANE_Y $PANE_H
    search_again "$1"
    changed() { conjugation_shown && ! same_as "$TYPED" $PANE_Y $PANE_H; }
    wait_for_shot "$2-screen" 10 changed || fail "no conjugation of $1"
    # The lookup paints the pane in one go; one more look makes sure.
    sleep 0.3
    shot "$2-screen"
    pane_crop "$TYPED" $PANE_Y $PANE_H
}

# notepad, in front, slowed down as the capture's input reaches it (it runs
# a few milliseconds in every tenth of a second, for a few tenths of a
# second), as on a busy machine: the window waits for notepad's copy, the
# keys stay notepad's, and the pane shows the word's verb as a typed lookup
# shows it, whether the capture brings the window back from the tray or finds
# it on the screen.
case_capture_slowed() {
    start_program
    open_notepad
    typed_pane fizemos typed-fazer
    typed_pane cantar typed-cantar
    notepad_in_front
    capture_prompt yes
    local slow
    for slow in 0.3 0.6; do
        set_clipboard antes
        notepad_in_front
        AT_CLICK="slow_down $NOTEPAD_PID $slow" gesture "$WORD_X" "$WORD_Y"
        wait_for 10 window_shown Lusaflex || fail "slowed $slow s: the capture did not bring the window up"
        main_client
        wait_for_shot "slowed-$slow" 10 same_as "$E2E_SHOTS/typed-fazer.png" $PANE_Y $PANE_H ||
            fail "slowed $slow s: the pane does not show the captured word's verb"
        echo "figure: slowed $slow s: gesture to the verb on screen within $(elapsed "$GESTURE") s"
        wait "$SLOWER_PID"
        local copied
        copied=$(xclip -o -selection clipboard 2>/dev/null)
        [ "$copied" = "fizemos " ] || fail "slowed $slow s: the clipboard holds '$copied', want 'fizemos '"
        # The next capture finds the window on the screen, another verb in it.
        hand_keyboard
        typed_pane cantar typed-cantar
    done
}

# A capture made while the window waits in the tray: from the gesture until
# well after the window is back the screen is read as fast as it can be, and
# every frame that shows the window shows the captured word's verb already:
# never the previous verb, a black pane, or a window half painted.
case_capture_from_tray() {
    start_program
    open_notepad
    typed_pane fizemos typed-fazer
    local strip pane_new pane_old
    # The title strip: the client's rows above the pane.
    strip=$(area_sum "$LAST_SHOT" "$CX" "$CY" 340 $PANE_Y)
    pane_new=$(area_sum "$LAST_SHOT" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $PANE_H)
    typed_pane cantar typed-cantar
    pane_old=$(area_sum "$LAST_SHOT" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $PANE_H)
    [ "$pane_old" != "$pane_new" ] || fail "cantar and fizemos show the same pane"
    notepad_in_front
    capture_prompt yes
    set_clipboard antes
    notepad_in_front
    start_frames
    gesture "$WORD_X" "$WORD_Y"
    wait_for 10 window_shown Lusaflex || fail "the capture did not bring the window up"
    main_client
    local outer="$WIN_X $WIN_Y $WIN_W $WIN_H" outer_area=$((WIN_W * WIN_H))
    wait_for_shot from-tray 10 same_as "$E2E_SHOTS/typed-fazer.png" $PANE_Y $PANE_H ||
        fail "the pane does not show the captured word's verb"
    sleep 1.5
    stop_frames
    local frame frames=0 away=0 unpainted=0 right=0 wrong=0 shown="" what fault=""
    for frame in "$FRAMES"/*.xwd; do
        # A frame cut short when the sampler was stopped.
        convert "$frame" -format %w info: >/dev/null 2>&1 || continue
        frames=$((frames + 1))
        local s p ours=""
        s=$(area_sum "$frame" "$CX" "$CY" 340 $PANE_Y)
        p=$(area_sum "$frame" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $PANE_H)
        [ "$s" = "$strip" ] && ours=yes
        if [ -n "$ours" ] && [ "$p" = "$pane_new" ]; then
            right=$((right + 1))
            shown=yes
            rm -f "$frame"
            continue
        fi
        if [ "$p" = "$pane_old" ]; then
            what="the previous verb's conjugation"
        elif [ -z "$shown" ] && [ "$(count_colour "$frame" $outer 000000)" -gt $((outer_area * 9 / 10)) ]; then
            # The whole window black, its frame too, before any frame of it
            # painted: a window that comes back gets a new frame of openbox's
            # and a fresh, black surface of Wine's, which the screen may show
            # before the program's first picture, whatever it paints first
            # (painting all of it before the activation, or showing it with
            # an empty region until painted, changed nothing).
            unpainted=$((unpainted + 1))
            rm -f "$frame"
            continue
        elif [ "$(count_colour "$frame" $((CX + PANE_X)) $((CY + PANE_Y)) $PANE_W $PANE_H 000000)" -gt \
            $((PANE_W * PANE_H * 9 / 10)) ]; then
            what="a black pane"
        elif [ -n "$ours$shown" ] || [ "$p" = "$pane_new" ]; then
            what="a window not wholly painted"
        else
            away=$((away + 1))  # not on the screen yet, or mapped and not yet drawn
            rm -f "$frame"
            continue
        fi
        wrong=$((wrong + 1))
        if [ -z "$fault" ]; then
            fault="$what in frame $frames"
            convert "$frame" "$E2E_SHOTS/stale-frame.png"
        fi
        rm -f "$frame"
    done
    rm -rf "$FRAMES"
    echo "figure: $frames frames: $away before the window, $unpainted of it all black before its" \
        "first paint, $right right, $wrong wrong${fault:+ (first: $fault)}"
    [ -n "$shown" ] || fail "no frame showed the captured word's verb ($frames frames)"
    [ -z "$fault" ] || fail "$fault (of $frames; see stale-frame.png)"
    local copied
    copied=$(xclip -o -selection clipboard 2>/dev/null)
    [ "$copied" = "fizemos " ] || fail "clipboard holds '$copied', want 'fizemos '"
}

# The word lies where the hidden window comes back: the click and the keys
# must still reach notepad, not our window shown over it.
case_capture_under_window() {
    start_program
    main_client
    # A spot in the pane of the window's home place.
    local home_x=$((CX + 160)) home_y=$((CY + 90))
    open_notepad $((home_x - 55)) $((home_y - 32))
    capture_prompt yes
    set_clipboard antes
    gesture "$WORD_X" "$WORD_Y"
    expect_captured capture-under covered
    main_client
    [ "$CX" -le "$WORD_X" ] && [ "$WORD_X" -le $((CX + 340)) ] &&
        [ "$CY" -le "$WORD_Y" ] && [ "$WORD_Y" -le $((CY + 173)) ] ||
        fail "the window came back at $CX,$CY, not over the word"
}

# A capture that fails (another program keeps the clipboard) switches the
# gesture off, and leaves notepad neither the press nor its release: no
# context menu opens, whether the button comes up before the capture has
# given up or after. The next CTRL + right click is notepad's own.
case_capture_failure() {
    start_program
    open_notepad
    local held=$HOME/held hold holder
    for hold in "" 0.8; do
        capture_prompt yes
        rm -f "$held"
        E2E_HELD=$(winepath -w "$held") wine "$E2E_CLIPBOARD_HOLDER" 2 >/dev/null 2>&1 &
        holder=$!
        wait_for 10 test -e "$held" || fail "the clipboard holder did not take the clipboard"
        gesture "$WORD_X" "$WORD_Y" $hold
        sleep 0.5
        shot "failed-capture${hold:+-held}"
        no_menu_below_word || fail "a context menu opened after the failed capture (button held ${hold:-0} s)"
        window_gone Lusaflex || fail "the failed capture brought the window up"
        wait "$holder"
    done
    gesture "$WORD_X" "$WORD_Y"
    menu_opened() { ! no_menu_below_word; }
    wait_for_shot after-failure 5 menu_opened || fail "the gesture was still caught after the failure"
    window_gone Lusaflex || fail "the gesture still brought the window up after the failure"
}

# "Não" in the prompt switches the gesture off: a CTRL + right click is
# notepad's again (its context menu), and nothing is copied or looked up.
case_hook_switched_off() {
    start_program
    open_notepad
    capture_prompt yes
    capture_prompt no
    window_gone Lusaflex || fail "answering No brought the window back"
    set_clipboard antes
    gesture "$WORD_X" "$WORD_Y"
    menu_opened() { ! no_menu_below_word; }
    wait_for_shot switched-off 5 menu_opened || fail "the gesture was still caught after No"
    window_gone Lusaflex || fail "the gesture brought the window up after No"
    local copied
    copied=$(xclip -o -selection clipboard 2>/dev/null)
    [ "$copied" = antes ] || fail "the clipboard holds '$copied' after the gesture, want 'antes'"
}

# A second start ends at once and leaves the first one alone.
case_second_instance() {
    start_program
    local t0 rc
    t0=$(now)
    timeout 20 wine "$E2E_APP/Vorlan.exe" >/dev/null 2>&1
    rc=$?
    echo "figure: second start ended after $(elapsed "$t0") s"
    [ "$rc" -eq 0 ] || fail "the second start ended with $rc"
    program_running || fail "the first instance ended"
    [ "$(xdotool search --onlyvisible --name '^Lusaflex$' | wc -l)" -eq 1 ] || fail "two main windows"
}

# "Encerra" in the tray menu removes the icon and ends the program.
case_encerra() {
    start_program
    tray_menu 5
    local i
    for i in $(seq 100); do program_running || break; sleep 0.1; done
    program_running && fail "the program is still running after Encerra"
    wait "$PROGRAM_PID" 2>/dev/null
    wait_for 5 eval '[ -z "$(tray_window)" ]' || fail "the tray icon is still there"
}

# A close from outside (taskkill's WM_CLOSE) ends it the same way.
case_close_from_outside() {
    start_program
    wine taskkill /im Vorlan.exe >/dev/null 2>&1
    local i
    for i in $(seq 100); do program_running || break; sleep 0.1; done
    program_running && fail "the program ignored the close"
    wait_for 5 eval '[ -z "$(tray_window)" ]' || fail "the tray icon is still there"
}

# The menu button: the desktop shortcut, and the manual through start.exe.
case_menu_commands() {
    start_program
    rm -f "$HOME/Lusaflex.lnk"
    main_menu 2
    wait_for 10 test -s "$HOME/Lusaflex.lnk" || fail "no Lusaflex.lnk on the desktop"
    grep -aq 'Vorlan.exe' "$HOME/Lusaflex.lnk" || fail "the shortcut does not name Vorlan.exe"
    main_menu 1
    wait_for 15 window_shown "lsfhelp.htm - Notepad" || fail "the manual was not opened"
}

# The packaged program with the shipped dictionary: a conjugated form finds its verb.
case_packaged() {
    [ -s "${E2E_PACKAGE:-}/pldef" ] || fail "no package with a dictionary at '${E2E_PACKAGE:-}'"
    start_program "$E2E_PACKAGE"
    search fizemos
    main_client
    wait_for_shot packaged 10 conjugation_shown || fail "fizemos: no conjugation with its headings"
}

search_red() { count_colour "$LAST_SHOT" $((CX + 253)) $((CY + 153)) 87 19 FF0000; }
search_red_at_least() { [ "$(search_red)" -ge "$1" ]; }
search_red_none() { [ "$(search_red)" -eq 0 ]; }

# The title strip drags the whole window, whichever button presses it; the
# buttons' captions turn red under the pointer; the strip has its tip.
case_drag_and_hover() {
    start_program
    main_client
    local x0=$WIN_X y0=$WIN_Y
    xdotool mousemove $((CX + 150)) $((CY + 8)) sleep 0.2 mousedown 1
    local step
    for step in 1 2 3 4 5; do
        xdotool mousemove $((CX + 150 - 20 * step)) $((CY + 8 + 30 * step)) sleep 0.1
    done
    xdotool mouseup 1
    moved_by() { main_client; [ $((WIN_X - x0)) -eq "$1" ] && [ $((WIN_Y - y0)) -eq "$2" ]; }
    wait_for 5 moved_by -100 150 ||
        fail "the window moved by $((WIN_X - x0)),$((WIN_Y - y0)), want -100,150"
    # The title strip's tip: a small window of ours just below the pointer.
    # A tip waits for the pointer to rest; a busy machine may miss a rest, so
    # the pointer comes to rest a few times.
    local rest tip=""
    for rest in 1 2 3 4; do
        xdotool mousemove $((CX + 160 + rest)) $((CY + 8))
        wait_for 3 popup_at $((CX + 160 + rest)) $((CY + 8)) && tip=shown && break
    done
    [ -n "$tip" ] || fail "no tip under the title strip"
    shot tip
    [ "$(count_colour "$LAST_SHOT" "$POP_X" "$POP_Y" "$POP_W" "$POP_H" 000000)" -gt 30 ] ||
        fail "the tip shows no text"
    xdotool mousemove $((CX + 290)) $((CY + 163))
    wait_for_shot hover 5 search_red_at_least 20 || fail "Pesquisa did not turn red under the pointer"
    xdotool mousemove $((CX + 150)) $((CY + 80))
    wait_for_shot unhover 5 search_red_none || fail "Pesquisa stayed red after the pointer left for the pane"
}

# The search entry has the keys whenever the window is activated: after
# start-up, after the tray icon and after the tray menu's "Show", a word
# typed without a click in the entry is looked up.
case_typing_at_once() {
    start_program
    main_client
    hand_keyboard
    type_word fizemos
    wait_for_shot typed-startup 10 conjugation_shown || fail "typing after start-up reached no lookup"
    pane_crop "$E2E_SHOTS/typed-fazer.png" $PANE_Y $PANE_H
    xdotool mousemove $((CX + 332)) $((CY + 8)) click 1
    wait_for 5 window_gone Lusaflex || fail "the hide button left the window shown"
    tray_click 1
    wait_for 5 window_shown Lusaflex || fail "the tray icon did not bring the window back"
    main_client
    hand_keyboard
    type_word cantar
    another_verb() { conjugation_shown && ! same_as "$E2E_SHOTS/typed-fazer.png" $PANE_Y $PANE_H; }
    wait_for_shot typed-tray 10 another_verb || fail "typing after the tray icon reached no lookup"
    xdotool mousemove $((CX + 332)) $((CY + 8)) click 1
    wait_for 5 window_gone Lusaflex || fail "the hide button left the window shown"
    tray_menu 1
    wait_for 5 window_shown Lusaflex || fail "Show did not bring the window back"
    main_client
    hand_keyboard
    # The same form again: the same pane, its form line included.
    type_word fizemos
    wait_for_shot typed-show 10 same_as "$E2E_SHOTS/typed-fazer.png" $PANE_Y $PANE_H ||
        fail "typing after Show reached no lookup of fizemos"
}

# The scroll bar's thumb: the pane follows it while it is dragged and stays
# where the drag ended; a press on the thumb that does not move it moves
# nothing; after a drag the keys are the search entry's again.
case_thumb_drag() {
    start_program
    search fizemos
    main_client
    wait_for_shot thumb-lookup 10 conjugation_shown || fail "no conjugation to scroll"
    pane_crop "$E2E_SHOTS/thumb-top.png" $PANE_Y $PANE_H
    # While the value is 1 the thumb sits just under the upper arrow.
    local tx=$((CX + 334)) ty=$((CY + 42))
    drag_thumb() {
        local step
        xdotool mousemove $tx "$1" sleep 0.2 mousedown 1
        for step in 1 2 3 4; do xdotool mousemove $tx $(($1 + 5 * step)) sleep 0.1; done
    }
    drag_thumb $ty
    moved() { ! same_as "$E2E_SHOTS/thumb-top.png" $PANE_Y $PANE_H; }
    if ! wait_for_shot thumb-dragging 5 moved; then
        xdotool mouseup 1
        fail "the pane did not follow the thumb before its release"
    fi
    xdotool mouseup 1
    sleep 0.5
    shot thumb-released
    moved || fail "the pane went back home at the thumb's release"
    pane_crop "$E2E_SHOTS/thumb-dragged.png" $PANE_Y $PANE_H
    xdotool mousemove $tx $((ty + 20)) sleep 0.2 mousedown 1 sleep 0.3 mouseup 1
    sleep 0.5
    shot thumb-pressed
    same_as "$E2E_SHOTS/thumb-dragged.png" $PANE_Y $PANE_H ||
        fail "a press on the thumb without a move moved the pane"
    drag_thumb $((ty + 20))
    xdotool mouseup 1
    further() { ! same_as "$E2E_SHOTS/thumb-dragged.png" $PANE_Y $PANE_H; }
    wait_for_shot thumb-further 5 further || fail "the second drag did not move the pane"
    # "fizemos" is still in the entry, the caret after it.
    xdotool key --repeat 7 --delay 40 BackSpace
    type_word cantar
    cantar_at_top() { conjugation_shown && ! same_as "$E2E_SHOTS/thumb-top.png" $PANE_Y $PANE_H &&
        ! same_as "$E2E_SHOTS/thumb-dragged.png" $PANE_Y $PANE_H; }
    wait_for_shot thumb-typed 10 cantar_at_top || fail "the keys stayed with the scroll bar after a drag"
}

# set_dpi DPI: the prefix's display scaling, read by a program when it starts.
set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
        fail "could not set LogPixels"
}

# px N: N pixels at 96 DPI, at the DPI of the run.
px() { echo $((($1 * DPI + 48) / 96)); }

# measure_at DPI: the program started at that display scaling, its notice,
# window, shades and title caption, then a lookup. Sets M_NAVY, M_CLIENT
# ("width height"), M_CAPTION and M_PANE (lines of ink, "top bottom first_x
# last_x" from the client's corner).
measure_at() {
    DPI=$1
    set_dpi "$DPI"
    start_sampling
    M_NAVY=$NOTICE_NAVY
    main_client
    # Wine's dialog frame stays 3 pixels at any DPI.
    M_CLIENT="$((WIN_W - 6)) $((WIN_H - 6))"
    local pane_x=$((CX + $(px 2))) pane_y=$((CY + $(px 19))) pane_w=$(px 320) pane_h=$(px 132)
    pane_ink() { count_colour "$LAST_SHOT" $pane_x $pane_y $pane_w $pane_h "$1"; }
    instructions() { [ "$(pane_ink 000000)" -ge 300 ]; }
    wait_for_shot "scaled-$DPI" 5 instructions || fail "$DPI DPI: no instructions in the pane"
    # The shade's bands at the same places in twips, in the same colours.
    local row got
    for row in "4 FFFFFF" "30 FDFDFB" "75 F9F9F3" "120 F5F5EB"; do
        set -- $row
        got=$(pixel "$LAST_SHOT" $((CX + $(px 322))) $((CY + $(px $((16 + $1))))))
        [ "$got" = "$2" ] || fail "$DPI DPI: pane row $1 (at 96 DPI): colour $got, want $2"
    done
    # The title strip's caption, drawn at this DPI rather than stretched:
    # every pixel is black or its band's colour, none in between.
    local strip="$((CX + $(px 21))) $((CY + 1)) $(px 280) $(($(px 17) - 2))"
    local blended
    blended=$(blended_pixels "$LAST_SHOT" $strip $((CX + $(px 322))))
    [ "$blended" -eq 0 ] || fail "$DPI DPI: $blended blended pixels in the title strip's caption"
    M_CAPTION=$(ink_rows "$LAST_SHOT" $strip | ink_lines | awk -v x="$CX" -v y="$CY" '{ print $1 - y, $2 - y, $3 - x, $4 - x }')
    [ -n "$M_CAPTION" ] || fail "$DPI DPI: no caption in the title strip"
    xdotool mousemove $((CX + $(px 100))) $((CY + $(px 163))) click 1
    sleep 0.2
    xdotool type --delay 40 fizemos
    xdotool key Return
    conjugation() { [ "$(pane_ink FF0000)" -ge 40 ] && [ "$(pane_ink 0000FF)" -ge 40 ]; }
    wait_for_shot "scaled-lookup-$DPI" 10 conjugation || fail "$DPI DPI: no conjugation"
    M_PANE=$(ink_rows "$LAST_SHOT" $pane_x $pane_y $pane_w $pane_h | ink_lines |
        awk -v x="$CX" -v y="$CY" -v h=$((pane_y + pane_h - 2)) '$2 < h { print $1 - y, $2 - y, $3 - x, $4 - x }')
    echo "figure: $DPI DPI: client ${M_CLIENT/ /x}, notice $M_NAVY navy pixels," \
        "caption $(awk '{ print $2 - $1 + 1 "x" $4 - $3 + 1 }' <<<"$M_CAPTION") px," \
        "$(wc -l <<<"$M_PANE") pane lines, first $(head -n 1 <<<"$M_PANE" | awk '{ print $2 - $1 + 1 }') px high"
    cleanup
}

# within A B RATIO SLACK: A is B times RATIO, give or take SLACK pixels.
within() { awk -v a="$1" -v b="$2" -v r="$3" -v s="$4" 'BEGIN { d = a - b * r; exit !(d <= s && -d <= s) }'; }

# The prefix's display scaling (LogPixels), restored afterwards: at 144 and
# 192 DPI the notice, the window, its fonts and the pane's text are 1.5 and 2
# times their size at 96 DPI, drawn sharp at that size; the pane keeps its
# colours and its lines.
case_display_scaling() {
    SAVED_DPI=$(wine reg query 'HKCU\Control Panel\Desktop' /v LogPixels 2>/dev/null | tr -d '\r' |
        awk '/LogPixels/ { print $3 }')
    restore_dpi() {
        if [ -n "$SAVED_DPI" ]; then
            set_dpi $((SAVED_DPI))
        else
            wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
        fi
    }
    trap 'restore_dpi; cleanup' EXIT
    measure_at 96
    local base_navy=$M_NAVY base_client=$M_CLIENT base_caption=$M_CAPTION base_pane=$M_PANE
    local dpi ratio
    for dpi in 144 192; do
        measure_at $dpi
        ratio=$(awk -v d=$dpi 'BEGIN { print d / 96 }')
        set -- $base_client $M_CLIENT
        within "$3" "$1" "$ratio" 1 && within "$4" "$2" "$ratio" 1 ||
            fail "$dpi DPI: client ${3}x$4, want $ratio times ${1}x$2"
        awk -v a="$M_NAVY" -v b="$base_navy" -v r="$ratio" 'BEGIN { q = a / (b * r * r); exit !(q > 0.8 && q < 1.25) }' ||
            fail "$dpi DPI: the notice has $M_NAVY navy pixels, want about $ratio squared times $base_navy"
        set -- $base_caption $M_CAPTION
        within $(($6 - $5)) $(($2 - $1)) "$ratio" 2 && within $(($8 - $7)) $(($4 - $3)) "$ratio" $((($4 - $3) / 7 + 2)) ||
            fail "$dpi DPI: caption $M_CAPTION, want $ratio times $base_caption"
        # The same lines, each where and as wide as the scale makes it: a
        # small font's hinted glyphs and line height are a few per cent off, a
        # line wrapped elsewhere is a word off.
        [ "$(wc -l <<<"$M_PANE")" -eq "$(wc -l <<<"$base_pane")" ] ||
            fail "$dpi DPI: $(wc -l <<<"$M_PANE") lines in the pane, $(wc -l <<<"$base_pane") at 96 DPI"
        local line
        while read -r line; do
            set -- $line
            within "$5" "$1" "$ratio" $(($1 / 30 + 3)) && within $(($8 - $7)) $(($4 - $3)) "$ratio" $((($4 - $3) / 8 + 3)) ||
                fail "$dpi DPI: pane line '$5 $6 $7 $8', want $ratio times '$1 $2 $3 $4'"
        done < <(paste -d ' ' <(echo "$base_pane") <(echo "$M_PANE"))
    done
}

# reg_values FILE: every value of the machine's and the user's software as
# "key<TAB>value" lines, sorted; Wine's own state left out.
reg_values() {
    local hive
    : >"$1"
    for hive in 'HKLM\Software' 'HKCU\Software'; do
        wine reg export "$hive" "$1.reg" /y >/dev/null 2>&1 || fail "reg export $hive failed"
        iconv -f utf-16 -t utf-8 "$1.reg" | tr -d '\r' |
            awk '/^\[/ { key = $0; next } /=/ && key !~ /^\[HKEY_CURRENT_USER\\Software\\Wine/ { print key "\t" $0 }' >>"$1"
    done
    rm -f "$1.reg"
    sort -o "$1" "$1"
}

# arp_entries: "version|publisher" of each Lusaflex entry of Apps (machine's or user's).
arp_entries() {
    local hive
    for hive in HKLM HKCU; do
        wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null | tr -d '\r'
    done | awk -F '    ' '/^HKEY/ { if (name == "Lusaflex") print version "|" publisher; name = version = publisher = "" }
        $2 == "DisplayName" { name = $4 } $2 == "DisplayVersion" { version = $4 } $2 == "Publisher" { publisher = $4 }
        END { if (name == "Lusaflex") print version "|" publisher }'
}

# msi_run ACTION PACKAGE [PROPERTIES...]: msiexec silently (/i or /x), timed.
msi_run() {
    local t0 rc
    t0=$(now)
    timeout 120 wine msiexec "$1" "$(winepath -w "$2")" /qn "${@:3}" >/dev/null 2>&1
    rc=$?
    MSI_TIME=$(elapsed "$t0")
    [ "$rc" -eq 0 ] || fail "msiexec $1 $(basename "$2") ended with $rc"
}

# expect_installed DIR: the package's every file in DIR, one Start-menu
# shortcut to its Vorlan.exe, one entry in Apps with the version and publisher.
expect_installed() {
    local file shortcuts
    for file in "$E2E_PACKAGE"/*; do
        cmp -s "$file" "$1/$(basename "$file")" || fail "$1: $(basename "$file") missing or not the packaged one"
    done
    [ "$(ls "$1" | wc -l)" -eq "$(ls "$E2E_PACKAGE" | wc -l)" ] || fail "$1 holds files the package does not"
    shortcuts=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Lusaflex.lnk')
    [ "$(grep -c . <<<"$shortcuts")" -eq 1 ] || fail "Start-menu shortcuts: '$shortcuts'"
    grep -aq 'Vorlan.exe' "$shortcuts" || fail "the Start-menu shortcut does not name Vorlan.exe"
    [ "$(arp_entries)" = "$VERSION|Equipe Lusaflex" ] || fail "Apps entries '$(arp_entries)', want one of $VERSION"
}

# expect_nothing_left: no file, shortcut, entry or registry value the
# packages made since the marker.
expect_nothing_left() {
    local left
    left=$(find "$WINEPREFIX/drive_c" -newer "$MARKER" -type f)
    [ -z "$left" ] || fail "left behind: $left"
    [ -z "$(find "$WINEPREFIX/drive_c" -iname '*lusaflex*')" ] || fail "left behind: $(find "$WINEPREFIX/drive_c" -iname '*lusaflex*')"
    [ -z "$(arp_entries)" ] || fail "Apps still lists $(arp_entries)"
    reg_values "$E2E_SHOTS/registry-after"
    left=$(comm -13 "$E2E_SHOTS/registry-before" "$E2E_SHOTS/registry-after")
    [ -z "$left" ] || fail "registry values left behind: $left"
}

# The installers under Wine: an older package, then the current one over it
# (one copy left), the installed program at work, a silent uninstall that
# leaves nothing behind; then the same for the per-user package.
case_installer() {
    [ -s "${E2E_MSI:-}" ] && [ -s "${E2E_MSI_USER:-}" ] || fail "no installers at '${E2E_MSI:-}'"
    VERSION=$(msiinfo export "$E2E_MSI" Property | awk '$1 == "ProductVersion" { print $2 }' | tr -d '\r')
    MARKER=$E2E_SHOTS/marker
    mkdir -p "$E2E_SHOTS"
    rm -f "$HOME/Lusaflex.lnk"
    touch "$MARKER"
    sleep 1
    reg_values "$E2E_SHOTS/registry-before"
    local older=$E2E_SHOTS/Lusaflex-older.msi ploutros=no
    [ -s "$E2E_PACKAGE/ploutros" ] && ploutros=yes
    (cd "$E2E_PACKAGE" && wixl -a x64 -D Version=0.9.0 -D SourceDir=. -D Ploutros=$ploutros \
        -D Scope=perMachine -o "$older" "$E2E_WXS") || fail "wixl could not build the older package"
    msi_run /i "$older"
    [ "$(arp_entries)" = "0.9.0|Equipe Lusaflex" ] || fail "after the older package: '$(arp_entries)'"
    msi_run /i "$E2E_MSI"
    echo "figure: install over 0.9.0 took $MSI_TIME s ($(stat -c %s "$E2E_MSI") bytes of package)"
    local dir="$WINEPREFIX/drive_c/Program Files/Lusaflex"
    expect_installed "$dir"
    [ ! -e "$WINEPREFIX/drive_c/Program Files (x86)/Lusaflex" ] || fail "a 32-bit copy was installed"
    local icon
    icon=$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' |
        awk -F '    ' '$2 == "ProductIcon" { print $4 }')
    [ -s "$(winepath -u "$icon" 2>/dev/null)" ] || fail "no icon for the Apps entry ('$icon')"

    # The installed program: a lookup, its manual beside it, the desktop
    # shortcut to its own folder, and a second start that ends at once.
    start_program "$dir"
    search fizemos
    main_client
    wait_for_shot installed 10 conjugation_shown || fail "the installed program looked nothing up"
    main_menu 1
    wait_for 15 window_shown "lsfhelp.htm - Notepad" || fail "the installed program's manual did not open"
    wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true
    main_menu 2
    wait_for 10 test -s "$HOME/Lusaflex.lnk" || fail "no desktop shortcut from the installed program"
    grep -aq 'Program Files' "$HOME/Lusaflex.lnk" || fail "the desktop shortcut does not lead to Program Files"
    rm -f "$HOME/Lusaflex.lnk"
    timeout 20 wine "$dir/Vorlan.exe" >/dev/null 2>&1 || fail "the second start of the installed program failed"
    program_running || fail "the second start ended the first"
    cleanup

    msi_run /x "$E2E_MSI"
    echo "figure: uninstall after a run took $MSI_TIME s"
    expect_nothing_left

    msi_run /i "$E2E_MSI_USER"
    echo "figure: per-user install took $MSI_TIME s"
    expect_installed "$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")/Programs/Lusaflex"
    msi_run /x "$E2E_MSI_USER"
    echo "figure: per-user uninstall took $MSI_TIME s"
    expect_nothing_left
}

"case_$E2E_CASE"
