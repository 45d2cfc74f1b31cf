# shellcheck shell=bash
# Random user events for one monkey run (sourced by run-one.sh). Every choice comes from bash's
# RANDOM, seeded by the run, so one seed repeats the same sequence of choices. Events go only to
# the program's own windows: pointer events inside a window of PROGRAM_PID, keys to the focus
# that such a click set, window manager requests to the program's managed windows.
# Uses PROGRAM_PID, LIST_ID (the demo's list window, spared until the end), FORM_ID (the form
# under test), RUN_DIR, EVENTS_LOG, EVENT_NUMBER, RUN_START_US, SCREEN_W and SCREEN_H.

# REPLY = a random number in [0, $1).
rand() {
    REPLY=$((RANDOM % $1))
}

# REPLY = one of the arguments, chosen at random.
pick() {
    rand $#
    local args=("$@")
    REPLY=${args[REPLY]}
}

# Waits a random 40 to 40 + $1 ms: the program under the sanitizers needs time between events.
pause() {
    rand "${1:-200}"
    local ms=$((40 + REPLY)) seconds
    printf -v seconds '%d.%03d' $((ms / 1000)) $((ms % 1000))
    sleep "$seconds"
}

# Logs an event with its number and the time since the program started.
log_event() {
    local now=${EPOCHREALTIME/[.,]/}
    local tenths=$(((now - RUN_START_US) / 100000))
    printf '%4d %4d.%ds %s\n' "$EVENT_NUMBER" $((tenths / 10)) $((tenths % 10)) "$*" \
        >>"$EVENTS_LOG"
}

# xdotool and wmctrl (neither waits for the program: no --sync); what they complain about goes
# to x-errors.log with the event it belongs to.
run_x_tool() {
    local errors=$RUN_DIR/x-tool.err status
    "$@" 2>"$errors"
    status=$?
    if [[ -s $errors ]]; then
        {
            echo "event $EVENT_NUMBER: $*"
            cat "$errors"
        } >>"$RUN_DIR/x-errors.log"
    fi
    return $status
}

xdo() {
    run_x_tool xdotool "$@"
}

wm() {
    run_x_tool wmctrl "$@"
}

# The program's visible windows (popups included) but the list window, one a line:
# "id left top width height name", from one call to xdotool.
program_windows() {
    local lines line ids=() lefts=() tops=() widths=() heights=() names=()
    mapfile -t lines < <(xdo search --all --onlyvisible --pid "$PROGRAM_PID" --name '' \
        getwindowgeometry --shell %@ getwindowname %@)
    for line in "${lines[@]}"; do
        case $line in
            WINDOW=*) ids+=("${line#WINDOW=}") ;;
            X=*) lefts+=("${line#X=}") ;;
            Y=*) tops+=("${line#Y=}") ;;
            WIDTH=*) widths+=("${line#WIDTH=}") ;;
            HEIGHT=*) heights+=("${line#HEIGHT=}") ;;
            SCREEN=*) ;;
            *) names+=("$line") ;;
        esac
    done
    local i
    for i in "${!ids[@]}"; do
        [[ ${ids[i]} == "${LIST_ID:-}" ]] ||
            echo "${ids[i]} ${lefts[i]} ${tops[i]} ${widths[i]} ${heights[i]} ${names[i]:-}"
    done
}

# The program's windows that the window manager manages (no popups) in the same form, but the
# windows given as arguments.
managed_windows_but() {
    local id pid left top width height name spared=" $* "
    wm -lpG | while read -r id _ pid left top width height _ name; do
        id=$((id))
        [[ $pid == "$PROGRAM_PID" && $spared != *" $id "* ]] &&
            echo "$id $left $top $width $height $name"
    done
}

# Managed windows but the list window.
managed_windows() {
    managed_windows_but "${LIST_ID:-}"
}

# Managed windows but the list window and the form under test: its dialogs and floating windows.
secondary_windows() {
    managed_windows_but "${LIST_ID:-}" "${FORM_ID:-}"
}

