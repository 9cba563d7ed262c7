#!/usr/bin/env python3
"""Real servers through HTTP: on SQLite one server, on PostgreSQL two servers sharing one scratch cluster.
Sign-in, a challenge run recorded by the real game and proved and ranked, a tampered recording and a
forged claim refused, a second run not counted, the boards and the ranks around a player, and (on
PostgreSQL) both servers giving the same answers.

usage: e2e_servers.py --server radarline-server --game radarline --store sqlite|postgres [--unit server_tests]
"""

import argparse
import os
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serverkit import (PostgresCluster, Server, challenge_for, check, header_value, main_guard,  # noqa: E402
                       record_run, remove, scoring_secret, scratch_folder, with_header)

DAY = "2027-01-06"  # a Wednesday: day 20824, of 2027-W01
PLAYERS = ("Ana", "Bo", "Cvijeta", "Dule")


def scenario(servers, game, folder, secret, scripts):
    a, b = servers[0], servers[-1]
    # Sign-in: a new name, the same again, the same name in another case with another secret.
    status, answer = a.json("POST", "/v1/players", {"name": "Ana", "secret": "ana-secret-1"})
    check(status == 201 and len(answer["token"]) == 64, f"first sign-in: {status} {answer}")
    status, again = b.json("POST", "/v1/players", {"name": "ana", "secret": "ana-secret-1"})
    check(status == 200 and again["token"] != answer["token"], f"second sign-in: {status} {again}")
    status, taken = b.json("POST", "/v1/players", {"name": "ANA", "secret": "not-anas-secret"})
    check(status == 409 and "error" in taken, f"a known name with another secret: {status} {taken}")
    ana = again["token"]
    tokens = {"Ana": ana}
    for name in PLAYERS[1:]:
        tokens[name] = a.sign_in(name, f"{name}-secret-x")

    # The day's challenge is the same on every server.
    status, challenge = a.json("GET", "/v1/daily")
    check(status == 200 and challenge == challenge_for(secret, DAY), f"daily: {status} {challenge}")
    for server in servers:
        check(server.json("GET", f"/v1/daily/{challenge['day']}") == (200, challenge), "the servers' challenges differ")
    check(a.json("GET", f"/v1/daily/{challenge['day'] + 1}")[0] == 404, "tomorrow's challenge is no one's business")

    # Runs recorded by the real game, each with its own input.
    runs = {name: record_run(game, folder, challenge, name, scripts[name]) for name in PLAYERS}
    for name, run in runs.items():
        check(header_value(run, "day") == str(challenge["day"]), f"{name}'s recording names another day")
    path = f"/v1/daily/{challenge['day']}/runs"

    # Tampered and forged runs first, so the honest one that follows is the first counted.
    claimed = int(header_value(runs["Ana"], "points"))
    forged = with_header(runs["Ana"], "points", claimed + 100)
    status, refusal = a.json("POST", path, forged, token=ana)
    check(status == 422 and refusal.get("error"), f"a forged claim: {status} {refusal}")
    tampered = tamper(runs["Ana"])
    status, refusal = b.json("POST", path, tampered, token=ana)
    check(status == 422 and refusal.get("error"), f"a tampered recording: {status} {refusal}")
    other_day = with_header(runs["Ana"], "day", challenge["day"] - 1)
    status, refusal = a.json("POST", path, other_day, token=ana)
    check(status == 422, f"a recording of another day: {status} {refusal}")
    other_version = with_header(runs["Ana"], "version", "0.0.0-another")
    status, refusal = b.json("POST", path, other_version, token=ana)
    check(status == 422 and "version" in refusal.get("error", ""), f"a run of another version: {status} {refusal}")
    status, refusal = a.json("POST", path, runs["Ana"], token="0" * 64)
    check(status == 401, f"a run without a real token: {status} {refusal}")

    results = {}
    if len(servers) > 1:
        # Dule hands the same run in to both servers at once: one of them counts it, the other answers
        # that first run, not counted.
        answers = []
        threads = [threading.Thread(target=lambda s=server: answers.append(s.json("POST", path, runs["Dule"],
                                                                                  token=tokens["Dule"])))
                   for server in servers]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        check(sorted(answer[1]["counted"] for answer in answers) == [False, True] and
              len({answer[1]["points"] for answer in answers}) == 1, f"one run on two servers at once: {answers}")
        results["Dule"] = answers[0][1]["points"]
    for index, (name, run) in enumerate(runs.items()):
        if name in results:
            continue
        server = servers[index % len(servers)]
        status, result = server.json("POST", path, run, token=tokens[name])
        check(status == 200 and result["counted"] is True, f"{name}'s run: {status} {result}")
        check(result["points"] == int(header_value(run, "points")),
              f"{name}: the server's replay gave {result['points']}, the game showed {header_value(run, 'points')}")
        results[name] = result["points"]

    # A second run the same day: the first run's result, not counted, on either server.
    second = runs["Bo"]
    for server in servers:
        status, result = server.json("POST", path, second, token=ana)
        check(status == 200 and result == {"points": results["Ana"], "rank": result["rank"], "counted": False},
              f"a second run: {status} {result}")

    # The daily board: every run, best first, ranks shared by ties.
    expected = sorted(results.items(), key=lambda item: (-item[1], item[0].lower()))
    boards = [server.json("GET", f"/v1/boards/daily/{challenge['day']}?limit=10") for server in servers]
    for status, board in boards:
        check(status == 200, f"daily board: {status} {board}")
        check([(e["player"], e["points"]) for e in board["entries"]] == expected, f"daily board: {board} vs {expected}")
        for entry in board["entries"]:
            check(entry["rank"] == 1 + sum(1 for _, p in expected if p > entry["points"]), f"a rank is wrong: {board}")
    check(all(board == boards[0] for board in boards), "the servers' daily boards differ")
    status, top = b.json("GET", f"/v1/boards/daily/{challenge['day']}?limit=2")
    check(status == 200 and len(top["entries"]) == 2 and top["total"] == len(PLAYERS), f"limit=2: {top}")

    # Around a player: the player's entry and k either side.
    position = [name for name, _ in expected].index("Cvijeta")
    status, around = a.json("GET", f"/v1/boards/daily/{challenge['day']}?around=cvijeta&k=1")
    want = [name for name, _ in expected][max(0, position - 1):position + 2]
    check(status == 200 and [e["player"] for e in around["entries"]] == want, f"around: {around} vs {want}")
    check(a.json("GET", f"/v1/boards/daily/{challenge['day']}?around=Nobody&k=1")[0] == 404, "around nobody")

    # The week's board adds the week's days up: this week holds one day so far.
    status, week = b.json("GET", "/v1/boards/weekly/2027-W01")
    check(status == 200 and [(e["player"], e["points"]) for e in week["entries"]] == expected, f"weekly: {week}")

    # The campaign board takes reported points and keeps the best.
    for points, best in ((5000, 5000), (1200, 5000), (7000, 7000)):
        status, result = a.json("POST", "/v1/boards/campaign/scores", {"points": points}, token=tokens["Bo"])
        check(status == 200 and result["points"] == best and result["reported"] is True, f"campaign: {result}")
    status, result = b.json("POST", "/v1/boards/campaign/scores", {"points": 6000}, token=tokens["Dule"])
    check(status == 200 and result["rank"] == 2, f"campaign rank: {result}")
    campaigns = [server.json("GET", "/v1/boards/campaign") for server in servers]
    check(campaigns[0][1]["entries"] == [{"rank": 1, "player": "Bo", "points": 7000},
                                         {"rank": 2, "player": "Dule", "points": 6000}], f"campaign: {campaigns[0]}")
    check(all(c == campaigns[0] for c in campaigns), "the servers' campaign boards differ")
    check(a.json("POST", "/v1/boards/campaign/scores", {"points": 1})[0] == 401, "a score without a token")

    # Recordings: while the day takes runs, each player sees only their own.
    recording_path = f"/v1/daily/{challenge['day']}/runs/Ana/recording"
    status, _, data = b.request("GET", recording_path, token=ana)
    check(status == 200 and data == runs["Ana"], f"own recording: {status}")
    status, _, data = b.request("GET", recording_path, token=tokens["Bo"])
    check(status == 403, f"another player's recording of an open day: {status}")
    status, _, data = b.request("GET", recording_path)
    check(status == 403, f"a recording of an open day without a token: {status}")
    return challenge, runs, results, tokens


