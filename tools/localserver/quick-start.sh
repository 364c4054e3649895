#!/usr/bin/env bash
# The quick start: the server's resources (the shipped bundles, one of them changed), the local
# server on loopback, the client from start-up into the world with the shipped play files, the
# road it took, then both stopped. The first run makes a role; a later one logs in to it.
#   quick-start.sh <build dir> <run dir> [client arguments...]
# PLAY=--console hands the client to the terminal instead of the shipped play files.
set -euo pipefail
build=${1:?build dir}
run=${2:?run dir}
shift 2
changed_file=ui/NoticeUI.tpl

mkdir -p "$run"
# Version 2 on the server: the same screen written without indentation is a changed bundle. Packed
# against the shipped bundles, every other bundle keeps its shipped file and row, so the hot update
# fetches that one bundle only.
rm -rf "$run/content2"
cp -r content "$run/content2"
sed -i 's/^ *//' "$run/content2/$changed_file"
# A client on a reused data folder trusts what it holds for a version, so the version rises
# whenever the content differs from the last run's, and the pack is then compared with the last
# run's: a bundle a newer build changed gets the new version instead of keeping the shipped
# version the client installed from an older build.
version=$(cat "$run/res-version" 2>/dev/null || echo 2)
previous=$build/bundles
digest=$(cd "$run/content2" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -d' ' -f1)
if [ -f "$run/content-digest" ] && [ "$(cat "$run/content-digest")" != "$digest" ]; then
  version=$((version + 1))
  [ -d "$run/res/assetbundle" ] && previous=$run/res
fi
[ "$previous" = "$run/res" ] || rm -rf "$run/res"
"$build/tools/bundle-pack/bundle-pack" --content "$run/content2" --out "$run/res" --version "$version" \
  --previous "$previous" >"$run/pack.log" 2>&1 || { cat "$run/pack.log"; exit 1; }
echo "$version" >"$run/res-version"
echo "$digest" >"$run/content-digest"
# The start-up messages table the client fetches from the resource address before any bundle.
cp content/tables/sys/PreMessage.txt "$run/res/PreMessage.txt"

