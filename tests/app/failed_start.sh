#!/usr/bin/env bash
# Without a display, and without OpenGL 3.3, the program says why and exits with -1.
# usage: failed_start.sh BUILD_FOLDER
set -euo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT

expect_failure() {
    local status=0
    env "${@:2}" "$program" 2>"$log" || status=$?
    cat "$log"
    ((status == 255))
    grep -q "$1" "$log"
    grep -q "初期化に失敗しました。" "$log"
}

program=$1/quazibo
expect_failure "ディスプレイ" -u DISPLAY
expect_failure "ディスプレイ" DISPLAY=:4711

while sleep 0.2; do xdotool key Return; done &
trap 'kill $!; rm -f "$log"' EXIT
expect_failure "OpenGL" MESA_GL_VERSION_OVERRIDE=2.1
