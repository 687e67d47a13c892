#!/usr/bin/env python3
"""Starts the game server, makes it hold large answers and has a crowd read them a byte at a time,
or has a crowd post it large bodies, while a newcomer logs in: prints the newcomer's login times
and the server's memory.

    bench/slow_readers.py [SERVER] [--answer ranks|history|save|friends] [--seconds 30]
                          [--honest-reader RATE] [--honest-reads 3]
    bench/slow_readers.py [SERVER] --bodies spaces|array|badsign [--tls] [--seconds 20]

Accounts come from 127.0.0.1 to 127.0.0.8, twenty from each at most, as one address may make in
an hour; the newcomer comes from 127.0.0.9. Every connection goes to the server on loopback.

- `ranks`: 100 players with the largest team that a profile may carry, in the arena, and the
  rank list of all of them.
- `history`: players who each fight twenty times with the largest report, and their histories.
- `save`: players with the largest save, and all of it.
- `friends`: a player whom 100 players with the largest teams have asked to be friends, and
  every list of the friends' page at once.

With `--honest-reader`, a player from 127.0.0.10 reads that answer of its own at RATE bytes a
second, now and then while the crowd reads, and says whether it came whole.

With `--bodies`, no answer is made ready: 32 connections from each address post bodies of 4 MiB
as fast as the server takes them, and start again once answered or dropped, while the newcomer
logs in every 4 s. No account is needed for them.

- `spaces`: a ping padded out with spaces.
- `array`: a JSON array of two million zeros.
- `badsign`: a request whose data is 4 MiB of Base64 with a wrong signature.

`--tls` has the server speak HTTPS, with a certificate made for the run, and everyone with it.
"""

import argparse
import base64
import hashlib
import json
import os
import socket
import ssl
import statistics
import subprocess
import tempfile
import threading
import time
import urllib.request
from pathlib import Path

GAME_ID = 10
ADDRESSES = [f"127.0.0.{i}" for i in range(1, 9)]
NEWCOMER = "127.0.0.9"
HONEST = "127.0.0.10"
ACCOUNTS_PER_ADDRESS = 20
TEAM_BYTES = 64 << 10
REPORT_BYTES = 64 << 10
SAVE_BYTES = 1 << 20
SAVE_KEYS = 256
READERS_PER_ADDRESS = 32
READ_EVERY = 0.5
# A small window, so that the server soon has to wait for the reader.
RECEIVE_BUFFER = 4096
HONEST_WINDOW = 64 << 10
BODY_BYTES = 4 << 20
LOGIN_EVERY = 4.0
# How the sockets of a run speak: None for plain HTTP, or a client's TLS context.
TLS = None


def connect(port, address, timeout):
    sock = socket.create_connection(("127.0.0.1", port), timeout=timeout,
                                    source_address=(address, 0))
    return TLS.wrap_socket(sock, server_hostname="127.0.0.1") if TLS else sock


# --- protobuf, as much as these requests need ---------------------------------------------------

def varint(number):
    number &= (1 << 64) - 1
    out = bytearray()
    while True:
        byte = number & 0x7F
        number >>= 7
        if number:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def field(number, value):
    """A field of a message: an int as a varint, bytes or a text with their length."""
    if isinstance(value, bool) or isinstance(value, int):
        return varint(number << 3) + varint(int(value))
    if isinstance(value, str):
        value = value.encode()
    return varint(number << 3 | 2) + varint(len(value)) + value


def read_fields(data):
    """Each field of a message, as (number, value): ints for varints, bytes for the rest."""
    at = 0
    while at < len(data):
        key, at = read_varint(data, at)
        number, kind = key >> 3, key & 7
        if kind == 0:
            value, at = read_varint(data, at)
        elif kind == 2:
            length, at = read_varint(data, at)
            value, at = data[at:at + length], at + length
        elif kind == 1:
            value, at = data[at:at + 8], at + 8
        elif kind == 5:
            value, at = data[at:at + 4], at + 4
        else:
            raise ValueError(f"wire type {kind}")
        yield number, value


def read_varint(data, at):
    number, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        number |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return number, at


def first(data, number, default=None):
    for found, value in read_fields(data):
        if found == number:
            return value
    return default


# --- the envelope -------------------------------------------------------------------------------

