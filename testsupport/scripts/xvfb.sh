#!/bin/sh
# Starts or stops the virtual X server of the OpenGL tests.
# usage: xvfb.sh start|stop DISPLAY STATEDIR
#
# The screen is 1280x1024x24 with GLX: read-back of window pixels outside the
# screen is undefined, so every test window must fit inside it. -noreset:
# by default the server resets whenever its last client leaves, and a test
# connecting at that moment loses its connection.
#
# start runs a private Xvfb on the first free display from DISPLAY on (a
# display held by a live server is passed over, a stale lock of a dead one is
# cleared) and writes its display name to STATEDIR/xvfb.display once the
# server accepts connections; the tests read that file. stop ends only the
# server that start recorded in STATEDIR/xvfb.pid.
set -eu
action="$1"; display="$2"; statedir="$3"
base="${display#:}"
pidfile="$statedir/xvfb.pid"
displayfile="$statedir/xvfb.display"
readyfile="$statedir/xvfb.ready"
tries=20        # displays tried from the base on
startwait=300   # tenths of a second a server may take to come up

# True while the process runs (a zombie counts as gone).
alive() {
  state=$(sed -n 's/^[0-9]* ([^)]*) \([A-Za-z]\).*/\1/p' "/proc/$1/stat" 2>/dev/null || true)
  [ -n "$state" ] && [ "$state" != Z ]
}

# True when the pid is a running Xvfb (not a reused pid of something else).
is_xvfb() {
  alive "$1" && [ "$(cat "/proc/$1/comm" 2>/dev/null || true)" = Xvfb ]
}

# Ends our own server, politely first.
stop_server() {
  pid="$1"
  is_xvfb "$pid" || return 0
  kill "$pid" 2>/dev/null || true
  i=0
  while is_xvfb "$pid" && [ "$i" -lt 50 ]; do
    sleep 0.1; i=$((i + 1))
  done
  if is_xvfb "$pid"; then
    kill -9 "$pid" 2>/dev/null || true
  fi
}

# Drops the lock and socket of a display whose server has died.
clear_stale() {
  lock="/tmp/.X$1-lock"
  [ -f "$lock" ] || return 0
  owner=$(tr -dc '0-9' < "$lock" 2>/dev/null || true)
  if [ -z "$owner" ] || ! alive "$owner"; then
    rm -f "$lock" "/tmp/.X11-unix/X$1"
  fi
}

case "$action" in
  start)
    mkdir -p "$statedir"
    # A server left behind by an interrupted run of this build goes first.
    if [ -f "$pidfile" ]; then
      stop_server "$(cat "$pidfile")"
    fi
    rm -f "$pidfile" "$displayfile" "$readyfile"
    if ! command -v Xvfb >/dev/null 2>&1; then
      echo "Xvfb is not installed (package xvfb)" >&2
      exit 1
    fi
    num="$base"
    last=$((base + tries - 1))
    while [ "$num" -le "$last" ]; do
      clear_stale "$num"
      if [ -e "/tmp/.X$num-lock" ]; then
        num=$((num + 1)); continue   # held by a live server
      fi
      : > "$readyfile"
      # -displayfd writes the display number once connections are accepted.
      Xvfb ":$num" -screen 0 1280x1024x24 -noreset -nolisten tcp -displayfd 3 \
        3>"$readyfile" </dev/null >/dev/null 2>&1 &
      pid=$!
      echo "$pid" > "$pidfile"
      i=0
      while [ ! -s "$readyfile" ]; do
        if ! alive "$pid"; then
          break   # lost the display to another server starting at once
        fi
        i=$((i + 1))
        if [ "$i" -gt "$startwait" ]; then
          echo "Xvfb did not come up on :$num" >&2
          stop_server "$pid"
          rm -f "$pidfile" "$readyfile"
          exit 1
        fi
        sleep 0.1
      done
      if [ -s "$readyfile" ] && alive "$pid"; then
        echo ":$num" > "$displayfile"
        rm -f "$readyfile"
        echo "Xvfb running on :$num (pid $pid)"
        exit 0
      fi
      rm -f "$pidfile"
      num=$((num + 1))
    done
    rm -f "$readyfile"
    echo "no free display from :$base to :$last" >&2
    exit 1
    ;;
  stop)
    if [ -f "$pidfile" ]; then
      stop_server "$(cat "$pidfile")"
    fi
    rm -f "$pidfile" "$displayfile" "$readyfile"
    ;;
  *)
    echo "usage: xvfb.sh start|stop DISPLAY STATEDIR" >&2
    exit 2
    ;;
esac
