#!/usr/bin/env python3
"""A bounded probe of the game's command line, as a hostile user would try it.

Generates command lines (game runs with their options, input scripts, save and difficulty commands,
the bot with its options), runs each once with a timeout, some under a file size limit (ulimit -f) and,
given a build without sanitizers, under a memory limit (ulimit -v), and reports what a run must never
do: end by a signal, hang past its timeout, print a sanitizer report or an uncaught exception, exit with
a status the command line does not give (0, 1 or 2), write a raw control character to the terminal,
leave a temporary file behind, or, for the bot, find a fault in the game.

    tools/probe.py build/asan/src/radarline                      # 2000 runs, seed 1
    tools/probe.py build/asan/src/radarline --runs 500 --seed 7
    tools/probe.py build/asan/src/radarline --plain build/ci/src/radarline   # adds ulimit -v runs

The same seed generates the same runs. Each finding is kept under --keep (default probe-findings/) with
its command line, its script and its output, and the summary says how many runs of each kind ran.
"""

import argparse
import collections
import concurrent.futures
import os
import random
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile

SCENES = ["Start", "Menu3D", "Instructions", "01", "Tabela"]
BUTTONS = ["btnNewGame", "btnContinue", "btnInstructions", "btnPrivacyPolicy", "btnLogIn", "btnLogOut",
           "btnLeaderboard", "btnSendScore", "btnCloseLeaderboard", "btnSettings", "btnSchemeDown",
           "btnSchemeUp", "btnFlashing", "btnTrackballDown", "btnTrackballUp", "btnCloseSettings", "btnFire",
           "btnFlares", "btnPause", "btnResume", "btnRestart", "btnMainMenu", "btnRadarSpeedPlus",
           "btnMissilesPlus", "btnMissilesMinus", "btnQuit", "btnNextLevel", "btnCancelBonus", "btnRateNow",
           "btnRateLater", "btnPay", "btnClosePay", "btnQuitInstruction", "btnRepeatInstruction", "nothing"]
SLIDERS = ["sldMusic", "sldSF", "btnFire"]
# Names a player could type or a file could hold: control characters, terminal escapes, bytes that are
# not UTF-8 (written as surrogate escapes), path characters, the last-name file's own name, the longest names.
HOSTILE_NAMES = ["Ana", "a/b", "..", "../x", "a\\b", "LastName", "lastname", "\x1b[2J", "\x1b]0;t\x07", "tab\there",
                 "\u009b31m", "bad\udcff", "cut\udcc5", "x" * 20, "x" * 21, "x" * 251, "x" * 252, "\u017e" * 30, " ",
                 "new\nline", "-", "--steps", "Bot", "CON", "a b c"]
# Values each field takes, then values it must refuse.
FIELDS = {
    "Level": (["1", "0", "-1", "5", "400", "1000000", "-1000000"], ["1000001", "2147483648", "x", "1e3"]),
    "Money": (["0", "25000", "1e30", "3.4e38", "1e-45"], ["-5", "nan", "inf"]),
    "Points": (["0", "77", "1e38"], ["-1"]),
    "Ammo": (["0", "250", "1e9"], ["-3"]),
    "Hits": (["0", "3.5"], ["-1"]),
    "GameOver": (["true", "false"], ["1", "yes"]),
    "BrzinaMax": (["1", "1e30", "-1e30"], []),
    "VelicinaMax": (["1", "1e30"], []),
    "trajanjePauzeMin": (["0", "20", "1e30"], ["-20"]),
    "trajanjePauzeMax": (["0", "20", "1e30"], []),
}


def escape_bytes(text):
    return text.encode("utf-8", "surrogateescape")


class Run:
    """One generated command: its arguments, an optional script, limits, and what it is."""

    def __init__(self, kind, args, script=None, limit_files=None, limit_memory=None, plain=False, setup=None):
        self.kind = kind
        self.args = args
        self.script = script
        self.limit_files = limit_files
        self.limit_memory = limit_memory
        self.plain = plain
        self.setup = setup or []


