#!/usr/bin/env bash
# Installs what is missing, builds radarline-server and starts it on 127.0.0.1 with SQLite in a folder:
#   tools/serve.sh [--data DIR] [--port PORT] [other radarline-server options, such as --day YYYY-MM-DD]
# DIR (default ~/.local/share/radarline-server) holds the store (radarline.sqlite) and the server's
# secret (server-secret, made on the first start, readable by its owner alone).
set -euo pipefail
cd "$(dirname "$0")/.."
data="${XDG_DATA_HOME:-$HOME/.local/share}/radarline-server"
port=8080
passed=()
while [ $# -gt 0 ]; do
  case "$1" in
  --data) data="$2"; shift 2 ;;
  --port) port="$2"; shift 2 ;;
  *) passed+=("$1"); shift ;;
  esac
done
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target radarline-server -j "$(nproc)"
(umask 077 && mkdir -p "$data")
if [ ! -s "$data/server-secret" ]; then
  (umask 077 && head -c 32 /dev/urandom | od -An -v -tx1 | tr -d ' \n' >"$data/server-secret")
fi
exec build/release/src/server/radarline-server --listen "127.0.0.1:$port" --db "sqlite:$data/radarline.sqlite" \
  --secret-file "$data/server-secret" "${passed[@]}"