def tamper(recording):
    """The same recording with the sight's first roll turned the other way: the replay plays another
    battle than the one whose points the header claims."""
    lines = recording.decode("utf-8", "surrogateescape").split("\n")
    for index, line in enumerate(lines):
        words = line.split()
        if len(words) == 4 and words[1] == "axis" and words[3] not in ("0", "-0"):
            words[3] = words[3][1:] if words[3].startswith("-") else "-" + words[3]
            lines[index] = " ".join(words)
            break
    changed = "\n".join(lines).encode("utf-8", "surrogateescape")
    check(changed != recording, "nothing to tamper with in the recording")
    return changed


def after_the_day(server_binary, database, folder, challenge, runs, secret):
    """A server a day later: yesterday's recordings are open to all, and its runs are closed."""
    later = Server(server_binary, database, folder, day="2027-01-07", secret_text=secret)
    try:
        status, _, data = later.request("GET", f"/v1/daily/{challenge['day']}/runs/ana/recording")
        check(status == 200 and data == runs["Ana"], f"a closed day's recording: {status}")
        check(later.request("GET", f"/v1/daily/{challenge['day']}/runs/Nobody/recording")[0] == 404, "nobody's run")
        check(later.json("GET", f"/v1/daily/{challenge['day']}") == (200, challenge), "yesterday's challenge changed")
        check(later.json("GET", "/v1/daily")[1]["day"] == challenge["day"] + 1, "today is not the next day")
        token = later.sign_in("Ana", "ana-secret-1")
        status, answer = later.json("POST", f"/v1/daily/{challenge['day']}/runs", runs["Ana"], token=token)
        check(status == 422, f"a run for a closed day: {status} {answer}")
        status, board = later.json("GET", f"/v1/boards/daily/{challenge['day']}")
        check(status == 200 and len(board["entries"]) == len(runs), f"the board after the day: {board}")
    finally:
        later.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--store", choices=("sqlite", "postgres"), required=True)
    parser.add_argument("--unit", help="server_tests, to run its PostgreSQL cases on the scratch cluster")
    options = parser.parse_args()

    folder = scratch_folder(f"e2e-{options.store}")
    cluster = None
    servers = []
    try:
        secret, scripts = scoring_secret(options.game, folder, DAY, PLAYERS)
        if options.store == "postgres":
            cluster = PostgresCluster()
            database = cluster.url
            if options.unit:
                unit = subprocess.run([options.unit, "--gtest_filter=*Postgres*"], capture_output=True, text=True,
                                      env=dict(os.environ, RADARLINE_TEST_POSTGRES=database), timeout=300)
                print(unit.stdout[-1500:])
                check(unit.returncode == 0 and "SKIPPED" not in unit.stdout.split("PASSED")[-1],
                      "the store's tests on PostgreSQL failed:\n" + unit.stdout[-3000:] + unit.stderr[-2000:])
                # They leave their own tables behind; the servers start from an empty database.
                subprocess.run([os.path.join(cluster.bin, "psql"), database, "-q", "-c",
                                "DROP SCHEMA public CASCADE; CREATE SCHEMA public;"], check=True,
                               capture_output=True, timeout=60)
            # Two servers start together on the one database: both migrate it, one after the other.
            servers = [Server(options.server, database, folder, day=DAY, secret_text=secret) for _ in range(2)]
        else:
            database = "sqlite:" + os.path.join(folder, "store.sqlite")
            servers = [Server(options.server, database, folder, day=DAY, secret_text=secret)]
        challenge, runs, results, tokens = scenario(servers, options.game, folder, secret, scripts)
        for server in servers:
            check(server.stop() == 0, "a server did not stop cleanly:\n" + "\n".join(server.log[-10:]))
            leaked = [line for line in server.log if any(t in line for t in list(tokens.values()) + ["-secret-"])]
            check(not leaked, f"the log shows secrets or tokens: {leaked[:3]}")
        after_the_day(options.server, database, folder, challenge, runs, secret)
        print(f"e2e on {options.store}: {len(servers)} server(s); day {challenge['day']} level {challenge['level']};"
              f" points {results}")
        print("1 passed, 0 failed")
    finally:
        for server in servers:
            server.stop()
        if cluster:
            cluster.stop()
        remove(folder)


if __name__ == "__main__":
    main_guard(main)