def script_lines(rng):
    """A generated input script: mostly well-formed, with hostile text and now and then a bad line."""
    lines = []
    frame = 1
    down = set()
    for _ in range(rng.randint(1, 40)):
        frame += rng.choice([0, 1, 1, 2, 5, 30, 200])
        if rng.random() < 0.03:
            frame = rng.choice([9000000000000000000, 9223372036854775807, 2 ** 40])
        roll = rng.random()
        if roll < 0.35:
            finger = rng.choice([0, 0, 0, 1, 2, 7, 2147483647])
            x = pick(rng, [rng.uniform(0, 1920), 0, 1920, 1700, 100], [-1, 1e30], 0.02)
            y = pick(rng, [rng.uniform(0, 1080), 0, 1080, 300], [5000], 0.02)
            if finger in down:
                phase = rng.choice(["moved", "moved", "stationary", "ended", "canceled"])
                if phase in ("ended", "canceled"):
                    down.discard(finger)
            else:
                phase = "began" if rng.random() < 0.9 else "moved"
                down.add(finger)
            lines.append(f"{frame} touch {phase} {x:g} {y:g}" + (f" {finger}" if finger else ""))
        elif roll < 0.55:
            lines.append(f"{frame} {rng.choice(['press', 'release', 'click', 'click'])} {rng.choice(BUTTONS)}")
        elif roll < 0.62:
            # A line break would only end the line: the rest is the next line's business.
            lines.append(f"{frame} type txtPlayerName {rng.choice([n for n in HOSTILE_NAMES if chr(10) not in n])}")
        elif roll < 0.68:
            lines.append(f"{frame} axis {rng.choice(['Horizontal', 'Vertical'])} {rng.choice(['-1', '0', '1', '0.5'])}")
        elif roll < 0.72:
            lines.append(f"{frame} slider {rng.choice(SLIDERS)} {rng.choice(['0', '0.25', '1', '7', '-1'])}")
        elif roll < 0.78:
            lines.append(f"{frame} frame {rng.choice(['0.001', '0.02', '0.05', '0.25', '1', '1e-30'])}")
        elif roll < 0.88:
            lines.append(f"{frame} back")
        elif roll < 0.95:
            lines.append(f"{frame} focus {rng.choice(['lost', 'lost', 'gained'])}")
        elif roll < 0.995:
            lines.append("# a comment \x1b[2J")
        else:
            lines.append(rng.choice([f"{frame} jump", "x press btnFire", f"{frame} touch", f"{frame} axis X 2",
                                     f"{frame} focus", "\udcff\udcfe", f"{frame} type"]))
    end = rng.choice(["\n", "\r\n"])
    return end.join(lines) + end


def pick(rng, good, bad, odds=0.04):
    """Mostly a value the option takes, now and then one it must refuse."""
    return rng.choice(bad) if bad and rng.random() < odds else rng.choice(good)


def game_run(rng):
    args = []
    headless = rng.random() < 0.97
    if headless:
        args.append("--headless")
    if rng.random() < 0.98:
        # A window runs in real time: its runs are kept to a few seconds.
        longest = 3100 if headless else 200
        args += ["--steps", pick(rng, [str(rng.randint(0, 400)), str(rng.randint(0, longest)), "0"],
                                 ["-1", "x", "9223372036854775808"])]
    if rng.random() < 0.7:
        args += ["--scene", pick(rng, SCENES, ["Nowhere", "\x1b[31m", ""])]
    if rng.random() < 0.2:
        args += ["--frame-time", pick(rng, ["0.001", "0.02", "0.05", "0.25"], ["0", "0.3", "nan", "1e-45"])]
    if rng.random() < 0.3:
        args += ["--seed", pick(rng, [str(rng.randint(0, 2 ** 64 - 1))], ["-1", "x"])]
    if rng.random() < 0.3:
        args += ["--screen", pick(rng, ["1920x1080", "640x480", "0x0", "1x1", "8192x1", "2340x1080", "1080x1920"],
                                  ["8193x1", "x", "100"])]
    if rng.random() < 0.4:
        args.append("--set")
        for _ in range(rng.randint(1, 3)):
            field = pick(rng, list(FIELDS) + ["PlayerName"], ["Lvl"], 0.03)
            value = pick(rng, ["Ana", "\u017eeljko", "x" * 20], HOSTILE_NAMES, 0.5) if field == "PlayerName" else pick(
                rng, *FIELDS.get(field, (["3"], [])))
            args.append(f"{field}={value}")
    script = None
    if rng.random() < 0.65:
        script = script_lines(rng)
        args += ["--input", "@script"]
    setup = []
    if rng.random() < 0.4:
        target = pick(rng, ["-", "dump.json", "\x1b[2Jdump.json"], ["folder", "missing/dump.json", "link"], 0.2)
        setup += [target]
        args += ["--dump", target if target == "-" else "@work/" + target]
        if rng.random() < 0.4:
            args += ["--dump-every", pick(rng, ["1", "7", "50"], ["0"])]
    if rng.random() < 0.25:
        step = rng.choice([1, 2, 60, 300, 5000])
        args += ["--screenshot", f"{step}:@work/{pick(rng, ['shot.png', 'a b.png'], ['folder'], 0.2)}"]
        setup.append("folder")
    if rng.random() < 0.05:
        args += ["--record", "@work/record.txt"]
    if rng.random() < 0.02:
        args.append(rng.choice(["--fly", "--help", "--steps", "--set", "--input"]))
    return Run("game", args, script=script, setup=setup)


