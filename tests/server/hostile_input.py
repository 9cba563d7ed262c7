#!/usr/bin/env python3
"""Hostile input against a real server on SQLite: malformed JSON, huge bodies, bad tokens, names with SQL
and path characters, and recordings that would hang or explode the replay (its step budget, its size
limit). After each kind the server must still answer, with JSON errors that name no SQL and carry no
trace, and the store must hold exactly what the honest requests put there.

usage: hostile_input.py --server radarline-server --game radarline
"""

import argparse
import os
import socket
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serverkit import (Server, check, main_guard, record_run, remove, scoring_secret,  # noqa: E402
                       scratch_folder, steering_script)

DAY = "2027-01-06"
TELLTALES = ("sqlite", "SELECT", "INSERT", "syntax", "postgres", "terminate", "what():", "std::")


def json_error(server, method, path, body=None, token=None, headers=None, want=None):
    status, answer_headers, data = server.request(method, path, body, token, headers)
    check(answer_headers.get("Content-Type", "").startswith("application/json"), f"{path}: not JSON: {data[:100]!r}")
    text = data.decode("utf-8", "replace")
    check('"error"' in text, f"{method} {path}: no error message: {text[:200]}")
    check(not any(t in text for t in TELLTALES), f"{method} {path}: the answer tells too much: {text[:300]}")
    if want is not None:
        check(status == want, f"{method} {path} {str(body)[:60]!r}: {status}, wanted {want}: {text[:200]}")
    return status, text


def malformed_json(server):
    bodies = ["", "{", "}", "null", "[]", '"name"', "{'name':'x'}", '{"name":"x","secret":}',
              '{"name":"x" "secret":"y"}', '{"name":"x","secret":"yyyyyyyy",}', "\xff\xfe{}",
              '{"name":"x\\ud800","secret":"yyyyyyyy"}', '{"name":"x","name":"y","secret":"zzzzzzzz"}',
              '{"name":{"$gt":""},"secret":"yyyyyyyy"}', '{"name":["x"],"secret":"yyyyyyyy"}',
              '{"name":"x","secret":"yyyyyyyy"}\x00trailing', "[" * 2000 + "]" * 2000,
              '{"name":1,"secret":"yyyyyyyy"}', '{"name":"x","secret":"short"}', '{"name":"x"}']
    for body in bodies:
        json_error(server, "POST", "/v1/players", body, want=400)


def huge_bodies(server, token):
    json_error(server, "POST", "/v1/players", '{"name":"x","secret":"' + "y" * 5000 + '"}', want=413)
    json_error(server, "POST", "/v1/boards/campaign/scores", '{"points":1' + " " * 5000 + "}", token=token, want=413)
    # Past the largest body at all: refused before it is read (the header says how long it would be).
    status, text = json_error(server, "POST", "/v1/daily/20824/runs", b"1 back\n" * (700 * 1024), token=token)
    check(status == 413, f"a 4.9 MiB run: {status} {text[:100]}")
    # A Content-Length that lies: the server must not wait for ever or grow without end.
    with socket.create_connection(("127.0.0.1", server.port), timeout=30) as raw:
        raw.sendall(b"POST /v1/players HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999\r\n\r\n{")
        reply = raw.recv(4096)
        check(b" 413 " in reply.split(b"\r\n")[0], f"a huge Content-Length: {reply[:100]!r}")
    with socket.create_connection(("127.0.0.1", server.port), timeout=30) as raw:
        raw.sendall(b"GET /healthz HTTP/1.1\r\nHost: x\r\nX-Long: " + b"a" * 100000 + b"\r\n\r\n")
        try:
            reply = raw.recv(4096)
        except ConnectionResetError:
            reply = b""
        check(b" 200 " not in reply.split(b"\r\n")[0], "a 100 KB header line was served")


def bad_tokens(server, path):
    for headers in ({}, {"Authorization": "Bearer"}, {"Authorization": "Bearer "}, {"Authorization": "Basic YTpi"},
                    {"Authorization": "Bearer " + "0" * 64}, {"Authorization": "Bearer " + "g" * 64},
                    {"Authorization": "Bearer " + "A" * 64}, {"Authorization": "Bearer ' OR 1=1 --"},
                    {"Authorization": "Bearer " + "0" * 4000}, {"Authorization": "bearer " + "0" * 64}):
        json_error(server, "POST", path, "#! version x\n", headers=headers, want=401)
        json_error(server, "POST", "/v1/boards/campaign/scores", '{"points":5}', headers=headers, want=401)


