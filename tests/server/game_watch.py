"""WATCH against a real radarline-server, in a real window under Xvfb: a daily run played and proved,
then the windowed game, on a window of another shape than the run's, opens SCORES, takes WATCH on the
player's own line, switches to 4x, and the watch ends with the points the server proved; back returns
to the board."""

import argparse
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_online  # noqa: E402
from serverkit import SKIP, Server, check, main_guard, remove, scoring_secret, scratch_folder  # noqa: E402


def start_display(folder):
    """An X server of its own on a display it picks; its process and the display's name."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        display = answer.readline().strip()
    check(display != "", "Xvfb named no display")
    return xvfb, ":" + display


def scenario(game, server, folder, steering):
    origin = f"http://127.0.0.1:{server.port}"
    dump, labels, log, _ = game_online.play(game, folder, "daily", origin, game_online.daily_from_menu(steering),
                                            game_online.MENU_FRAMES + 3300)
    check(dump["scene"] == "DailyResult", f"not on the result screen: {dump['scene']}\n{log[-2000:]}")
    status, board = server.json("GET", "/v1/boards/daily/20824")
    check(status == 200 and board["entries"][0]["player"] == "Ana", f"the daily board: {board}")
    points = board["entries"][0]["points"]
    check(points > 0, "the fixture's run should score")

    # Frames of the window: the menu is up by 500; the run is fetched soon after 640; Space makes it
    # 4x; by 2600 even a watch at 1x is over, and back returns to the board.
    script = os.path.join(folder, "watch-script.txt")
    with open(script, "w") as out:
        out.write("\n".join(["500 click btnLogIn", "520 click btnLeaderboard", "640 click btnWatch1",
                             "700 key down Space", "701 key up Space", "2600 back"]) + "\n")
    xvfb, display = start_display(folder)
    try:
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS=(os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":"))
        env.pop("SDL_VIDEODRIVER", None)
        command = [game, "--data-dir", os.path.join(folder, "game-data"), "--server", origin, "--input", script,
                   "--screen", "1280x800", "--set", "PlayerName=Ana", "--steps", "700", "--dump", "-"]
        result = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=600)
    finally:
        xvfb.terminate()
        xvfb.wait(30)
    log = result.stderr
    check(result.returncode == 0, f"the windowed game failed ({result.returncode}):\n{log[-3000:]}")
    check("watch: the run of Ana of day 20824, played on 1920x1080" in log, f"no watch began:\n{log[-3000:]}")
    check(f"watch: back to the game; the run ended with {points} points" in log,
          f"the watch did not end with the proved {points} points:\n{log[-3000:]}")
    dump = json.loads(result.stdout)
    labels = {label["object"]: label["text"] for label in dump["labels"]}
    check(dump["scene"] == "Menu3D" and labels.get("txtRank1") == "1.  Ana",
          f"back is not the board: {dump['scene']} {labels.get('txtRank1')!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--game", required=True)
    options = parser.parse_args()
    if shutil.which("Xvfb") is None:
        if os.environ.get("CI") == "true":
            check(False, "Xvfb is needed (tools/setup.sh --test installs it)")
        print("skipped: game_watch needs Xvfb")
        sys.exit(SKIP)
    folder = scratch_folder("game-watch")
    server = None
    try:
        secret, scripts = scoring_secret(options.game, folder, game_online.DAY, ("Ana",))
        os.makedirs(os.path.join(folder, "store"))
        server = Server(options.server, "sqlite:" + os.path.join(folder, "store", "radarline.sqlite"),
                        os.path.join(folder, "store"), day=game_online.DAY, secret_text=secret)
        scenario(options.game, server, folder, scripts["Ana"])
        print("watch: the player's own run replayed in a window with the server's proved points")
    finally:
        if server:
            server.stop()
        remove(folder)


if __name__ == "__main__":
    main_guard(main)