def save_run(rng):
    roll = rng.random()
    if roll < 0.4:
        args = ["save", "write", "@work/" + pick(rng, ["p.dat", "\x1b[2J.dat"], ["folder", "missing/p.dat"], 0.2)]
        if rng.random() < 0.8:
            args.append("--set")
            for _ in range(rng.randint(1, 3)):
                field = rng.choice(["Level", "Money", "Points", "PlayerName", "Ammo"])
                value = rng.choice(HOSTILE_NAMES) if field == "PlayerName" else pick(rng, *FIELDS[field])
                args.append(f"{field}={value}")
        return Run("save", args, setup=["folder"])
    if roll < 0.75:
        return Run("save", ["save", "show", "@work/" + rng.choice(["garbage.dat", "empty.dat", "folder", "none.dat"])],
                   setup=["garbage", "folder"])
    levels = [pick(rng, ["1", "400", "-1", "2147483647", "-2147483648"], ["2147483648", "x", "1e3"])
              for _ in range(rng.randint(0, 3))]
    return Run("save", ["difficulty"] + levels)


def bot_run(rng):
    args = ["bot", "--days", pick(rng, ["1", "1", "2"], ["0", "x"]), "--seed", str(rng.randint(0, 10 ** 6))]
    if rng.random() < 0.3:
        args += ["--start-level", pick(rng, ["1", "70", "275", "400", "1000000"], ["1000001", "0", "x"])]
    if rng.random() < 0.2:
        args += ["--start-money", pick(rng, ["0", "1e9", "1e30"], ["-5", "nan"])]
    if rng.random() < 0.3:
        args.append("--climb")
    if rng.random() < 0.3:
        args += ["--name", rng.choice(HOSTILE_NAMES)]
    if rng.random() < 0.15:
        args += ["--screen", pick(rng, ["640x480", "320x240", "2340x1080"], ["100x100"])]
    setup = []
    if rng.random() < 0.4:
        target = pick(rng, ["-", "report.json"], ["folder", "missing/report.json"], 0.3)
        setup.append(target)
        args += ["--report", target if target == "-" else "@work/" + target]
    if rng.random() < 0.3:
        args += ["--data-dir", "@work/campaign"]
    if rng.random() < 0.03:
        args += ["--memory-growth", rng.choice(["0", "-1", "x"])]
    return Run("bot", args, setup=setup)


def generate(rng, plain):
    roll = rng.random()
    run = game_run(rng) if roll < 0.7 else save_run(rng) if roll < 0.85 else bot_run(rng)
    limit = rng.random()
    if limit < 0.06:
        run.limit_files = rng.choice([0, 1, 8])
    elif limit < 0.12 and plain:
        run.limit_memory = rng.choice([60000, 150000, 300000])
        run.plain = True
    return run


RAW_CONTROL = re.compile(rb"[\x00-\x08\x0b-\x1f\x7f]")
REPORTS = [b"AddressSanitizer", b"LeakSanitizer", b"runtime error:", b"terminate called", b"UndefinedBehaviorSanitizer"]


