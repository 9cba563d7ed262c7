#!/usr/bin/env python3
"""A bounded load test on loopback: N clients, each signing in M players and handing in one real run
(recorded once by the game) for each; a client that is told 503 waits its Retry-After and hands the run
in again. It stops by itself (a fixed count of runs, and a time limit), reports proved runs a second and
the median and 99th-percentile latency of the run requests, and checks that nothing accepted was lost:
every run answered 200 is on the daily board, and the board holds nothing else.

usage: load_test.py --server radarline-server --game radarline --store sqlite|postgres
                    [--clients N] [--runs M] [--workers W] [--servers S] [--json FILE]
"""

import argparse
import json
import os
import statistics
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serverkit import (PostgresCluster, Server, check, main_guard, record_run, remove,  # noqa: E402
                       scoring_secret, scratch_folder, steering_script)

DAY = "2027-01-06"
TIME_LIMIT = 600  # seconds: the test gives up, and fails, past this


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--store", choices=("sqlite", "postgres"), required=True)
    parser.add_argument("--clients", type=int, default=4)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--workers", type=int, default=2)
    parser.add_argument("--queue", type=int, default=2, help="runs waiting for a worker before 503")
    parser.add_argument("--servers", type=int, default=1, help="servers on the one store (PostgreSQL only)")
    parser.add_argument("--json", help="write the figures here too")
    options = parser.parse_args()
    check(options.clients * options.runs <= 20000, "a load test is bounded: at most 20000 runs")
    check(options.servers == 1 or options.store == "postgres", "several servers need PostgreSQL")

    folder = scratch_folder(f"load-{options.store}")
    cluster = None
    servers = []
    try:
        if options.store == "postgres":
            cluster = PostgresCluster()
            database = cluster.url
        else:
            database = "sqlite:" + os.path.join(folder, "store.sqlite")
        # Every limit of a real server, less the per-address and per-player rates: here every client is
        # one address, and the test is the flood.
        extra = ["--workers", str(options.workers), "--queue", str(options.queue), "--rate-address", "1000000:1000000",
                 "--rate-sign-in", "1000000:1000000", "--rate-player", "1000000:1000000"]
        secret, _ = scoring_secret(options.game, folder, DAY, ["load"])
        servers = [Server(options.server, database, folder, day=DAY, extra=extra, secret_text=secret)
                   for _ in range(options.servers)]
        status, challenge = servers[0].json("GET", "/v1/daily")
        check(status == 200, f"daily: {challenge}")
        recording = record_run(options.game, folder, challenge, "load", steering_script(0))
        path = f"/v1/daily/{challenge['day']}/runs"

        latencies = []
        accepted = []
        busy = [0]
        errors = []
        lock = threading.Lock()
        deadline = time.monotonic() + TIME_LIMIT

        # Sign-ins first, outside the timing: they are made slow on purpose (the secret's hash).
        tokens = {(n, r): servers[n % len(servers)].sign_in(f"load{n}x{r}", f"load-secret-{n}-{r}")
                  for n in range(options.clients) for r in range(options.runs)}

        def client(number):
            server = servers[number % len(servers)]
            try:
                for run in range(options.runs):
                    token = tokens[(number, run)]
                    while True:
                        check(time.monotonic() < deadline, "the load test ran out of time")
                        started = time.monotonic()
                        status, headers, data = server.request("POST", path, recording, token=token)
                        elapsed = time.monotonic() - started
                        if status == 503:
                            with lock:
                                busy[0] += 1
                            time.sleep(min(5, int(headers.get("Retry-After", "1"))) / 10)
                            continue
                        check(status == 200, f"a run was answered {status}: {data[:200]!r}")
                        answer = json.loads(data)
                        check(answer["counted"] is True, f"a first run not counted: {answer}")
                        with lock:
                            latencies.append(elapsed)
                            accepted.append(f"load{number}x{run}")
                        break
            except Exception as failure:  # the thread reports, the main thread fails
                with lock:
                    errors.append(repr(failure))

        threads = [threading.Thread(target=client, args=(n,)) for n in range(options.clients)]
        started = time.monotonic()
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        wall = time.monotonic() - started
        check(not errors, f"clients failed: {errors[:3]}")

        total = options.clients * options.runs
        status, board = servers[-1].json("GET", f"/v1/boards/daily/{challenge['day']}?limit=100")
        check(status == 200, f"board: {board}")
        on_board = set()
        for server in servers:
            for name in accepted:
                status, around = server.json("GET", f"/v1/boards/daily/{challenge['day']}?around={name}&k=0")
                check(status == 200 and around["entries"][0]["player"] == name, f"{name} was accepted and lost")
                on_board.add(name)
        check(len(accepted) == total and len(on_board) == total, f"{len(accepted)} accepted, {len(on_board)} kept")
        # The board holds no more than was accepted.
        check(len(board["entries"]) == min(100, total) and board["total"] == total,
              f"the board holds {board['total']} entries, {total} were accepted")

        latencies.sort()
        figures = {
            "store": options.store, "servers": options.servers, "workers": options.workers, "queue": options.queue,
            "clients": options.clients, "runsEach": options.runs, "runs": total,
            "seconds": round(wall, 2), "provedPerSecond": round(total / wall, 1),
            "medianMs": round(statistics.median(latencies) * 1000, 1),
            "p99Ms": round(latencies[min(len(latencies) - 1, int(len(latencies) * 0.99))] * 1000, 1),
            "busyAnswers": busy[0], "lost": total - len(on_board), "recordingBytes": len(recording),
        }
        print(json.dumps(figures))
        if options.json:
            with open(options.json, "w") as out:
                json.dump(figures, out)
        print("1 passed, 0 failed")
    finally:
        for server in servers:
            server.stop()
        if cluster:
            cluster.stop()
        remove(folder)


if __name__ == "__main__":
    main_guard(main)
