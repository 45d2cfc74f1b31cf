# shellcheck shell=bash
# X session of one monkey run (sourced by run-one.sh): a private Xvfb display, the window manager
# MONKEY_WM (openbox when unset) on it with a configuration that can start no program, and the
# account the programs run under. Uses RUN_UID and RUN_GID (unset: the current account),
# SCREEN_W and SCREEN_H.

# Replaces the (sub)shell by a command run as the run's account: an unprivileged one when the
# monkey runs as root, so that no random click (a file dialog's delete, a serial port) can touch
# what belongs to the system.
exec_as_run_user() {
    if [[ -n ${RUN_UID:-} ]]; then
        exec setpriv --reuid="$RUN_UID" --regid="${RUN_GID:?}" --clear-groups -- "$@"
    else
        exec "$@"
    fi
}

# Openbox's own settings with every Execute action and the desktop menu taken out: the monkey's
# keys and clicks may reach the window manager, which must then start nothing.
write_openbox_config() {
    local dir=$1
    mkdir -p "$dir"
    awk '
        skipping { if (index($0, "</action>")) skipping = 0; next }
        /<action name="Execute">/ {
            if (!index($0, "</action>")) skipping = 1
            next
        }
        /<menu>root-menu<\/menu>/ { next }
        { print }
    ' /etc/xdg/openbox/rc.xml >"$dir/rc.xml"
    printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
        '<openbox_menu xmlns="http://openbox.org/3.4/menu">' \
        '<menu id="root-menu" label="Openbox"></menu>' '</openbox_menu>' >"$dir/menu.xml"
}

# IceWM's own settings with no program to start from a key, a menu or the toolbar.
write_icewm_config() {
    local dir=$1 file
    mkdir -p "$dir"
    for file in keys menu programs toolbar; do
        : >"$dir/$file"
    done
    printf '%s=""\n' TerminalCommand LogoutCommand ShutdownCommand RebootCommand \
        >"$dir/preferences"
}

# Fluxbox's own keys with every Exec and Exit binding taken out, an empty desktop menu, and no
# wallpaper: its style sets one through fbsetbg, which finds no program to set it with and opens
# two xmessage windows of its own instead.
write_fluxbox_config() {
    local dir=$1
    mkdir -p "$dir"
    grep -v -e ':Exec' -e ':Exit' /etc/X11/fluxbox/keys >"$dir/keys"
    : >"$dir/menu"
    echo "background: none" >"$dir/overlay"
}

# jwm's own settings with no program to start: the tray's swallowed clock (xclock, started with
# jwm), the clock's click, and the desktop menu with its programs and its Exit.
write_jwm_config() {
    local home=$1
    awk '
        /<RootMenu/ { skipping = 1 }
        skipping { if (index($0, "</RootMenu>")) skipping = 0; next }
        /<Swallow/ || /exec:/ { next }
        { print }
    ' /etc/jwm/system.jwmrc >"$home/.jwmrc"
}

# Writes the window manager's settings into the run's home.
write_window_manager_config() {
    local home=$1
    case ${MONKEY_WM:-openbox} in
        openbox) write_openbox_config "$home/.config/openbox" ;;
        icewm) write_icewm_config "$home/.icewm" ;;
        fluxbox) write_fluxbox_config "$home/.fluxbox" ;;
        jwm) write_jwm_config "$home" ;;
    esac
}

# The command that starts the window manager in the run's home; xfwm4 and KWin end without a session
# bus, so each gets one of its own, which ends with it. Neither xfwm4 nor metacity starts programs
# (marco's keys name only MATE's own, which the monkey does not install); KWin composites nothing,
# as the tests run it.
window_manager_command() {
    local home=$1
    case ${MONKEY_WM:-openbox} in
        openbox) echo openbox --config-file "$home/.config/openbox/rc.xml" ;;
        icewm) echo icewm ;;
        xfwm4) echo dbus-run-session -- env NO_AT_BRIDGE=1 xfwm4 --compositor=off \
            --sm-client-disable ;;
        metacity) echo metacity --sm-disable --replace ;;
        fluxbox) echo fluxbox ;;
        kwin_x11) echo dbus-run-session -- env KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb kwin_x11 \
            --replace ;;
        jwm) echo jwm ;;
        marco) echo marco --sm-disable --replace ;;
    esac
}

# Starts Xvfb on a free display and the window manager on it; sets DISPLAY, XVFB_PID and WM_PID.
start_x_session() {
    local run=$1 displayFile="$1/display"
    # -noreset: a server that resets when its last client leaves can drop the window manager as
    # it connects.
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset \
        3>"$displayFile" >"$run/xvfb.log" 2>&1 &
    XVFB_PID=$!
    # Both starts take longer on a loaded machine (Xvfb took 24 s beside a load of 40): the limits
    # follow the tests' time scale.
    local deadline=$((SECONDS + $(scaled_seconds 30)))
    while [[ ! -s $displayFile ]]; do
        if ((SECONDS >= deadline)); then
            echo "Xvfb did not start (see $run/xvfb.log)" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=":$(tr -dc 0-9 <"$displayFile")"
    export DISPLAY
    local start
    read -r -a start <<<"$(window_manager_command "$run/home")"
    (cd "$run/home" && exec_as_run_user env -i PATH=/usr/bin:/bin HOME="$run/home" \
        DISPLAY="$DISPLAY" XDG_CONFIG_HOME="$run/home/.config" \
        XDG_CACHE_HOME="$run/home/.cache" XDG_RUNTIME_DIR="$run/runtime" \
        "${start[@]}" >"$run/window-manager.log" 2>&1) &
    WM_PID=$!
    deadline=$((SECONDS + $(scaled_seconds 30)))
    until wmctrl -m >/dev/null 2>&1; do
        if ((SECONDS >= deadline)); then
            echo "${MONKEY_WM:-openbox} did not start (see $run/window-manager.log)" >&2
            return 1
        fi
        sleep 0.1
    done
}

# A window manager that ignores SIGTERM (jwm 2.4.4 does) is killed after the kit's grace.
stop_x_session() {
    [[ -n ${WM_PID:-} ]] && end_process "$WM_PID"
    [[ -n ${XVFB_PID:-} ]] && end_process "$XVFB_PID"
    WM_PID=
    XVFB_PID=
}
