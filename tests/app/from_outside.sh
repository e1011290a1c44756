#!/usr/bin/env bash
# Works the built program as a newcomer would, with nothing but the mouse and the keyboard: opens the character,
# renders it and quits. It runs where there is no Japanese locale: under one with a decimal comma, and under
# none at all without a sound device.
# usage: from_outside.sh BUILD_FOLDER
set -euo pipefail
build=$1
base=$(mktemp -d --tmpdir "quazibo 試験 XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$base"' EXIT
cp -r "$build/Data" "$base"
cp "$base/Data/System/コリジョンキャラ.QZP" "$base/Data/hero.qzp"
cd "$base"

export LC_ALL=C.UTF-8

# Tries for up to three minutes, which a start on a busy machine may take, or for the number of twentieths of
# a second in TRIES.
try_until() {
    for ((try = 0; try < ${TRIES:-3600}; ++try)); do
        "$@" && return
        sleep 0.05
    done
    return 1
}
wait_until() {
    try_until "$@" && return
    echo "timed out: $*" >&2
    exit 1
}
is_active() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]]; }
# By the UTF-8 name: under the C locale the toolkit gives the old kind of name only in mangled form.
is_shown() {
    local window
    for window in $(xdotool search --onlyvisible --name .); do
        [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]] && return
    done
    return 1
}
click_main_at() { xdotool mousemove --window "$main" "$1" "$2" click 1; }

# Prints the colour in the middle of the picture, as "blue green red".
render() {
    # On a machine that is busy with other tests, the desktop can hand the main window the focus back before
    # the window takes clicks again after a file dialog, and the click is lost: then it is clicked once more.
    local click
    for click in 1 2 3; do
        click_main_at 110 8
        TRIES=200 try_until is_active "レンダリング" && break
    done
    wait_until is_active "レンダリング"
    xdotool key ctrl+a type "$1"
    xdotool key Return
    wait_until test -s "$1.BMP"
    xdotool key Escape
    wait_until is_active " Quazibo 2005"
    read -r start < <(od -An -tu4 -j10 -N4 "$1.BMP")
    read -r width height < <(od -An -tu4 -j18 -N8 "$1.BMP")
    od -An -tu1 -j$((start + height / 2 * ((width * 3 + 3) / 4 * 4) + width / 2 * 3)) -N3 "$1.BMP" | xargs
}

# One session, in this locale and with this sound driver.
session() {
    LC_ALL=$1 LANG=$1 SDL_AUDIODRIVER=$2 "$build/quazibo" &
    program=$!
    wait_until is_shown " 編集モード"
    wait_until is_active " Quazibo 2005"
    main=$(xdotool getactivewindow)
    [[ $(render empty) == "128 128 128" ]]

    click_main_at 30 8
    xdotool key Down Return
    wait_until is_active "読み込むファイルを選択して下さい"
    xdotool type hero.qzp
    xdotool key Return
    wait_until is_active " Quazibo 2005"
    middle=$(render hero)
    [[ $middle != "128 128 128" ]]

    xdotool key Escape
    wait_until is_active "Quazibo 2005"
    xdotool key alt+y
    wait "$program"
    [[ -s Data/System/Quazibo_2005.dat ]]
    rm empty.BMP hero.BMP Data/System/Quazibo_2005.dat
}

# A decimal comma, and the sound device that the tests use.
session de_DE.UTF-8 dummy
# No locale at all, and no sound device: the driver that is asked for does not exist.
session C none
