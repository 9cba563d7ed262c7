"""What the server's end-to-end tests share: real radarline-server processes on 127.0.0.1, a real
PostgreSQL cluster in a scratch folder, a small HTTP client, and recordings made by the real game."""

import glob
import http.client
import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import threading

SKIP = 77  # ctest's SKIP_RETURN_CODE for a test whose tools are missing


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Server:
    """One radarline-server listening on 127.0.0.1 on a port of its own choosing."""

    def __init__(self, binary, database, folder, day=None, extra=(), secret_text=None):
        self.log = []
        secret = os.path.join(folder, "server-secret")
        if secret_text is not None or not os.path.exists(secret):
            with open(os.open(secret, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w") as out:
                out.write((secret_text or os.urandom(32).hex()) + "\n")
        command = [binary, "--listen", "127.0.0.1:0", "--db", database, "--secret-file", secret]
        if day:
            command += ["--day", day]
        command += list(extra)
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True, errors="replace")
        self.port = None
        ready = threading.Event()

        def read():
            for line in self.process.stderr:
                self.log.append(line.rstrip("\n"))
                if "ready on http://127.0.0.1:" in line and self.port is None:
                    self.port = int(line.split("ready on http://127.0.0.1:")[1].split()[0])
                    ready.set()
            ready.set()

        self.reader = threading.Thread(target=read, daemon=True)
        self.reader.start()
        ready.wait(60)
        if self.port is None:
            self.stop()
            raise Failure("the server did not get ready:\n" + "\n".join(self.log[-20:]))

    def request(self, method, path, body=None, token=None, headers=None, timeout=60):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        try:
            sent = dict(headers or {})
            if token:
                sent["Authorization"] = "Bearer " + token
            if isinstance(body, (dict, list)):
                body = json.dumps(body)
                sent.setdefault("Content-Type", "application/json")
            if isinstance(body, str):
                body = body.encode("utf-8", "surrogateescape")
            connection.request(method, path, body=body, headers=sent)
            response = connection.getresponse()
            data = response.read()
            return response.status, dict(response.getheaders()), data
        finally:
            connection.close()

    def json(self, method, path, body=None, token=None, headers=None):
        status, answer_headers, data = self.request(method, path, body, token, headers)
        check(answer_headers.get("Content-Type", "").startswith("application/json"),
              f"{method} {path}: not JSON ({status}): {data[:200]!r}")
        return status, json.loads(data)

    def sign_in(self, name, secret):
        status, answer = self.json("POST", "/v1/players", {"name": name, "secret": secret})
        check(status in (200, 201), f"sign-in of {name}: {status} {answer}")
        return answer["token"]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.reader.join(5)
        return self.process.returncode


class PostgresCluster:
    """A throwaway PostgreSQL cluster: initdb and pg_ctl from Debian's postgresql, run as the postgres
    user when we are root (they refuse root), listening on a unix socket in the scratch folder only."""

    def __init__(self):
        binaries = sorted(glob.glob("/usr/lib/postgresql/*/bin/initdb"))
        if not binaries:
            raise FileNotFoundError("no initdb under /usr/lib/postgresql/*/bin (apt-get install postgresql)")
        self.bin = os.path.dirname(binaries[-1])
        # Its own folder, under /tmp when we are root: the postgres user must reach it, and a TMPDIR
        # under /root would be closed to it.
        root = os.geteuid() == 0
        self.folder = tempfile.mkdtemp(prefix="radarline-pg-", dir="/tmp" if root else None)
        self.data = os.path.join(self.folder, "data")
        self.socket = os.path.join(self.folder, "socket")
        os.makedirs(self.socket)
        self.as_user = []
        if root:
            postgres = pwd.getpwnam("postgres")
            for path in (self.folder, self.socket):
                os.chown(path, postgres.pw_uid, postgres.pw_gid)
            self.as_user = ["runuser", "-u", "postgres", "--"]
        self._run("initdb", "-D", self.data, "-A", "trust", "-U", "postgres", "--no-sync", "-E", "UTF8")
        options = f"-c listen_addresses='' -c unix_socket_directories='{self.socket}' -c fsync=off " \
                  "-c max_connections=200"
        self._run("pg_ctl", "-D", self.data, "-o", options, "-l", os.path.join(self.folder, "log"), "-w",
                  "-t", "60", "start")
        self.url = f"postgresql:///postgres?host={self.socket}&user=postgres"

    def _run(self, tool, *arguments):
        result = subprocess.run(self.as_user + [os.path.join(self.bin, tool), *arguments],
                                stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
        if result.returncode != 0:
            raise Failure(f"{tool} failed: {result.stdout}{result.stderr}")

    def stop(self):
        try:
            self._run("pg_ctl", "-D", self.data, "-m", "fast", "-w", "stop")
        except Failure as failure:
            print(failure, file=sys.stderr)
        shutil.rmtree(self.folder, ignore_errors=True)


def scratch_folder(name):
    return tempfile.mkdtemp(prefix=f"radarline-{name}-")


def record_run(game, folder, challenge, name, script_lines):
    """The game plays the challenge headless, following the input script, and writes the recording it
    would hand in. Returns the recording's bytes."""
    challenge_file = os.path.join(folder, f"{name}-challenge.json")
    with open(challenge_file, "w") as out:
        json.dump(challenge, out)
    script = os.path.join(folder, f"{name}-input.txt")
    with open(script, "w") as out:
        out.write("\n".join(script_lines) + "\n")
    recording = os.path.join(folder, f"{name}-run.txt")
    data = os.path.join(folder, f"{name}-data")
    command = [game, "--headless", "--data-dir", data, "--daily", challenge_file, "--input", script,
               "--record", recording]
    result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=300)
    check(result.returncode == 0, f"the game could not record a run: {' '.join(command)}\n{result.stderr[-2000:]}")
    with open(recording, "rb") as run:
        return run.read()


def header_value(recording, key):
    for line in recording.decode("utf-8", "replace").splitlines():
        if line.startswith(f"#! {key} "):
            return line[len(f"#! {key} "):].strip()
    return None


def with_header(recording, key, value):
    lines = recording.decode("utf-8", "surrogateescape").split("\n")
    lines = [f"#! {key} {value}" if line.startswith(f"#! {key} ") else line for line in lines]
    return "\n".join(lines).encode("utf-8", "surrogateescape")


def steering_script(variant):
    """A minute of rolling the sight about with the input axes and firing after each roll: different
    variants steer differently, so they make different battles and different points."""
    lines = []
    frame = 10
    step = 0
    while frame < 2900:
        horizontal = ((variant * 5 + step * 3) % 5 - 2) / 2
        vertical = ((variant * 3 + step * 7) % 5 - 2) / 2
        hold = 30 + (variant * 11 + step * 13) % 40
        lines += [f"{frame} axis Horizontal {horizontal:g}", f"{frame} axis Vertical {vertical:g}",
                  f"{frame + hold} axis Horizontal 0", f"{frame + hold} axis Vertical 0",
                  f"{frame + hold} click btnFire"]
        frame += hold + 10 + (variant + step) % 20
        step += 1
    return lines


def challenge_for(secret, date):
    """The documented derivation of a day's challenge, worked here on its own."""
    import datetime
    import hashlib
    import hmac
    mac = hmac.new(secret.encode(), f"radarline daily challenge {date}".encode(), hashlib.sha256).digest()
    day = (datetime.date.fromisoformat(date) - datetime.date(1970, 1, 1)).days
    return {"day": day, "seed": int.from_bytes(mac[:8], "big") & ((1 << 53) - 1),
            "level": 1 + int.from_bytes(mac[8:12], "big") % 20, "date": date}


def scoring_secret(game, folder, date, players):
    """A server secret whose challenge for `date` the steering scripts score in, each player's script
    differently: a forged claim or a tampered run then changes what the replay finds. Returns the
    secret and each player's script."""
    scripts = {name: steering_script(variant) for variant, name in enumerate(players)}
    for attempt in range(200):
        secret = f"radarline test secret {attempt:04d}"
        challenge = challenge_for(secret, date)
        points = {name: int(header_value(record_run(game, folder, challenge, "probe", script), "points"))
                  for name, script in scripts.items()}
        if all(p > 0 for p in points.values()) and len(set(points.values())) >= min(3, len(players)):
            return secret, scripts
    raise Failure("no secret of 200 gives a challenge the steering scripts score in")


def main_guard(body):
    try:
        body()
    except FileNotFoundError as missing:
        print(f"skipped: {missing}")
        sys.exit(SKIP)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)


def remove(folder):
    shutil.rmtree(folder, ignore_errors=True)
