# shellcheck shell=bash disable=SC2034,SC2154 # wm-trial.sh reads columns, sets form, pid, window
# The trial with a menu open (menus.tsv says how each form opens one): a minimise by the window
# manager's own control takes the menu off the screen with the form, and the restore brings
# the form back focused without the menu; a click on the other program ends the menu; so does
# Alt+Tab. Sourced by wm-trial.sh.
columns=(open minimise restore other alt+tab)

menus_table=$(dirname "${BASH_SOURCE[0]}")/menus.tsv
# How the form opens a menu: "BUTTON X Y", a click relative to the form's window.
opener() { awk -F'\t' -v form="$1" '$1 == form { print $2, $3, $4 }' "$menus_table"; }

# The windows that came with the click are the menu (a hint shown before it is not).
menu_came() {
    mapfile -t menu < <(comm -13 <(echo "$1" | sort) <(shown "$pid" | sort))
    [ ${#menu[@]} -gt 0 ]
}
# Two clicks on one spot within Qt's double-click interval (400 ms) are a double click, which
# opens no menu (the Ribbon's application button): a click that opens the menu again waits until
# the interval after the last one has passed, as a user's hand would.
double_click_ms=400
last_open_click_ms=0
now_ms() { date +%s%3N; }
past_double_click() {
    local left=$((last_open_click_ms + double_click_ms + 100 - $(now_ms)))
    if [ "$left" -gt 0 ]; then sleep "$(awk -v ms="$left" 'BEGIN { print ms / 1000 }')"; fi
}
open_menu() {
    local before button x y
    before=$(shown "$pid")
    read -r button x y <<<"$(opener "$form")"
    past_double_click
    xdotool mousemove --window "$window" "$x" "$y" click "$button"
    last_open_click_ms=$(now_ms)
    until_true menu_came "$before"
}
menu_ended() { until_true none_viewable "${menu[@]}"; }
# Ends a menu a failed step left open, so that the next click opens one again.
end_menu() { none_viewable "${menu[@]}" || { xdotool key Escape && menu_ended; }; }
# A step run with a menu open; "no open" and a failure when the menu did not open.
with_menu() {
    end_menu
    activate "$window"
    if open_menu; then check "$@"; else result+=("no open") && return 1; fi
}

minimised_off_screen() { minimise_by_frame "$window" && until_true all_off_screen "$pid"; }
restored_without_menu() {
    wmctrl -ia "$window" && until_true is_active "$window" && stays_true none_viewable "${menu[@]}"
}
# The click that ends a menu may be taken by it (a Qt popup takes it): the other program need not
# take the activation.
other_ends_menu() { click_on_other && menu_ended; }
alt_tab_ends_menu() { with_alt Tab && until_true not_active "$window" && menu_ended; }

try_form() {
    menu=()
    if [ -z "$(opener "$form")" ]; then
        result+=("no menu")
        return
    fi
    check open_menu
    end_menu
    if with_menu minimised_off_screen; then check restored_without_menu; else result+=(-); fi
    with_menu other_ends_menu
    with_menu alt_tab_ends_menu
}
