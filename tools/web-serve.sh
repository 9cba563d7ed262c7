#!/usr/bin/env bash
# Serves the browser build (build/wasm/site, made by tools/web-build.sh) on every address of this
# machine, so that a phone on the same network can open it: tools/web-serve.sh [PORT] [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
site="${2:-build/wasm/site}"
if [ ! -f "$site/index.html" ]; then
  echo "web-serve: no site in $site; build it with tools/web-build.sh" >&2
  exit 1
fi
echo "Serving $site on port $port: http://localhost:$port/ here; from a phone, this machine's address."
exec python3 - "$port" "$site" <<'PY'
import functools, http.server, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile .wasm while it downloads only when it is served under its own type.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}
    def end_headers(self):
        # The service worker decides what is kept; the server makes it look for a new build each visit.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()
port, folder = int(sys.argv[1]), sys.argv[2]
server = http.server.ThreadingHTTPServer(("", port), functools.partial(Handler, directory=folder))
server.serve_forever()
PY