# Developer commands: the server takes them only from a connection that presents this run's token,
# which the client started below is handed; a file only this user may read.
token_file=$run/developer-token
(umask 077 && od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$token_file")

source "$(dirname "$0")/quick-start-kit.sh"
"$build/tools/localserver/localserver" --data "$run/server" --res "$run/res" --content content --developer \
  --developer-token-file "$token_file" "${quick_start_kit[@]}" ${LOCALSERVER_ARGS:-} >"$run/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q "localserver: ready" "$run/server.log" && break
  kill -0 $server 2>/dev/null || { cat "$run/server.log"; exit 1; }
  sleep 0.1
done
url=$(sed -n 's/.*ready; backend \(http:[^,]*\),.*/\1/p' "$run/server.log" | head -n 1)
[ -n "$url" ] || { cat "$run/server.log"; exit 1; }
echo "== local server at $url (data in $run/server)"

# One plain-text question to the backend (path, body), over HTTP with bash alone; the answer's
# last line, or nothing.
port=${url##*:}
ask() {
  local answer=
  if exec 3<>"/dev/tcp/127.0.0.1/$port"; then
    printf 'POST %s HTTP/1.0\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n\r\n%s' "$1" "${#2}" "$2" >&3
    answer=$(tail -n 1 <&3)
    exec 3>&-
  fi
  printf '%s' "$answer"
}

# The road follows what the server says about this device's account: the again road once it has
# a role, so that either data folder may be deleted.
road=first-run.play
if [ -s "$run/client/device-id" ]; then
  [ "$(ask /quick-start/road "$(head -n 1 "$run/client/device-id")")" = again ] && road=again.play
fi

set +e
if [ "${PLAY:-}" = --console ]; then
  # The person at the terminal plays; the road is printed as it goes.
  echo "== client: --console (the shipped road would be start-up.play, then $road)"
  "$build/app/client/client" --backend "$url" --data "$run/client" --developer-token-file "$token_file" --console "$@" 2>&1 | tee "$run/client.log"
  status=${PIPESTATUS[0]}
  exit "$status"
fi
road_file=content/play/$road
guild_file=content/play/guild.play
if [ "$road" = first-run.play ]; then
  # Role names are unique on the server, which may hold the role of a device folder deleted since:
  # the server names the first free one of the form (Wanderer, Wanderer2, ...).
  name=$(ask /quick-start/name Wanderer)
  [[ "$name" =~ ^Wanderer[0-9]*$ ]] || { echo "== the server named no role ($name)"; exit 1; }
  road_file=$run/first-run.play
  sed "s/\"Wanderer\"/\"$name\"/" content/play/first-run.play >"$road_file"
  # The new role founds a guild of its own name, which no other role's guild holds.
  guild_file=$run/guild.play
  sed "s/\"Wanderer\"/\"$name\"/" content/play/guild.play >"$guild_file"
fi
# The rival: a second headless client with its own data folder and role, for the play steps that
# need another player (rival.play); it runs beside the main client and stops when that one ends.
rival_road=first-run.play
if [ -s "$run/rival/device-id" ]; then
  [ "$(ask /quick-start/road "$(head -n 1 "$run/rival/device-id")")" = again ] && rival_road=again.play
fi
rival_road_file=content/play/$rival_road
mkdir -p "$run/rival"
if [ "$rival_road" = first-run.play ]; then
  rival_name=$(ask /quick-start/name Rival)
  [[ "$rival_name" =~ ^Rival[0-9]*$ ]] || { echo "== the server named no rival role ($rival_name)"; exit 1; }
  rival_road_file=$run/rival-first-run.play
  sed "s/\"Wanderer\"/\"$rival_name\"/" content/play/first-run.play >"$rival_road_file"
  echo "$rival_name" >"$run/rival/name"
elif [ ! -s "$run/rival/name" ]; then
  # A rival folder from before the name was kept: the server names the device's role.
  ask /quick-start/role "$(head -n 1 "$run/rival/device-id")" >"$run/rival/name"
fi
rival_name=$(head -n 1 "$run/rival/name")
# The main client invites the rival's role by its name.
duel_file=$run/duel.play
sed "s/\"Rival\"/\"$rival_name\"/" content/play/duel.play >"$duel_file"
echo "== rival: start-up.play $rival_road rival.play"
"$build/app/client/client" --backend "$url" --data "$run/rival" --developer-token-file "$token_file" --play content/play/start-up.play \
  --play "$rival_road_file" --play content/play/rival.play --frames 90000 >"$run/rival.log" 2>&1 &
rival=$!
trap 'kill $rival 2>/dev/null || true; wait $rival 2>/dev/null || true; kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
files=(start-up.play "$road" world.play social.play duel.play battle.play pets.play arena.play shop.play league.play cross-league.play stamina.play welfare.play guild.play modes.play lottery.play daily.play seven-day.play luck-pool.play outreach.play)
echo "== client: ${files[*]}"
# The terminal gets the road (the client's road, world, battle and function lines, its warnings and
# errors, and the play steps that act with their answers); the log gets every line.
"$build/app/client/client" --backend "$url" --data "$run/client" --developer-token-file "$token_file" --play content/play/start-up.play \
  --play "$road_file" --play content/play/world.play --play content/play/social.play --play "$duel_file" --play content/play/battle.play --play content/play/pets.play --play content/play/arena.play \
  --play content/play/shop.play --play content/play/league.play --play content/play/cross-league.play --play content/play/stamina.play --play content/play/welfare.play \
  --play "$guild_file" --play content/play/modes.play --play content/play/lottery.play --play content/play/daily.play --play content/play/seven-day.play --play content/play/luck-pool.play --play content/play/outreach.play --frames 90000 "$@" 2>&1 | tee "$run/client.log" | grep --line-buffered -E 'road: |world: |battle: |functions: |^[^[]|client: |total file size|\] \[(warning|error|critical)\] '
status=${PIPESTATUS[0]}
set -e
# The rival stops with the main client; its league lines follow (its state readings are log lines).
kill $rival 2>/dev/null || true
wait $rival 2>/dev/null || true
sed -E 's/^\[[^]]*\] \[[a-z]+\] play: //' "$run/rival.log" | grep -E '^league |^team |^play: rival.play' | sed 's/^/rival: /' || true
# Each play file as the client's play lines tell it: ran to its end, stopped at a line, or not run.
for file in "${files[@]}"; do
  if grep -q "^play: $file ran to its end\$" "$run/client.log"; then
    echo "== $file: ran to its end"
  elif at=$(grep -o -m 1 -E "^play: (stopped at )?$file line [0-9]+" "$run/client.log"); then
    echo "== $file: stopped at line ${at##* }"
  else
    echo "== $file: not run"
  fi
done
if [ "$status" -eq 0 ]; then
  echo "== in the world; the client's log is $run/client.log"
else
  echo "== the client stopped with status $status; its log is $run/client.log"
fi
exit "$status"