def hostile_names(server):
    accepted = ["Robert');DROP", "';DELETE--", "%2e%2e", "..", "<script>", "x'or'1'='1", "Ђорђе"]
    for name in accepted:
        status, answer = server.json("POST", "/v1/players", {"name": name, "secret": "hostile-secret"})
        check(status == 201, f"the name {name!r} is a good name: {status} {answer}")
    for name in ["../../etc/passwd", "a/b", "a\\b", "LastName", "lastname", "a b", "a\x00b", "\x1b[2J", "",
                 "x" * 300]:
        json_error(server, "POST", "/v1/players", {"name": name, "secret": "hostile-secret"}, want=400)
    status, board = server.json("GET", "/v1/boards/campaign")
    check(status == 200, "the boards still answer")
    for name in accepted:
        token = server.sign_in(name, "hostile-secret")
        status, answer = server.json("POST", "/v1/boards/campaign/scores", {"points": 10}, token=token)
        check(status == 200, f"{name!r} reports a score: {answer}")
    status, board = server.json("GET", "/v1/boards/campaign?limit=100")
    check(sorted(e["player"] for e in board["entries"]) == sorted(accepted), f"the board: {board}")
    for name in accepted:
        status, around = server.json("GET", "/v1/boards/campaign?around=" + quote(name) + "&k=0")
        check(status == 200 and around["entries"][0]["player"] == name, f"around {name!r}: {status} {around}")
    # Path tricks in the recording's player: nothing outside the store is ever read.
    for player in ("..%2F..%2Fetc%2Fpasswd", "%2e%2e", "Robert')%3BDROP", "%00", "a%2Fb"):
        status, headers, data = server.request("GET", f"/v1/daily/20824/runs/{player}/recording")
        check(status in (403, 404) and b"root:" not in data, f"recording of {player}: {status}")
    # Long paths against the routes' patterns: answered, and the server lives on.
    for path in ("/v1/boards/" + "a" * 7000, "/v1/daily/20824/runs/" + "b" * 7000 + "/recording",
                 "/v1/daily/" + "1" * 7000):
        status, _, data = server.request("GET", path)
        check(status in (400, 403, 404, 414, 431), f"a long path: {status}")
        check(server.request("GET", "/healthz")[0] == 200, "the server died of a long path")
    for path in ("/v1/boards/../../etc/passwd", "/v1/boards/daily/20824%27%20OR%201=1", "/v1/boards/weekly/x",
                 "/v1/daily/99999999", "/v1/daily/-1", "/v1/boards/daily/20824?limit=-1",
                 "/v1/boards/daily/20824?limit=1e9", "/v1/boards/daily/20824?around=x&k=999999999999"):
        status, _, data = server.request("GET", path)
        check(status in (400, 404) and b"root:" not in data, f"{path}: {status} {data[:100]!r}")


def quote(text):
    from urllib.parse import quote as url_quote
    return url_quote(text, safe="")


def hanging_and_exploding_runs(server, game, folder, challenge, token):
    path = f"/v1/daily/{challenge['day']}/runs"
    honest = record_run(game, folder, challenge, "hostile", steering_script(0)).decode("utf-8", "surrogateescape")
    header = "".join(line + "\n" for line in honest.split("\n") if line.startswith("#!"))
    cases = {
        # A pause that is never lifted: the day never ends.
        "paused for ever": header + "5 focus lost\n",
        # Frames of a thousandth of a second: a day would take sixty thousand of them.
        "tiny frames": header + "".join(f"{n} frame 0.001\n" for n in range(1, 200000)),
        # Events far past the end of any day.
        "far future": header + "999999999 click btnFire\n",
        "huge numbers": header + "1 touch began 1e308 -1e308\n",
        "garbage": header + "\x00\x01\xff\xfe not a script\n",
        "no header": "1 click btnFire\n",
        "only a header": header,
    }
    for name, run in cases.items():
        started = time.monotonic()
        status, text = json_error(server, "POST", path, run.encode("utf-8", "surrogateescape"), token=token)
        elapsed = time.monotonic() - started
        check(status in (413, 422), f"the run '{name}' was answered {status}: {text[:200]}")
        check(elapsed < 30, f"the run '{name}' took {elapsed:.1f} s to refuse")
        print(f"{name}: {status} {text} ({elapsed * 1000:.0f} ms)")
    status, board = server.json("GET", f"/v1/boards/daily/{challenge['day']}")
    check(status == 200 and board["entries"] == [], f"refused runs are on the board: {board}")
    status, result = server.json("POST", path, honest, token=token)
    check(status == 200 and result["counted"], f"the honest run after them: {status} {result}")

    # A client that hands a run in and goes at once: the run was taken, so it is proved and kept.
    gone = server.sign_in("Gone", "gone-secret")
    body = honest.encode("utf-8", "surrogateescape")
    with socket.create_connection(("127.0.0.1", server.port), timeout=30) as raw:
        raw.sendall(f"POST {path} HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {gone}\r\n"
                    f"Content-Length: {len(body)}\r\nConnection: close\r\n\r\n".encode() + body)
    for _ in range(100):
        status, around = server.json("GET", f"/v1/boards/daily/{challenge['day']}?around=Gone&k=0")
        if status == 200:
            break
        time.sleep(0.1)
    check(status == 200 and around["entries"][0]["points"] == result["points"],
          f"the run of a client that left was lost: {status} {around}")