class Account:
    def __init__(self, identifier, address):
        self.identifier = identifier
        self.address = address
        self.user_id = 0
        self.session = ""
        self.sid = 0
        self.lock = threading.Lock()

    def body(self, method, message=b""):
        name = method.encode()
        frame = len(name).to_bytes(2, "big") + bytes(~b & 0xFF for b in name) + message
        data = base64.b64encode(frame).decode()
        with self.lock:
            self.sid += 1
            sid = self.sid
        sign = hashlib.md5(f"{data}{GAME_ID}{self.session}{sid}{self.user_id}".encode()).hexdigest().upper()
        return json.dumps({"data": data, "userId": self.user_id, "method": None,
                           "sessionId": self.session or None, "sign": sign, "sid": sid,
                           "gameId": GAME_ID}).encode()


def post_bytes(body, host="harbour"):
    return (f"POST /game/handle HTTP/1.1\r\nHost: {host}\r\nContent-Type: application/json\r\n"
            f"Content-Length: {len(body)}\r\nConnection: close\r\n\r\n").encode() + body


def call(port, account, method, message=b"", timeout=60):
    """The answer's code and its data, over a connection of its own from the account's address."""
    with connect(port, account.address, timeout) as sock:
        sock.sendall(post_bytes(account.body(method, message)))
        answer = bytearray()
        while chunk := sock.recv(1 << 16):
            answer += chunk
    body = answer[answer.index(b"\r\n\r\n") + 4:]
    vo = json.loads(body)
    return vo["code"], base64.b64decode(vo["data"])


def log_in(port, account, timeout=60):
    code, data = call(port, account, "Login", field(2, account.identifier), timeout)
    if code == 0:
        res = first(data, 1)
        account.session = first(res, 2).decode()
        account.user_id = first(res, 3)
    return code


def team(size):
    """A JSON list of one card padded out to `size` bytes, as a team text looks to the server."""
    head, tail = '[{"id":1,"skinId":1,"star":1,"level":1,"pad":"', '"},null,null,null,null]'
    return head + "x" * (size - len(head) - len(tail)) + tail


def check(code, what):
    if code != 0:
        raise SystemExit(f"{what} was refused with {code}")


# --- making the server hold large answers -------------------------------------------------------