def execute(index, run, binary, plain_binary, timeout, keep):
    work = tempfile.mkdtemp(prefix="radarline-probe-")
    try:
        os.makedirs(os.path.join(work, "data"))
        if "folder" in run.setup:
            os.makedirs(os.path.join(work, "folder"), exist_ok=True)
        if "link" in run.setup:
            os.symlink(os.path.join(work, "nowhere"), os.path.join(work, "link"))
        if "garbage" in run.setup:
            with open(os.path.join(work, "garbage.dat"), "wb") as f:
                f.write(os.urandom(random.Random(index).randint(0, 600)))
            open(os.path.join(work, "empty.dat"), "wb").close()
        if run.script is not None:
            with open(os.path.join(work, "script.txt"), "wb") as f:
                f.write(escape_bytes(run.script))
        args = []
        for a in run.args:
            a = a.replace("@script", os.path.join(work, "script.txt")).replace("@work/", work + "/")
            args.append(escape_bytes(a))
        if run.kind == "game" and not any(a == b"--data-dir" for a in args):
            args += [b"--data-dir", escape_bytes(os.path.join(work, "data"))]
        exe = escape_bytes(plain_binary if run.plain else binary)
        limits = []
        if run.limit_files is not None:
            limits.append(f"ulimit -f {run.limit_files}")
        if run.limit_memory is not None:
            limits.append(f"ulimit -v {run.limit_memory}")
        command = [exe] + args
        if limits:
            command = [b"bash", b"-c", escape_bytes("; ".join(limits)) + b'; exec "$0" "$@"'] + command
        env = dict(os.environ, TMPDIR=work, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
                   UBSAN_OPTIONS="print_stacktrace=1", SDL_AUDIODRIVER="dummy")
        if run.kind == "game" and b"--headless" not in args:
            # A window of its own, off any screen. The system's OpenGL driver, loaded at run time, keeps
            # a few allocations to the end that the leak checker cannot tell from the game's; the game's
            # own leaks are caught by the headless runs.
            env.update(SDL_VIDEODRIVER="offscreen", ASAN_OPTIONS="detect_leaks=0:abort_on_error=0")
        try:
            done = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  timeout=timeout, env=env, cwd=work, start_new_session=True)
            status, out, err = done.returncode, done.stdout, done.stderr
        except subprocess.TimeoutExpired as expired:
            status, out, err = "timeout", expired.stdout or b"", expired.stderr or b""
        problems = []
        if status == "timeout":
            problems.append("timeout")
        elif status < 0:
            problems.append(f"signal {signal.Signals(-status).name}")
        elif status not in (0, 1, 2):
            problems.append(f"exit {status}")
        for marker in REPORTS:
            if marker in err:
                problems.append(marker.decode())
        if RAW_CONTROL.search(err.replace(b"\t", b"")):
            problems.append("raw control character on standard error")
        # Under a file size limit the bot cannot start a campaign and says so; anything else it finds is a
        # fault of the game.
        cannot_write = run.limit_files is not None and b"File too large" in err
        if run.kind == "bot" and b"bot: FAILED" in out + err and not cannot_write:
            problems.append("the bot found a fault")
        strays = [os.path.join(root, name) for root, _, names in os.walk(work) for name in names if ".tmp-" in name]
        if strays:
            problems.append("temporary file left")
        # The bot's scratch folders live under TMPDIR; only a failed run keeps one.
        if problems and keep:
            place = os.path.join(keep, f"finding-{index:05d}")
            os.makedirs(place, exist_ok=True)
            with open(os.path.join(place, "command.txt"), "w") as f:
                f.write(" ".join(shlex.quote(a.decode("utf-8", "surrogateescape")) for a in command) + "\n")
                f.write(", ".join(problems) + "\n")
            for name, data in (("stdout.txt", out[-20000:]), ("stderr.txt", err[-20000:])):
                with open(os.path.join(place, name), "wb") as f:
                    f.write(data)
            if run.script is not None:
                shutil.copy(os.path.join(work, "script.txt"), place)
        reason = ""
        if status == 2:
            said = [line for line in err.split(b"\n") if line.startswith(b"radarline")]
            reason = said[0].replace(escape_bytes(work), b"").decode("utf-8", "replace")[:60] if said else "?"
            reason = re.sub(r"line \d+|frame \d+|'[^']*'", "_", reason)
        return run, status, problems, reason
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=60)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--plain", help="a build without sanitizers, for the ulimit -v runs")
    parser.add_argument("--keep", default="probe-findings")
    options = parser.parse_args()
    # Each run works in a folder of its own, so the binaries are named from anywhere.
    options.binary = os.path.abspath(options.binary)
    options.plain = os.path.abspath(options.plain) if options.plain else None
    rng = random.Random(options.seed)
    runs = [generate(rng, options.plain is not None) for _ in range(options.runs)]
    tally = collections.Counter()
    statuses = collections.Counter()
    refusals = collections.Counter()
    findings = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        futures = [pool.submit(execute, i, run, options.binary, options.plain, options.timeout, options.keep)
                   for i, run in enumerate(runs)]
        for i, future in enumerate(futures):
            run, status, problems, reason = future.result()
            if reason:
                refusals[reason] += 1
            label = run.kind + (" ulimit -f" if run.limit_files is not None else "") + (
                " ulimit -v" if run.limit_memory is not None else "") + (" script" if run.script else "")
            tally[label] += 1
            statuses[str(status)] += 1
            if problems:
                findings.append((i, label, problems))
    print(f"probe: {options.runs} runs, seed {options.seed}, timeout {options.timeout:g} s each")
    for label, count in sorted(tally.items()):
        print(f"  {count:6d}  {label}")
    print("  exit statuses: " + ", ".join(f"{s}: {n}" for s, n in sorted(statuses.items())))
    print("  most common refusals (exit 2): " + "; ".join(f"{r} ({n})" for r, n in refusals.most_common(8)))
    print(f"probe: {len(findings)} findings" + (f", kept under {options.keep}/" if findings else ""))
    for i, label, problems in findings[:50]:
        print(f"  run {i} ({label}): {', '.join(problems)}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
