"""A real server and any number of real games, each in a process of its own."""

import base64
import hashlib
import json
import os
import re
import signal
import subprocess
import time
import urllib.request
from pathlib import Path

SCHEMAS = Path(__file__).parents[3] / "src/net/proto"
GAME_MASTER_ID = 100_000_001  # whoever logs in first
GAME_ID = 10
# Noon on a Monday between two events, far from the daily pop-ups: the server and every game start
# there, whatever the real date, so that no event's window opens over what a journey taps.
NOW = 1_799_064_000
# An hour into the lucky-star casino's first week, for the journeys of its leaderboard.
CASINO_NOW = 1_799_197_200


class Server:
    def __init__(self, folder, now=NOW):
        self.folder = folder
        self.now = now
        self.port = 0
        self.began = time.monotonic()

    def start(self):
        """On any free port the first time, and on the same one after that. The clock runs on
        from where it was, across a restart too."""
        now = self.now + int(time.monotonic() - self.began)
        options = ["--port", self.port, "--data-dir", self.folder, "--gm", GAME_MASTER_ID,
                   "--now", now]
        command = [os.environ["SALTWIND_SERVER"], *map(str, options)]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().split()[-1]
        self.port = int(self.url.rpartition(":")[2])

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.communicate()


class Game:
    """The driver, spoken to line by line. A line that does not hold fails the test."""

    def __init__(self, server, folder):
        self.folder = folder
        options = ["--server", server.url, "--data-dir", folder, "--now", server.now, "run", "-"]
        # A session of its own, so that a kill takes the game and the driver that forked it.
        self.process = subprocess.Popen([os.environ["SALTWIND_DRIVE"], *map(str, options)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        encoding="utf-8", start_new_session=True)

    def ask(self, line):
        print(line, file=self.process.stdin, flush=True)
        answer = self.process.stdout.readline().strip()
        assert answer and not answer.startswith("failed"), f"{line}\n{answer}"
        return answer

    def play(self, script):
        for line in map(str.strip, script.splitlines()):
            if line and not line.startswith("#"):
                self.ask(line)

    def record(self):
        return json.loads(self.ask("record"))

    def kill(self):
        """As the machine ends a game: nothing more of it runs, not even its quitting."""
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.communicate()

    def quit(self):
        """Fails if the game has logged an error."""
        if self.process.returncode is None:
            self.process.communicate()
            assert self.process.returncode == 0, "the game did not end well"


class WirePlayer:
    """A player without a game, for crowds and for what no screen does. Messages are written in
    protobuf's text form."""

    def __init__(self, server, identifier, invited_by=0):
        self.server, self.id, self.session = server, 0, ""
        # Each request has a number of its own, as a game's do: the server refuses a repeat.
        self.sid = 0
        answer = self.call("Login", f'identifier: "{identifier}" inviteId: {invited_by}')
        self.id = int(re.search(r"userId: (\d+)", answer)[1])
        self.session = re.search(r'sessionId: "(.+)"', answer)[1]

    def call(self, operation, request):
        name = bytes(~byte & 0xFF for byte in operation.encode())
        message = protoc(f"--encode=message.{operation}.Up", request.encode())
        data = base64.b64encode(len(name).to_bytes(2, "big") + name + message).decode()
        self.sid += 1
        signed = {"data": data, "gameId": GAME_ID, "sessionId": self.session, "sid": self.sid,
                  "userId": self.id}
        digest = hashlib.md5("".join(map(str, signed.values())).encode())
        signed["sign"] = digest.hexdigest().upper()
        post = urllib.request.Request(self.server.url + "/game/handle", json.dumps(signed).encode(),
                                      {"Content-type": "application/json"})
        without_proxy = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with without_proxy.open(post) as reply:
            answer = json.load(reply)
        assert not answer["msg"], f"{operation}: {answer['msg']}"
        return protoc(f"--decode=message.{operation}.Down", base64.b64decode(answer["data"])).decode()


def protoc(mode, message):
    schemas = [path.name for path in SCHEMAS.glob("*.proto")]
    return subprocess.run(["protoc", mode, *schemas], cwd=SCHEMAS, input=message,
                          stdout=subprocess.PIPE, check=True).stdout
