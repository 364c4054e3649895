#!/usr/bin/env bash
# The client's command line as a person meets it: each case runs the client and checks its exit
# status and a text it must print.
#   command_line_test.sh <client> <scratch dir>
set -uo pipefail
client=${1:?client}
dir=${2:?scratch dir}
rm -rf "$dir"
mkdir -p "$dir"
data="$dir/data"
failed=0

# expect <status> <text> <args...>: the client exits with status and prints text (stdout or log).
expect() {
  local want=$1 text=$2
  shift 2
  local out status
  out=$("$client" "$@" 2>&1 </dev/null)
  status=$?
  if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: client $* gave status $status (wanted $want) and did not print '$text':"
    echo "$out" | tail -n 5
    failed=1
  fi
}

printf '\xef\xbb\xbfframes 2\n' >"$dir/bom.play"
printf 'frames 1000000\n' >"$dir/long.play"

expect 0 "usage: client" --help
expect 0 "client 1." --version
expect 2 "--frames is given twice" --frames 1 --frames 2
expect 2 "--log-level takes" --log-level loud
expect 2 "--content names $dir/nowhere, which is not a folder" --content "$dir/nowhere"
expect 2 "--packages names $dir/nowhere, which is not a folder" --packages "$dir/nowhere"
expect 2 "the play file $dir is a folder" --data "$data" --play "$dir"
# Each play file says when it has run to its end (a byte-order mark before the first command is
# skipped, or the file would stop on an unknown command); one cut short by the frame limit names
# its line, and the files after it are not run.
expect 0 "play: bom.play ran to its end" --data "$data" --play "$dir/bom.play" --log-level warn
expect 1 "play: stopped at long.play line 1 (frames 1000000)" --data "$data" --play "$dir/long.play" --play "$dir/bom.play" --frames 5 --log-level warn
expect 1 "play: bom.play not run" --data "$data" --play "$dir/long.play" --play "$dir/bom.play" --frames 5 --log-level warn
# The terminal goes on after a failing command, and says so in its exit status.
out=$(printf 'jump\nframes 1\n' | "$client" --data "$data" --console --log-level warn 2>&1)
status=$?
if [ "$status" -ne 1 ] || ! grep -qF "1 console command(s) failed" <<<"$out"; then
  echo "FAIL: a console with a failed command gave status $status:"; echo "$out" | tail -n 5; failed=1
fi

# A signal during a play file: it did not finish, and the status says so.
for signal in INT TERM; do
  "$client" --data "$data" --play "$dir/long.play" >"$dir/signal.log" 2>&1 &
  pid=$!
  for _ in $(seq 300); do grep -qF "> frames 1000000" "$dir/signal.log" && break; sleep 0.1; done
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  if [ "$status" -le 128 ] || ! grep -qF "the play file did not finish" "$dir/signal.log" ||
    ! grep -qF "play: stopped at long.play line 1 (frames 1000000)" "$dir/signal.log"; then
    echo "FAIL: SIG$signal during a play file gave status $status:"; tail -n 5 "$dir/signal.log"; failed=1
  fi
done

rm -rf "$dir"
exit "$failed"
