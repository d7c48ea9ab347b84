#!/bin/sh
# Starts or stops the virtual X server of the OpenGL tests.
# usage: xvfb.sh start|stop DISPLAY PIDFILE
set -eu
action="$1"; display="$2"; pidfile="$3"
num="${display#:}"
socket="/tmp/.X11-unix/X$num"
case "$action" in
  start)
    if [ -S "$socket" ]; then
      echo "display $display already running"
      exit 0
    fi
    Xvfb "$display" -screen 0 320x240x24 -nolisten tcp >/dev/null 2>&1 &
    echo $! > "$pidfile"
    i=0
    while [ ! -S "$socket" ]; do
      i=$((i + 1))
      if [ "$i" -gt 100 ]; then
        echo "Xvfb did not come up on $display" >&2
        exit 1
      fi
      sleep 0.1
    done
    ;;
  stop)
    if [ -f "$pidfile" ]; then
      kill "$(cat "$pidfile")" 2>/dev/null || true
      rm -f "$pidfile"
    fi
    ;;
esac
