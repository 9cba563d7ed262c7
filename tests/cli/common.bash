# Shared by the command-line checks: `source` it with the binary's path as the first argument.
# Gives $radarline, a scratch folder $data (removed on exit), fail MESSAGE, and finish NAME.
set -u
radarline="$1"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
finish() {
  [ "$failures" -eq 0 ] && echo "$1: ok"
  exit $((failures > 0))
}