# TARGET and its place = one of the windows that the function $1 lists, chosen at random.
choose_window() {
    local windows
    mapfile -t windows < <("$1")
    ((${#windows[@]} > 0)) || return 1
    pick "${windows[@]}"
    read -r TARGET TX TY TW TH TARGET_NAME <<<"$REPLY"
}

# TARGET and its place = window $1, if it shows.
read_window() {
    local line
    while read -r line; do
        if [[ ${line%% *} == "$1" ]]; then
            read -r TARGET TX TY TW TH TARGET_NAME <<<"$line"
            return 0
        fi
    done < <(program_windows)
    return 1
}

# PX, PY = a random point inside the chosen window.
choose_point() {
    rand "$((TW > 0 ? TW : 1))"
    PX=$((TX + REPLY))
    rand "$((TH > 0 ? TH : 1))"
    PY=$((TY + REPLY))
}

# Picks a window of the program and a point in it; logs the event there.
aim() {
    choose_window program_windows || return 1
    choose_point
    log_event "$1 at $((PX - TX)),$((PY - TY)) in \"$TARGET_NAME\" ($TW x $TH)"
}

ev_click() {
    aim "click $1" && xdo mousemove "$PX" "$PY" sleep 0.03 click "$1"
}

ev_double_click() {
    aim "double click" && xdo mousemove "$PX" "$PY" sleep 0.03 click --repeat 2 --delay 80 1
}

# A right click whose pointer moves a few pixels between press and release.
ev_shaky_right_click() {
    aim "right click moving 3 px" || return
    xdo mousemove "$PX" "$PY" sleep 0.03 mousedown 3 sleep 0.05 mousemove_relative 3 0 \
        sleep 0.05 mouseup 3
}

ev_drag() {
    aim "drag" || return
    local toX toY
    local fromX=$PX fromY=$PY toX toY
    rand 3
    if ((REPLY == 0)); then
        # Anywhere on the screen: floating toolbars and docked bars get torn off and docked.
        rand "$SCREEN_W" && toX=$REPLY
        rand "$SCREEN_H" && toY=$REPLY
    else
        choose_point
        toX=$PX toY=$PY
    fi
    log_event "  to $toX,$toY"
    xdo mousemove "$fromX" "$fromY" sleep 0.03 mousedown 1 sleep 0.05 \
        mousemove $(((fromX + toX) / 2)) $(((fromY + toY) / 2)) sleep 0.05 \
        mousemove "$toX" "$toY" sleep 0.05 mouseup 1
}

ev_wheel() {
    pick 4 5
    local button=$REPLY
    aim "wheel $button" && xdo mousemove "$PX" "$PY" sleep 0.03 click "$button"
}

# Keys a user presses in a form and its menus; none that the window manager or the system acts
# on beyond focus cycling (no Alt+F4, no Super, no Print).
ev_key() {
    pick Escape Escape Alt_L F10 Left Right Up Down Return Tab shift+Tab space Home End Prior \
        Next BackSpace Menu shift+F10 alt+Tab alt+Down
    local key=$REPLY
    rand 5
    if ((REPLY == 0)); then
        pick a b c d e f g h i j k l m n o p q r s t u v w x y z
        key="alt+$REPLY"
    fi
    log_event "key $key"
    xdo key --delay 30 "$key"
}

ev_type() {
    local word="" length i
    rand 8
    length=$((1 + REPLY))
    for ((i = 0; i < length; i++)); do
        pick a e i o u n r s t l 1 2 7 . ,
        word+=$REPLY
    done
    log_event "type \"$word\""
    xdo type --delay 30 "$word"
}

# A managed window of the program, for the window manager's requests.
aim_managed() {
    choose_window managed_windows || return 1
    log_event "$1 \"$TARGET_NAME\""
}

ev_resize() {
    aim_managed "resize" || return
    local width height
    rand $((SCREEN_W - TX > 100 ? SCREEN_W - TX - 99 : 1)) && width=$((100 + REPLY))
    rand $((SCREEN_H - TY > 80 ? SCREEN_H - TY - 79 : 1)) && height=$((80 + REPLY))
    log_event "  to $width x $height"
    wm -i -r "$TARGET" -e "0,-1,-1,$width,$height"
}

ev_move() {
    aim_managed "move" || return
    local left top
    rand $((SCREEN_W - 100)) && left=$REPLY
    rand $((SCREEN_H - 100)) && top=$REPLY
    log_event "  to $left,$top"
    wm -i -r "$TARGET" -e "0,$left,$top,-1,-1"
}

ev_minimise_restore() {
    aim_managed "minimise and restore" || return
    xdo windowminimize "$TARGET"
    pause 800
    wm -i -a "$TARGET"
}

ev_maximise() {
    aim_managed "maximise or restore" &&
        wm -i -r "$TARGET" -b toggle,maximized_vert,maximized_horz
}

# A close request (WM_DELETE_WINDOW, sent by the window manager on _NET_CLOSE_WINDOW) to a dialog
# or a floating window; the form itself is closed by ev_close_with_menu_open.
ev_close() {
    choose_window secondary_windows || {
        ev_key
        return
    }
    log_event "close request to \"$TARGET_NAME\""
    wm -i -c "$TARGET"
}

# Opens a menu on the form under test, asks the window manager to close the form while the
# menu is up, then goes on in the menu: what a taskbar or a logout does to a busy user.
ev_close_with_menu_open() {
    if ! read_window "${FORM_ID:-none}"; then
        choose_window managed_windows || return
    fi
    local form=$TARGET
    choose_point
    pick right-click menu-bar F10
    log_event "close while a menu is open: $REPLY at $((PX - TX)),$((PY - TY)) in \"$TARGET_NAME\""
    case $REPLY in
        right-click) xdo mousemove "$PX" "$PY" sleep 0.03 click 3 ;;
        menu-bar)
            rand 40
            PY=$((TY + REPLY))
            xdo mousemove "$PX" "$PY" sleep 0.03 click 1
            ;;
        F10) xdo mousemove "$PX" "$PY" sleep 0.03 click 1 sleep 0.2 key F10 Down ;;
    esac
    pause 400
    log_event "  close request to \"$TARGET_NAME\""
    wm -i -c "$form"
    pause 400
    pick escape click-in-menu return nothing
    log_event "  then $REPLY"
    case $REPLY in
        escape) xdo key Escape ;;
        click-in-menu) xdo mousemove $((PX + 20)) $((PY + 12)) click 1 ;;
        return) xdo key Down Return ;;
    esac
}

# One random event, weighted towards what users do most. A close of the form with a menu open
# also ends every run (run-one.sh), so each run checks it at least once.
random_event() {
    rand 100
    if ((REPLY < 25)); then ev_click 1
    elif ((REPLY < 31)); then ev_double_click
    elif ((REPLY < 39)); then ev_click 3
    elif ((REPLY < 42)); then ev_shaky_right_click
    elif ((REPLY < 50)); then ev_drag
    elif ((REPLY < 53)); then ev_wheel
    elif ((REPLY < 77)); then ev_key
    elif ((REPLY < 82)); then ev_type
    elif ((REPLY < 88)); then ev_resize
    elif ((REPLY < 91)); then ev_move
    elif ((REPLY < 94)); then ev_minimise_restore
    elif ((REPLY < 96)); then ev_maximise
    elif ((REPLY < 99)); then ev_close
    else ev_close_with_menu_open
    fi
}
