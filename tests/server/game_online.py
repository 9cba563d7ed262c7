"""The game against a real radarline-server: the real game, headless, with --server, from its menu.
A daily challenge played from the menu is handed in, proved and ranked, and its result screen shows the
rank; a second run of the day is answered with the first; SCORES shows the board and the player's rank;
SEND SCORE reaches the campaign board; and a server that does not answer leaves the game in its menu,
saying so, without a hang."""

import argparse
import json
import os
import socket
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serverkit import Server, check, main_guard, remove, scoring_secret, scratch_folder  # noqa: E402

DAY = "2027-01-06"  # day 20824
MENU_FRAMES = 311   # the DAILY CHALLENGE click's frame, and the one its answer comes in


def play(game, folder, name, server, script_lines, steps, extra=()):
    """The game headless from its start-up scene with the script; its dump at the end and its log."""
    script = os.path.join(folder, f"{name}-script.txt")
    with open(script, "w") as out:
        out.write("\n".join(script_lines) + "\n")
    command = [game, "--headless", "--data-dir", os.path.join(folder, "game-data"), "--server", server,
               "--input", script, "--steps", str(steps), "--dump", "-"] + list(extra)
    started = time.monotonic()
    result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=300)
    check(result.returncode == 0, f"the game failed: {' '.join(command)}\n{result.stderr[-3000:]}")
    dump = json.loads(result.stdout)
    labels = {label["object"]: label["text"] for label in dump["labels"]}
    return dump, labels, result.stderr, time.monotonic() - started


def daily_from_menu(steering):
    """Types the name, takes DAILY CHALLENGE and steers the battle as the recorded fixture does."""
    lines = ["300 type txtPlayerName Ana", "310 click btnDailyChallenge"]
    for line in steering:
        frame, rest = line.split(" ", 1)
        lines.append(f"{int(frame) + MENU_FRAMES} {rest}")
    return lines


def scenario(game, server, folder, steering):
    origin = f"http://127.0.0.1:{server.port}"
    dump, labels, log, _ = play(game, folder, "daily", origin, daily_from_menu(steering), MENU_FRAMES + 3300)
    check(dump["scene"] == "DailyResult", f"not on the result screen: {dump['scene']}\n{log[-2000:]}")
    check(labels.get("txtDailyRank") == "RANK 1 OF THE DAY", f"the result screen says {labels.get('txtDailyRank')!r}")
    status, board = server.json("GET", "/v1/boards/daily/20824")
    check(status == 200 and [e["player"] for e in board["entries"]] == ["Ana"], f"the daily board: {board}")
    points = board["entries"][0]["points"]
    check(points > 0 and labels.get("txtDailyPoints") == str(points),
          f"the screen's points {labels.get('txtDailyPoints')!r} are not the board's proved {points}")
    secret_file = os.path.join(folder, "game-data", "PlayerSecret.txt")
    check(stat.S_IMODE(os.stat(secret_file).st_mode) == 0o600, "the player's secret is readable by others")
    with open(secret_file) as kept:
        secret = kept.read().strip()
    check(secret not in log, "the player's secret reached the log")
    check(not any(" 422" in line or " 500" in line for line in server.log), "\n".join(server.log[-10:]))

    # The same day again: the first run counts.
    _, labels, _, _ = play(game, folder, "again", origin, daily_from_menu(steering[:10]), MENU_FRAMES + 3300)
    check(labels.get("txtDailyRank") == f"Your first run of the day counts: {points} points, rank 1.",
          f"a second run: {labels.get('txtDailyRank')!r}")

    # SCORES, signed in: today's board with the player's rank; SEND SCORE reaches the campaign board.
    _, labels, log, _ = play(game, folder, "scores", origin,
                             ["300 type txtPlayerName Ana", "301 click btnLogIn", "302 click btnSendScore",
                              "303 click btnLeaderboard"], 320, ["--set", "Points=1234.5"])
    check(labels.get("txtLeaderboardTitle") == "DAILY 2027-01-06", f"the board's title: {labels}")
    check(labels.get("txtRank1") == "1.  Ana" and labels.get("txtScore1") == f"{points:,}",
          f"the first line: {labels.get('txtRank1')!r} {labels.get('txtScore1')!r}")
    check(labels.get("txtSignedIn") == "Signed in as Ana  -  rank 1 of 1", f"{labels.get('txtSignedIn')!r}")
    status, campaign = server.json("GET", "/v1/boards/campaign")
    check(status == 200 and campaign["entries"] == [{"rank": 1, "player": "Ana", "points": 1234}],
          f"the campaign board: {campaign}")

    # A server that is not there: the menu says so, the game plays on, nothing hangs.
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        closed = probe.getsockname()[1]
    dump, labels, _, seconds = play(game, folder, "down", f"http://127.0.0.1:{closed}",
                                    ["300 click btnDailyChallenge"], 400)
    check(dump["scene"] == "Menu3D", f"with no server the game left the menu: {dump['scene']}")
    check(labels.get("txtMessage") == "No daily challenge: The server does not answer.",
          f"the menu says {labels.get('txtMessage')!r}")
    check(seconds < 30, f"a silent server held the game for {seconds:.0f} s")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--game", required=True)
    options = parser.parse_args()
    folder = scratch_folder("game-online")
    server = None
    try:
        secret, scripts = scoring_secret(options.game, folder, DAY, ("Ana",))
        os.makedirs(os.path.join(folder, "store"))
        server = Server(options.server, "sqlite:" + os.path.join(folder, "store", "radarline.sqlite"),
                        os.path.join(folder, "store"), day=DAY, secret_text=secret)
        scenario(options.game, server, folder, scripts["Ana"])
        print("the game online: ranked from the menu, boards and scores shown, a silent server survived")
    finally:
        if server:
            server.stop()
        remove(folder)


if __name__ == "__main__":
    main_guard(main)
