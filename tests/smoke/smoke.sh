#!/usr/bin/env bash
# One short run of a tool: it must exit with 0 and print (or write) what it is for.
#   smoke.sh [--display] [--board "BOARDSIM_ARGS" --boardsim EXE] [--prepare "CMD ARGS"]...
#            [--expect REGEX]... [--file NAME]... [--serve] -- TOOL ARGS...
# The tool runs in a fresh scratch folder with a home of its own, after each --prepare command (which
# must succeed; split at spaces). In arguments, @DIR@ is that folder and @SRC@ the source tree; with
# --board, a boardsim started for this run on free loopback ports gives @DISCOVERY@, @DATA@ and
# @TELNET@. Every REGEX (extended) must match a line of the output; every NAME is a file the run must
# leave, not empty, in the scratch folder. A tool that runs until it is stopped (--serve) passes once
# every REGEX has appeared while it still runs; it is then terminated.
set -u

display=0
board=""
boardsim=""
serve=0
prepares=()
expects=()
files=()
while [ $# -gt 0 ]; do
    case "$1" in
    --display) display=1; shift ;;
    --board) board="$2"; shift 2 ;;
    --boardsim) boardsim="$2"; shift 2 ;;
    --expect) expects+=("$2"); shift 2 ;;
    --file) files+=("$2"); shift 2 ;;
    --prepare) prepares+=("$2"); shift 2 ;;
    --serve) serve=1; shift ;;
    --) shift; break ;;
    *) echo "smoke: unknown option $1" >&2; exit 2 ;;
    esac
done
[ $# -gt 0 ] || { echo "smoke: no command" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/smoke.XXXXXX")
simpid=""
toolpid=""
cleanup() {
    for pid in $toolpid $simpid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$dir"
}
trap cleanup EXIT

export HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
    XDG_CACHE_HOME="$dir/home/.cache" XDG_RUNTIME_DIR="$dir/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

discovery="" data="" telnet=""
if [ -n "$board" ]; then
    mkfifo "$dir/board.in"
    # shellcheck disable=SC2086
    "$boardsim" $board --discovery-port 0 --data-port 0 --telnet-port 0 <"$dir/board.in" >"$dir/board.out" 2>&1 &
    simpid=$!
    exec 3>"$dir/board.in" # keeps the board's standard input open
    line=""
    while kill -0 "$simpid" 2>/dev/null; do
        line=$(grep -m1 -E 'discovery=[0-9]+ data=[0-9]+ telnet=[0-9]+' "$dir/board.out")
        [ -n "$line" ] && break
        sleep 0.05
    done
    [ -n "$line" ] || { echo "smoke: boardsim did not start"; cat "$dir/board.out"; exit 1; }
    discovery=$(sed -E 's/.*discovery=([0-9]+).*/\1/' <<<"$line")
    data=$(sed -E 's/.*data=([0-9]+).*/\1/' <<<"$line")
    telnet=$(sed -E 's/.*telnet=([0-9]+).*/\1/' <<<"$line")
fi

src="${VARNEX_SOURCE_DIR:-}"
substitute() {
    local a=$1
    a=${a//@DIR@/$dir}
    a=${a//@SRC@/$src}
    a=${a//@DISCOVERY@/$discovery}
    a=${a//@DATA@/$data}
    a=${a//@TELNET@/$telnet}
    printf '%s' "$a"
}
command=()
for a in "$@"; do
    command+=("$(substitute "$a")")
done
if [ "$display" = 1 ]; then
    command=(xvfb-run -a -s "-screen 0 1920x1080x24" "${command[@]}")
    export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
fi

cd "$dir" || exit 1
for p in "${prepares[@]}"; do
    # shellcheck disable=SC2206
    words=($(substitute "$p"))
    if ! "${words[@]}" >"$dir/prepare.out" 2>&1; then
        cat "$dir/prepare.out"
        echo "smoke: the preparation failed: $p"
        exit 1
    fi
done

if [ "$serve" = 1 ]; then
    "${command[@]}" </dev/null >"$dir/run.out" 2>&1 &
    toolpid=$!
    rc=0
    while :; do
        seen=1
        for e in "${expects[@]}"; do
            grep -Eq -- "$e" "$dir/run.out" || { seen=0; break; }
        done
        [ "$seen" = 1 ] && break
        if ! kill -0 "$toolpid" 2>/dev/null; then
            wait "$toolpid"
            rc=$?
            [ $rc -ne 0 ] || rc=1 # ended before it was up
            break
        fi
        sleep 0.05
    done
else
    "${command[@]}" </dev/null >"$dir/run.out" 2>&1
    rc=$?
fi
cat "$dir/run.out"

status=0
if [ $rc -ne 0 ]; then
    echo "smoke: exit code $rc"
    status=1
fi
for e in "${expects[@]}"; do
    if ! grep -Eq -- "$e" "$dir/run.out"; then
        echo "smoke: no line matches: $e"
        status=1
    fi
done
for f in "${files[@]}"; do
    if [ ! -s "$dir/$f" ]; then
        echo "smoke: missing or empty: $f"
        status=1
    fi
done
exit $status
