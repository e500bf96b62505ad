# A private desktop for the Windows program, sourced by the scripts that run
# it: Xvfb and openbox on a free display, and a fresh Wine prefix, under a
# folder of their own. wine_desktop_start DIR exports DISPLAY, HOME and the
# Wine variables; wine_desktop_stop ends what it started, by its own ids.
wine_desktop_xvfb_pid="" wine_desktop_openbox_pid=""

wine_desktop_stop() {
    # The prefix's server ends its programs.
    [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
    [ -n "$wine_desktop_openbox_pid" ] && kill "$wine_desktop_openbox_pid" 2>/dev/null || true
    [ -n "$wine_desktop_xvfb_pid" ] && kill "$wine_desktop_xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}

wine_desktop_start() {
    local desk=$1 started
    rm -rf "$desk"
    mkdir -p "$desk/home"
    export HOME=$desk/home WINEPREFIX=$desk/prefix WINEDEBUG=-all WINEARCH=win64
    # No .NET or Gecko installers, no desktop menu entries for the prefix.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

    Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$desk/display" 2>"$desk/xvfb.log" &
    wine_desktop_xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$desk/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$desk/display")
    # Without a window manager every hide stalls in Wine.
    openbox --sm-disable >"$desk/openbox.log" 2>&1 &
    wine_desktop_openbox_pid=$!

    started=$(date +%s)
    mkdir -p "$WINEPREFIX"
    # A persistent server, started before any program: a program that started
    # it would hand it its output pipe, and whoever reads that pipe would wait
    # for the server to end.
    wineserver -p
    wineboot -i >"$desk/wineboot.log" 2>&1
    # This Wine finds its own fonts only in the prefix.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # A new prefix opens no document: the manual's types open in notepad.
    for ext in htm txt; do
        wine reg add "HKCR\\.$ext" /ve /d "lusaflex.$ext" /f >/dev/null
        wine reg add "HKCR\\lusaflex.$ext\\shell\\open\\command" /ve /d 'notepad.exe "%1"' /f >/dev/null
    done
    echo "wine prefix ready in $(($(date +%s) - started)) s"
}