def rate_limits(options, folder, secret):
    """A server with tight limits answers 429 with Retry-After past them, per address and per player."""
    tight = Server(options.server, "sqlite:" + os.path.join(folder, "tight.sqlite"), folder, day=DAY,
                   secret_text=secret, extra=["--rate-sign-in", "1:2", "--rate-player", "1:1",
                                              "--rate-address", "1:40"])
    try:
        first = tight.sign_in("Rate", "rate-secret")
        tight.sign_in("Other", "rate-secret")
        status, headers, data = tight.request("POST", "/v1/players", b'{"name":"Third","secret":"rate-secret"}')
        check(status == 429 and int(headers.get("Retry-After", "0")) > 0, f"a third sign-in: {status} {data!r}")
        status, _ = tight.json("POST", "/v1/boards/campaign/scores", {"points": 1}, token=first)
        check(status == 200, f"a first score: {status}")
        status, headers, data = tight.request("POST", "/v1/boards/campaign/scores", b'{"points":2}', token=first)
        check(status == 429 and int(headers.get("Retry-After", "0")) > 0, f"a second score at once: {status}")
        for _ in range(40):
            status, headers, _ = tight.request("GET", "/healthz")
        check(status == 429 and int(headers.get("Retry-After", "0")) > 0, f"the address's 40 requests: {status}")
    finally:
        tight.stop()


def step_budget(options, folder, secret):
    """A server whose step budget is shorter than a day refuses an honest run of a whole day."""
    short = Server(options.server, "sqlite:" + os.path.join(folder, "short.sqlite"), folder, day=DAY,
                   secret_text=secret, extra=["--max-steps", "500"])
    try:
        status, challenge = short.json("GET", "/v1/daily")
        honest = record_run(options.game, folder, challenge, "budget", steering_script(0))
        status, text = json_error(short, "POST", f"/v1/daily/{challenge['day']}/runs", honest,
                                  token=short.sign_in("Budget", "budget-secret"))
        check(status == 422, f"a run past the step budget: {status} {text}")
        print(f"a day on a 500-step budget: {status} {text}")
    finally:
        short.stop()


def command_line(options, folder):
    """Bad command lines exit 2 with a message, a store that cannot be opened 1; none serves."""
    import subprocess
    secret = os.path.join(folder, "long-secret")
    with open(secret, "w") as out:
        out.write("a secret long enough to use\n")
    short = os.path.join(folder, "short-secret")
    with open(short, "w") as out:
        out.write("short\n")
    store = "sqlite:" + os.path.join(folder, "cli.sqlite")
    cases = [
        (["--listen", "127.0.0.1:0", "--secret-file", secret], 2, "--db"),
        (["--db", "mysql://x", "--secret-file", secret], 2, "--db"),
        (["--db", store, "--secret-file", secret, "--workers", "0"], 2, "--workers"),
        (["--db", store, "--secret-file", secret, "--day", "2027-02-30"], 2, "--day"),
        (["--db", store, "--secret-file", secret, "--listen", "127.0.0.1:99999"], 2, "--listen"),
        (["--db", store, "--secret-file", secret, "--frobnicate", "1"], 2, "unknown option"),
        (["--db", store], 2, "secret"),
        (["--db", store, "--secret-file", os.path.join(folder, "no-such-file")], 2, "secret"),
        (["--db", store, "--secret-file", short], 2, "at least 16"),
        (["--db", "sqlite:" + os.path.join(folder, "no", "such", "folder.sqlite"), "--secret-file", secret,
          "--listen", "127.0.0.1:0"], 1, "SQLite"),
    ]
    environment = {k: v for k, v in os.environ.items() if k != "RADARLINE_SERVER_SECRET"}
    for arguments, status, words in cases:
        result = subprocess.run([options.server, *arguments], capture_output=True, text=True, timeout=30,
                                env=environment, stdin=subprocess.DEVNULL)
        check(result.returncode == status and words in result.stderr,
              f"{arguments}: exit {result.returncode}, wanted {status} saying {words!r}: {result.stderr[-300:]}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--game", required=True)
    options = parser.parse_args()
    folder = scratch_folder("hostile")
    server = None
    try:
        database = "sqlite:" + os.path.join(folder, "store.sqlite")
        secret, _ = scoring_secret(options.game, folder, DAY, ["Hostile"])
        server = Server(options.server, database, folder, day=DAY, secret_text=secret,
                        extra=["--workers", "2", "--rate-address", "100000:100000", "--rate-sign-in", "100000:1000",
                               "--rate-player", "100000:1000"])
        status, challenge = server.json("GET", "/v1/daily")
        token = server.sign_in("Hostile", "hostile-secret")
        malformed_json(server)
        huge_bodies(server, token)
        bad_tokens(server, f"/v1/daily/{challenge['day']}/runs")
        hostile_names(server)
        hanging_and_exploding_runs(server, options.game, folder, challenge, token)
        check(server.json("GET", "/healthz")[0] == 200, "the server is not healthy after all that")
        check(server.stop() == 0, "the server did not stop cleanly")
        command_line(options, folder)
        step_budget(options, folder, secret)
        rate_limits(options, folder, secret)
        print("1 passed, 0 failed")
    finally:
        if server:
            server.stop()
        remove(folder)


if __name__ == "__main__":
    main_guard(main)