def make_accounts(port, count, tag, first=0):
    """`count` new accounts, as the `first` account made and those after it."""
    accounts = []
    for i in range(first, first + count):
        account = Account(f"{tag}-{i}", ADDRESSES[i // ACCOUNTS_PER_ADDRESS])
        check(log_in(port, account), "a login")
        accounts.append(account)
    return accounts


def publish_team(port, account):
    big = team(TEAM_BYTES)
    profile = field(1, account.identifier) + field(3, 20) + field(5, 1000) + field(6, big) + \
        field(7, big) + field(9, 1000)
    check(call(port, account, "ProfileSet", field(1, profile))[0], "a profile")


def prepare_ranks(port):
    accounts = make_accounts(port, 100, "ranked")
    for account in accounts:
        publish_team(port, account)
        check(call(port, account, "ArenaLoad")[0], "entering the arena")
    return accounts, "ArenaLoadRankList", field(1, 1) + field(2, 100)


def fight_twenty_times(port, account, failures):
    try:
        code, data = call(port, account, "ArenaLoad")
        check(code, "entering the arena")
        season = first(data, 2, 0)
        report = json.dumps({"attacker": {"pad": "x" * (REPORT_BYTES - 64)}, "defender": {}})
        report = report[:REPORT_BYTES]

        def fight(enemy, win, score=0, placing=False):
            message = field(1, win) + field(2, report) + field(3, enemy) + field(5, season) + \
                field(6, score) + field(7, placing)
            for _ in range(10):
                code, data = call(port, account, "ArenaFightEnd", message)
                if code == 0:
                    return first(data, 2, 0)
                time.sleep(1)
            raise SystemExit(f"a fight was refused with {code}")

        # A lost placement fight ends the placement; the rest are against robots on offer.
        score = fight(-1, False)
        fought = 1
        while fought < 20:
            check(call(port, account, "ArenaRefreshEnemy")[0], "a list of opponents")
            for _ in range(5):
                if fought == 20:
                    break
                time.sleep(3.1)
                score = fight(-1, False, score)
                fought += 1
    except BaseException as error:  # noqa: BLE001 - told at the end
        failures.append(error)


def prepare_history(port):
    accounts = make_accounts(port, 32, "fighter")
    failures = []
    threads = [threading.Thread(target=fight_twenty_times, args=(port, a, failures))
               for a in accounts]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if failures:
        raise SystemExit(f"the fights failed: {failures[0]}")
    return accounts, "ArenaLoadFightHistory", b""


def prepare_save(port):
    accounts = make_accounts(port, 32, "saver")
    value = "x" * (SAVE_BYTES // SAVE_KEYS - 8)
    for account in accounts:
        entries = b"".join(field(1, field(1, f"k{i:03}") + field(2, value))
                           for i in range(SAVE_KEYS))
        check(call(port, account, "DataSet", entries)[0], "a save")
    keys = b"".join(field(1, f"k{i:03}") for i in range(SAVE_KEYS))
    return accounts, "DataGet", keys


def prepare_friends(port):
    asked = make_accounts(port, 1, "asked")
    askers = make_accounts(port, 100, "asker", first=1)
    # A player may ask only once they play far enough.
    for account in askers:
        publish_team(port, account)
        stage = field(1, field(1, "stage") + field(2, "20"))
        check(call(port, account, "DataSet", stage)[0], "a stage")
        call(port, account, "FriendSendAddRequest", field(1, asked[0].user_id))
    return asked, "FriendLoad", b""


PREPARE = {"ranks": prepare_ranks, "history": prepare_history, "save": prepare_save,
           "friends": prepare_friends}


# --- the crowd ----------------------------------------------------------------------------------

class SlowReaders:
    """Connections from each address that ask for the answer and take a byte of it every half
    second, each opened again as soon as the server drops it."""

    def __init__(self, port, accounts, method, message):
        self.port, self.accounts, self.method, self.message = port, accounts, method, message
        self.sockets = []
        self.opened = 0
        self.dropped = 0
        self.taken = 0
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.run)

    def open(self, address, index):
        account = [a for a in self.accounts if a.address == address] or self.accounts
        account = account[index % len(account)]
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, RECEIVE_BUFFER)
        sock.bind((address, 0))
        sock.settimeout(5)
        try:
            sock.connect(("127.0.0.1", self.port))
            sock.sendall(post_bytes(account.body(self.method, self.message)))
        except OSError:
            pass
        sock.setblocking(False)
        self.opened += 1
        return sock

    def run(self):
        self.sockets = [[address, i, self.open(address, i)]
                        for address in ADDRESSES for i in range(READERS_PER_ADDRESS)]
        while not self.stop.wait(READ_EVERY):
            for entry in self.sockets:
                address, index, sock = entry
                # A connection that the server has reset still has what had come waiting, which
                # would take these readers minutes to get through: they look at its error too.
                closed = sock.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) != 0
                try:
                    byte = sock.recv(1)
                    closed = closed or byte == b""
                    self.taken += len(byte)
                except BlockingIOError:
                    pass
                except OSError:
                    closed = True
                if closed:
                    sock.close()
                    self.dropped += 1
                    entry[2] = self.open(address, index + 1)
        for _, _, sock in self.sockets:
            sock.close()


# --- a crowd of large bodies -----------------------------------------------------------------

def flood_body(kind):
    """A body of 4 MiB at most, of one of the kinds that the server is to refuse cheaply."""
    if kind == "spaces":
        body = Account("nobody", NEWCOMER).body("Tick")
        return body + b" " * (BODY_BYTES - len(body))
    if kind == "array":
        return b"[" + b",".join([b"0"] * 2_000_000) + b"]"
    data = base64.b64encode(os.urandom(BODY_BYTES // 4 * 3 - 300)).decode()
    return json.dumps({"data": data, "userId": 0, "method": None, "sessionId": None,
                       "sign": "0" * 32, "sid": 1, "gameId": GAME_ID}).encode()


class BodyFlood:
    """Connections from each address that post a large body as fast as the server takes it,
    read whatever it answers and post again."""

    def __init__(self, port, body):
        self.port, self.request = port, post_bytes(body)
        self.stop = threading.Event()
        self.posted = self.answered = self.failed = 0
        self.threads = [threading.Thread(target=self.run, args=(address,), daemon=True)
                        for address in ADDRESSES for _ in range(READERS_PER_ADDRESS)]

    def run(self, address):
        while not self.stop.is_set():
            try:
                with connect(self.port, address, 10) as sock:
                    sock.sendall(self.request)
                    self.posted += 1
                    while sock.recv(1 << 16):
                        pass
                    self.answered += 1
            except OSError:
                self.failed += 1
                time.sleep(0.01)


def play_bodies(port, process, arguments):
    body = flood_body(arguments.bodies)
    print(f"{arguments.bodies}: bodies of {len(body):,} bytes"
          f"{', over HTTPS' if TLS else ''}")
    flood = BodyFlood(port, body)
    for thread in flood.threads:
        thread.start()
    peak = memory_of(process.pid)
    logins = []
    start = time.monotonic()
    end = start + arguments.seconds
    next_login = start + 1
    while time.monotonic() < end and process.poll() is None:
        now = memory_of(process.pid)
        peak = max(peak, now)
        if time.monotonic() >= next_login:
            next_login += LOGIN_EVERY
            newcomer = Account(f"newcomer-{len(logins)}", NEWCOMER)
            began = time.monotonic()
            tries, code = 0, None
            # As a game would, it tries again when its connection is dropped.
            while code != 0 and time.monotonic() - began < 30:
                tries += 1
                try:
                    code = log_in(port, newcomer, timeout=30)
                except (OSError, ValueError):
                    code = None
            logins.append(time.monotonic() - began)
            print(f"login {len(logins)}: {logins[-1]:.2f} s, {tries} tries; server {now[0]} MB,"
                  f" {now[2]} threads")
        time.sleep(0.05)
    alive = process.poll() is None
    flood.stop.set()
    for thread in flood.threads:
        thread.join(15)
    print(f"bodies posted: {flood.posted}, answered: {flood.answered}, failed: {flood.failed}")
    print(f"newcomer's logins: slowest {max(logins):.2f} s, median"
          f" {statistics.median(logins):.2f} s")
    if alive:
        print(f"server memory: {memory_of(process.pid)[1]} MB at its highest")
    else:
        print(f"the server died, with {process.returncode}, at {peak[0]} MB last seen")


class HonestReader:
    """A player who reads an answer of their own at a steady pace, and tells whether it came
    whole."""

    def __init__(self, port, account, method, message, rate):
        self.port, self.account, self.method, self.message = port, account, method, message
        self.rate = rate

    def read(self):
        """The bytes of the answer's body that came, and how many it said that it had."""
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        # A window that the system does not widen, as on a slow link, so that the server waits
        # for the reader, who takes what it has been sent at its own pace.
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, HONEST_WINDOW)
        sock.bind((HONEST, 0))
        sock.settimeout(10)
        sock.connect(("127.0.0.1", self.port))
        with sock:
            sock.sendall(post_bytes(self.account.body(self.method, self.message)))
            answer = bytearray()
            started = time.monotonic()
            try:
                while chunk := sock.recv(16 << 10):
                    answer += chunk
                    ahead = len(answer) / self.rate - (time.monotonic() - started)
                    if ahead > 0:
                        time.sleep(ahead)
            except OSError:
                pass
        head_end = answer.find(b"\r\n\r\n")
        if head_end < 0:
            return 0, None
        length = None
        for line in answer[:head_end].decode(errors="replace").split("\r\n"):
            if line.lower().startswith("content-length:"):
                length = int(line.split(":", 1)[1])
        return len(answer) - head_end - 4, length


def memory_of(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    values = dict(line.split(":", 1) for line in status.splitlines() if ":" in line)
    return (int(values["VmRSS"].split()[0]) // 1024, int(values["VmHWM"].split()[0]) // 1024,
            int(values["Threads"]))


def kernel_tcp_memory():
    """What the system holds for every TCP socket, in MB: the answers on their way."""
    for line in Path("/proc/net/sockstat").read_text().splitlines():
        if line.startswith("TCP:"):
            words = line.split()
            return int(words[words.index("mem") + 1]) * os.sysconf("SC_PAGE_SIZE") // 1_000_000
    return 0


def answer_size(port, accounts, method, message):
    code, data = call(port, accounts[0], method, message)
    check(code, method)
    return len(data), len(base64.b64encode(data))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("server", nargs="?", default="build/release/saltwind-server")
    parser.add_argument("--answer", choices=sorted(PREPARE), default="ranks")
    parser.add_argument("--seconds", type=float)
    parser.add_argument("--logins", type=int, default=8, help="the newcomer's logins, spread out")
    parser.add_argument("--honest-reader", type=float, metavar="RATE",
                        help="bytes a second at which a player reads their own answer")
    parser.add_argument("--honest-reads", type=int, default=3)
    parser.add_argument("--bodies", choices=["spaces", "array", "badsign"])
    parser.add_argument("--tls", action="store_true", help="speak HTTPS")
    arguments = parser.parse_args()
    if arguments.seconds is None:
        arguments.seconds = 20 if arguments.bodies else 30

    server = Path(arguments.server)
    with tempfile.TemporaryDirectory() as data, socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
        probe.close()
        command = [str(server), "--port", str(port), "--data-dir", data]
        if arguments.tls:
            command += make_certificate(Path(data))
        process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
        try:
            if not process.stdout.readline().startswith("Listening"):
                raise SystemExit("the server did not start")
            if arguments.bodies:
                play_bodies(port, process, arguments)
                return
            before = memory_of(process.pid)
            started = time.monotonic()
            accounts, method, message = PREPARE[arguments.answer](port)
            raw, encoded = answer_size(port, accounts, method, message)
            print(f"{method}: {raw / 1e6:.3f} MB, {encoded / 1e6:.3f} MB in its envelope;"
                  f" ready in {time.monotonic() - started:.0f} s")
            ready = memory_of(process.pid)
            print(f"memory before: {before[0]} MB; once ready: {ready[0]} MB")

            readers = SlowReaders(port, accounts, method, message)
            readers.thread.start()
            time.sleep(2)
            if arguments.honest_reader:
                honest = HonestReader(port, accounts[-1], method, message, arguments.honest_reader)
                whole = 0
                for i in range(arguments.honest_reads):
                    began = time.monotonic()
                    got, said = honest.read()
                    whole += got == said
                    print(f"honest read {i + 1}: {got:,} of {said} bytes in"
                          f" {time.monotonic() - began:.2f} s")
                print(f"the honest reader at {arguments.honest_reader:,.0f} B/s had {whole} of"
                      f" {arguments.honest_reads} whole")
            logins, peak = [], ready
            end = time.monotonic() + arguments.seconds
            gap = arguments.seconds / arguments.logins
            for i in range(arguments.logins):
                newcomer = Account(f"newcomer-{i}", NEWCOMER)
                start = time.monotonic()
                code = None
                while code != 0 and time.monotonic() - start < 120:
                    try:
                        code = log_in(port, newcomer, timeout=10)
                    except OSError:
                        code = None
                logins.append(time.monotonic() - start)
                now = memory_of(process.pid)
                peak = max(peak, now)
                print(f"login {i + 1}: {logins[-1]:.2f} s; server {now[0]} MB, {now[2]} threads;"
                      f" the system's TCP buffers {kernel_tcp_memory()} MB")
                time.sleep(max(0.0, min(gap, end - time.monotonic())))
            while time.monotonic() < end:
                peak = max(peak, memory_of(process.pid))
                time.sleep(0.5)
            readers.stop.set()
            readers.thread.join()
            last = memory_of(process.pid)
            print(f"connections opened: {readers.opened}, dropped: {readers.dropped},"
                  f" bytes taken: {readers.taken}")
            print(f"newcomer's logins: slowest {max(logins):.2f} s, mean"
                  f" {sum(logins) / len(logins):.2f} s")
            print(f"server memory: {last[0]} MB at the end, {last[1]} MB at its highest")
        finally:
            process.terminate()
            process.wait(10)


def make_certificate(folder):
    """A certificate for 127.0.0.1 signed by itself, which every socket of the run trusts."""
    global TLS
    key, certificate = folder / "harbour.key", folder / "harbour.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                    "ec_paramgen_curve:P-256", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", str(key), "-out",
                    str(certificate)], check=True, capture_output=True)
    TLS = ssl.create_default_context(cafile=str(certificate))
    return ["--tls-cert", str(certificate), "--tls-key", str(key)]


if __name__ == "__main__":
    os.chdir(Path(__file__).resolve().parent.parent)
    main()
