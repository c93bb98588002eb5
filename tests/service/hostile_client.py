#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

"""quarvel-service against hostile clients on loopback: slow sockets, oversized headers,
endless chunk lines and trailers, smuggled requests, framing tricks, floods of hits, spoofed
forwarded addresses, a locked and a broken hit store, too few descriptors, a stalled log
reader and a bounded fuzz run. Each check starts from a known state and is bounded in time.

Environment: QUARVEL_SERVICE_BIN, QUARVEL_SERVICE_DATA (set by ctest);
QUARVEL_FUZZ_SEED and QUARVEL_FUZZ_ROUNDS change the fuzz run; QUARVEL_SANITIZED=1 (a
sanitizer build, several times slower) scales the latency bounds."""

import json
import os
import random
import resource
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

BIN = os.environ.get("QUARVEL_SERVICE_BIN", "")
DATA = os.environ.get("QUARVEL_SERVICE_DATA", "")
HIT = b"v=1&tid=UA-10000000-1&cid=%7B0f8fad5b-d9cb-469f-a165-70867728950e%7D&t=event&ec=Common&ea=Start"
SEARCH = (b"wg=desktop&cc=US&showRates=1&loanType=purchase&homePrice=$165000"
          b"&downpayment=20&creditScore=740&product=1&zipCode=10001")
FORM = b"Content-Type: application/x-www-form-urlencoded\r\n"
# Latency bounds are the issue's own on a plain build; a sanitizer build runs several times
# slower, so they are scaled there.
SANITIZED = os.environ.get("QUARVEL_SANITIZED") == "1"
SLOWDOWN = 4.0 if SANITIZED else 1.0


class Service:
    """The real service on a free port with a private copy of its data."""

    def __init__(self, *args, hits=None, stderr=None, descriptors=None):
        self.dir = tempfile.mkdtemp(prefix="quarvel-hostile-")
        shutil.copytree(DATA, os.path.join(self.dir, "data"),
                        ignore=shutil.ignore_patterns("hits.db*"))
        self.hits = hits or os.path.join(self.dir, "hits.db")
        self.log_path = os.path.join(self.dir, "service.log")
        port_file = os.path.join(self.dir, "port")
        self.log_file = open(self.log_path, "wb")
        self.proc = subprocess.Popen(
            [BIN, "--bind", "127.0.0.1", "--port", "0", "--port-file", port_file,
             "--data", os.path.join(self.dir, "data"), "--hits", self.hits, *args],
            stdout=subprocess.DEVNULL, stderr=stderr if stderr is not None else self.log_file,
            preexec_fn=(lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors)))
            if descriptors else None)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if os.path.exists(port_file):
                with open(port_file) as f:
                    text = f.read().strip()
                if text:
                    self.port = int(text)
                    return
            if self.proc.poll() is not None:
                raise RuntimeError("the service ended at start: " + self.log())
            time.sleep(0.02)
        raise RuntimeError("the service wrote no port")

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def rss_kib(self):
        with open("/proc/%d/status" % self.proc.pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def connect(self, timeout=10):
        s = socket.create_connection(("127.0.0.1", self.port), timeout=timeout)
        s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        return s

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(20)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log_file.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def hit_count(self):
        db = sqlite3.connect("file:%s?mode=ro" % self.hits, uri=True)
        try:
            return db.execute("SELECT count(*) FROM hits").fetchone()[0]
        finally:
            db.close()


def read_reply(sock):
    """One reply: (status, headers dict with lower-case names, body); None when the
    connection ends first."""
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = sock.recv(65536)
        if not chunk:
            return None
        data += chunk
    head, _, rest = data.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    status = int(lines[0].split()[1])
    headers = {}
    for line in lines[1:]:
        name, _, value = line.partition(":")
        headers[name.strip().lower()] = value.strip()
    length = int(headers.get("content-length", "0"))
    while len(rest) < length:
        chunk = sock.recv(65536)
        if not chunk:
            break
        rest += chunk
    return status, headers, rest[:length]


def exchange(service, raw, timeout=10):
    with service.connect(timeout) as s:
        s.sendall(raw)
        return read_reply(s)


def is_closed(sock, wait=3.0):
    """True when the peer ended the connection (end of stream or reset) within wait."""
    sock.settimeout(wait)
    try:
        while True:
            if not sock.recv(65536):
                return True
    except (ConnectionResetError, BrokenPipeError):
        return True
    except socket.timeout:
        return False


def get(path, extra=b""):
    return b"GET " + path + b" HTTP/1.1\r\nHost: x\r\n" + extra + b"\r\n"


def post(path, body, extra=b""):
    return (b"POST " + path + b" HTTP/1.1\r\nHost: x\r\n" + FORM + extra
            + b"Content-Length: " + str(len(body)).encode() + b"\r\n\r\n" + body)


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def slow_sockets(service):
    # 300 connections trickle a request one byte a second; others are still answered at once,
    # and each slow one is closed at the whole-request deadline (3 s here), not kept alive by
    # its trickle.
    request = post(b"/mortgage-rates/", SEARCH)
    slow = []
    for _ in range(300):
        s = service.connect()
        s.setblocking(False)
        slow.append(s)
    started = time.monotonic()
    sent = 0
    worst = 0.0
    probes = 0
    closed = set()
    while time.monotonic() - started < 6.0:
        if time.monotonic() - started >= sent:
            for k, s in enumerate(slow):
                if k in closed:
                    continue
                try:
                    s.send(request[sent:sent + 1])
                except OSError:
                    closed.add(k)
            sent += 1
        t0 = time.monotonic()
        reply = exchange(service, get(b"/downloads/dversion.txt"))
        elapsed = time.monotonic() - t0
        worst = max(worst, elapsed)
        probes += 1
        check(reply is not None and reply[0] == 200, "probe answered during the slow sockets")
        for k, s in enumerate(slow):
            if k in closed:
                continue
            try:
                if s.recv(4096) == b"":
                    closed.add(k)
            except BlockingIOError:
                pass
            except OSError:
                closed.add(k)
        time.sleep(0.1)
    print("slow sockets: %d probes, slowest %.1f ms, %d of 300 closed after 6 s"
          % (probes, worst * 1000, len(closed)), flush=True)
    # Starved probes would wait for a slow socket's deadline (seconds); the figure itself
    # (tens of ms here) is printed above rather than held to a tight bound on a shared machine.
    check(worst < 1.0, "every probe answered within a second (slowest %.1f ms)" % (worst * 1000))
    check(len(closed) == 300, "slow sockets closed at the request deadline (%d of 300)" % len(closed))
    for s in slow:
        s.close()


def many_header_lines(service):
    before = service.rss_kib()
    line = b"X-Filler: " + b"f" * 1000 + b"\r\n"
    statuses = []
    for _ in range(20):
        with service.connect() as s:
            reply = None
            try:
                s.sendall(b"GET /downloads/dversion.txt HTTP/1.1\r\nHost: x\r\n" + line * 1000 + b"\r\n")
            except OSError:
                pass  # closed once the limit was passed
            try:
                reply = read_reply(s)
            except OSError:
                pass
            statuses.append(reply[0] if reply else None)
    growth = service.rss_kib() - before
    print("1,000 header lines: statuses %s, memory growth %d KiB" % (sorted(set(map(str, statuses))), growth))
    check(all(st in (400, 431) for st in statuses), "1,000 header lines refused with 431 or 400")
    check(growth < 10 * 1024, "memory growth under 10 MB (%d KiB)" % growth)


def endless_element(service, name, prefix, filler):
    """A chunked request whose chunk-size line or trailer never ends, sent until the service
    closes the connection or 64 MB have gone: the service answers 400 or 413 and closes, well
    within the request deadline, and its memory grows by less than 16 MB."""
    limit = 64 << 20
    before = service.rss_kib()
    peak = before
    sent = 0
    replies = []
    s = service.connect()
    reader = threading.Thread(target=lambda: replies.append(read_reply_or_none(s)))
    t0 = time.monotonic()
    block = filler * (65536 // len(filler))
    try:
        s.sendall(b"POST /collect HTTP/1.1\r\nHost: x\r\n" + FORM
                  + b"Transfer-Encoding: chunked\r\n\r\n" + prefix)
        reader.start()
        while sent < limit:
            s.sendall(block)
            sent += len(block)
            if sent % (1 << 20) < len(block):
                peak = max(peak, service.rss_kib())
    except OSError:
        pass  # closed by the service
    closed = sent < limit or is_closed(s, 3.0)
    elapsed = time.monotonic() - t0
    reader.join(5)
    s.close()
    peak = max(peak, service.rss_kib())
    reply = replies[0] if replies else None
    print("%s: %s after %.1f MB sent, closed in %.0f ms, memory growth %d KiB"
          % (name, reply[0] if reply else "no reply", sent / 1e6, elapsed * 1000, peak - before),
          flush=True)
    check(reply is not None and reply[0] in (400, 413) and b'"error"' in reply[2],
          name + ": refused with 400 or 413 (%s)" % (reply[0] if reply else "no reply"))
    check(closed and sent < limit, name + ": the connection is closed before 64 MB")
    check(elapsed < 3.0, name + ": closed within the request deadline (%.0f ms)" % (elapsed * 1000))
    check(peak - before < 16 * 1024, name + ": memory growth under 16 MB (%d KiB)" % (peak - before))


def read_reply_or_none(sock):
    try:
        return read_reply(sock)
    except OSError:
        return None


def endless_chunk_line(service):
    endless_element(service, "endless chunk extension", b"1;a=", b"a")


def endless_trailer(service):
    endless_element(service, "endless trailer", b"0\r\n", b"T:v\r\n")


def http_details(service):
    hit_with_c1 = HIT + b"&el=a%C2%85b"
    elsewhere = b"X-Forwarded-For: 198.51.100.201\r\n"  # a bucket of its own, not the peer's
    header_of = lambda size: get(b"/downloads/dversion.txt", b"X-Filler: " + b"f" * (size - 61) + b"\r\n")
    long_line = (b"GET /downloads/dversion.txt?" + b"q" * 4000 + b" HTTP/1.1\r\nHost: x\r\n"
                 + b"X-Filler: " + b"f" * 14000 + b"\r\n\r\n")
    cases = [
        ("no Host", b"GET /downloads/dversion.txt HTTP/1.1\r\n\r\n", 400),
        ("two Host lines", get(b"/downloads/dversion.txt", b"Host: y\r\n"), 400),
        ("HTTP/1.0 without Host", b"GET /downloads/dversion.txt HTTP/1.0\r\n\r\n", 200),
        ("folded header line", get(b"/downloads/dversion.txt", b"X-A: a\r\n b\r\n"), 400),
        ("Content-Length over 1 MB", b"POST /mortgage-rates/ HTTP/1.1\r\nHost: x\r\n" + FORM
         + b"Content-Length: 2000000\r\n\r\n", 413),
        ("header of 16,000 bytes", header_of(16000), 200),
        ("header of 16,385 bytes", header_of(16385), 431),
        ("request line and fields 18 KB", long_line, 431),
        ("hit with a C1 control", post(b"/collect", hit_with_c1, elsewhere), 400),
    ]
    check(len(header_of(16000)) == 16000, "the 16,000-byte header is that long")
    for name, raw, status in cases:
        reply = exchange(service, raw)
        check(reply is not None and reply[0] == status,
              "%s: %s (expected %d)" % (name, reply[0] if reply else "no reply", status))

    # Expect: 100-continue: the interim reply for an acceptable request, else the final one
    # at once, and the body is never waited for.
    for name, head, interim, final in [
        ("acceptable search", b"POST /mortgage-rates/ HTTP/1.1\r\nHost: x\r\n" + FORM
         + b"Content-Length: %d\r\nExpect: 100-continue\r\n\r\n" % len(SEARCH), True, 200),
        ("unknown path", b"POST /nowhere HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n"
         b"Expect: 100-continue\r\n\r\n", False, 404),
        ("body over the limit", b"POST /mortgage-rates/ HTTP/1.1\r\nHost: x\r\nContent-Length: 70000\r\n"
         b"Expect: 100-continue\r\n\r\n", False, 413),
    ]:
        with service.connect(timeout=2) as s:
            t0 = time.monotonic()
            s.sendall(head)
            first = read_reply_or_none(s)
            waited = time.monotonic() - t0
            if interim:
                check(first is not None and first[0] == 100, "100-continue, %s: 100 first (%s)"
                      % (name, first[0] if first else "none"))
                s.sendall(SEARCH)
                first = read_reply_or_none(s)
            check(first is not None and first[0] == final, "100-continue, %s: %d (%s)"
                  % (name, final, first[0] if first else "none"))
            check(waited < 1.0, "100-continue, %s: answered at once (%.0f ms)" % (name, waited * 1000))


def smuggling(service):
    # A chunked hit over the limit whose body holds a second, valid request: the reply refuses
    # the first, the second never runs, nothing is stored.
    before = service.hit_count()
    smuggled = post(b"/collect", HIT)
    payload = b"a" * 9000 + smuggled
    raw = (b"POST /collect HTTP/1.1\r\nHost: x\r\n" + FORM + b"Transfer-Encoding: chunked\r\n\r\n"
           + b"%x\r\n" % len(payload) + payload + b"\r\n0\r\n\r\n" + smuggled)
    with service.connect() as s:
        s.sendall(raw)
        reply = read_reply(s)
        check(reply is not None and reply[0] in (400, 413), "an oversized chunked hit is refused")
        check(reply is not None and b'"error"' in reply[2], "the refusal is an error object")
        check(read_reply(s) is None, "no second reply on the connection")
    time.sleep(0.3)
    check(service.hit_count() == before, "the smuggled hit is not stored")


def framing(service):
    cases = [
        ("two Content-Length", b"POST /collect HTTP/1.1\r\nHost: x\r\n" + FORM
         + b"Content-Length: 5\r\nContent-Length: 5\r\n\r\nv=1&t", 400),
        ("negative Content-Length", b"POST /collect HTTP/1.1\r\nHost: x\r\nContent-Length: -1\r\n\r\n", 400),
        ("Content-Length with chunked", b"POST /collect HTTP/1.1\r\nHost: x\r\n" + FORM
         + b"Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400),
        ("gzip transfer encoding", b"POST /collect HTTP/1.1\r\nHost: x\r\n" + FORM
         + b"Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 400),
        ("bad chunk size", b"POST /collect HTTP/1.1\r\nHost: x\r\n" + FORM
         + b"Transfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n", 400),
        ("compressed body", post(b"/mortgage-rates/", SEARCH, b"Content-Encoding: zstd\r\n"), 415),
        ("multipart body", b"POST /mortgage-rates/ HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data;"
         b" boundary=b\r\nContent-Length: 0\r\n\r\n", 415),
        ("bad request line", b"GET /downloads/dversion.txt HTTP/9.9\r\nHost: x\r\n\r\n", 400),
    ]
    for name, raw, status in cases:
        t0 = time.monotonic()
        reply = exchange(service, raw)
        elapsed = time.monotonic() - t0
        check(reply is not None and reply[0] == status,
              "%s: %s (expected %d)" % (name, reply[0] if reply else "no reply", status))
        check(reply is None or b'"error"' in reply[2], name + ": an error object")
        check(elapsed < 1.0, name + ": answered at once")


def range_ignored(service):
    plain = exchange(service, get(b"/downloads/dversion.txt"))
    ranged = exchange(service, get(b"/downloads/dversion.txt", b"Range: bytes=0-5,0-,0-,0-\r\n"))
    check(ranged is not None and ranged[0] == 200 and ranged[2] == plain[2], "Range: the full body")
    check(ranged is not None and "content-range" not in ranged[1], "Range: no Content-Range")
    rates = exchange(service, post(b"/mortgage-rates/", SEARCH, b"Range: bytes=0-10\r\n"))
    check(rates is not None and rates[0] == 200 and rates[2].startswith(b"[") and rates[2].endswith(b"]"),
          "Range on the rates search: the whole JSON text")


def closing_replies(service):
    cases = [
        ("client asked to close", get(b"/downloads/dversion.txt", b"Connection: close\r\n")),
        ("wrong method", b"DELETE /collect HTTP/1.1\r\nHost: x\r\n\r\n"),
        ("no length", b"POST /collect HTTP/1.1\r\nHost: x\r\n\r\n"),
        ("body too large", post(b"/mortgage-rates/", b"x" * 70000)),
    ]
    for name, raw in cases:
        with service.connect() as s:
            s.sendall(raw)
            reply = read_reply(s)
            check(reply is not None and reply[1].get("connection", "").lower() == "close",
                  name + ": the reply says Connection: close")
            try:
                s.sendall(get(b"/downloads/dversion.txt"))
            except OSError:
                pass
            check(is_closed(s), name + ": the connection is closed after the reply")
    # Keep-alive still works, and pipelined requests are answered in order.
    with service.connect() as s:
        s.sendall(get(b"/downloads/dversion.txt") + get(b"/geoip.php", b"Connection: close\r\n"))
        data = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
        check(data.count(b"HTTP/1.1 200 OK\r\n") == 2, "pipelined: two replies")
        check(0 < data.find(b'"version"') < data.find(b'"postalCode"'), "pipelined: in order")


def forwarded_lines(service):
    reply = exchange(service, get(b"/geoip.php", b"X-Forwarded-For: 203.0.113.7\r\n"
                                  b"X-Forwarded-For: 10.1.1.1, 198.51.100.9\r\n"))
    check(reply is not None and b'"60601"' in reply[2], "X-Forwarded-For: the last entry of all lines")


def hit_flood(service):
    before = service.hit_count()
    statuses = []
    with service.connect() as s:
        for _ in range(70):
            s.sendall(post(b"/collect", HIT))
            reply = read_reply(s)
            statuses.append(reply[0] if reply else None)
    stored = service.hit_count() - before
    print("70 hits at once: %d stored, %d refused with 429" % (stored, statuses.count(429)))
    check(statuses[:50] == [200] * 50, "the burst of 50 is stored")
    check(429 in statuses[50:], "429 after the burst")
    check(stored == statuses.count(200), "only acknowledged hits are stored")
    time.sleep(0.3)  # a few tokens back
    other = exchange(service, post(b"/collect", HIT.replace(b"UA-10000000-1", b"UA-99999999-1")))
    check(other is not None and other[0] == 204, "another tracking id: 204")
    check(service.hit_count() - before == stored, "another tracking id: not stored")


def broken_store():
    folder = tempfile.mkdtemp(prefix="quarvel-hits-")
    not_a_database = os.path.join(folder, "hits.db")
    with open(not_a_database, "wb") as f:
        f.write(b"this is not a database" * 100)
    stores = [not_a_database]
    if os.geteuid() != 0:  # a read-only folder holds nobody back who runs as root
        read_only = os.path.join(folder, "ro")
        os.mkdir(read_only, 0o555)
        stores.append(os.path.join(read_only, "hits.db"))
    for hits in stores:
        service = Service("--max-connections", "8", hits=hits)
        try:
            rates = exchange(service, post(b"/mortgage-rates/", SEARCH))
            check(rates is not None and rates[0] == 200 and rates[2].startswith(b"[{"),
                  "broken hit store: rates still answered")
            version = exchange(service, get(b"/downloads/dversion.txt"))
            check(version is not None and version[0] == 200, "broken hit store: version file answered")
            hit = exchange(service, post(b"/collect", HIT))
            check(hit is not None and hit[0] == 503 and b'"error"' in hit[2], "broken hit store: /collect 503")
            health = exchange(service, get(b"/healthz"))
            check(health is not None and health[0] == 503 and b'"error"' in health[2],
                  "broken hit store: /healthz 503, so a balancer sends hits elsewhere")
            if hits == not_a_database:
                # Beyond the connection cap a new connection is closed at once. (The connections
                # above end on the service's side a moment after the client closes them.)
                time.sleep(0.5)
                held = [service.connect() for _ in range(8)]
                time.sleep(0.2)
                extra = service.connect()
                check(is_closed(extra, 2.0), "a connection over the cap is closed at once")
                extra.close()
                for s in held:
                    s.close()
        finally:
            service.stop()
    shutil.rmtree(folder, ignore_errors=True)


def hold_write_lock(path, seconds):
    """Another process holds the hit database's write lock, as an operator's BEGIN IMMEDIATE
    would; returns once the lock is taken."""
    holder = subprocess.Popen(
        [sys.executable, "-c",
         "import sqlite3, sys, time\n"
         "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
         "db.execute('BEGIN IMMEDIATE')\n"
         "print('held', flush=True)\n"
         "time.sleep(float(sys.argv[2]))\n"
         "db.execute('ROLLBACK')\n", path, str(seconds)],
        stdout=subprocess.PIPE)
    holder.stdout.readline()
    return holder


def locked_store():
    # The write lock is held from another process for 3 s while four clients send hits and
    # one searches rates: every search is answered within 50 ms, every hit 200 or 503 (at
    # once), and each hit answered 200 is in the database. A machine busy with other tests can
    # stall this client for longer than 50 ms now and then, so a run whose only fault is one
    # slow search is tried once more (a service that waits on the store takes seconds, twice).
    for attempt in (1, 2):
        before = len(failures)
        slowest = locked_store_run()
        only_slow = len(failures) - before == 1 and slowest < 0.25
        if attempt == 2 or not only_slow:
            return
        print("locked store: one slow search (%.1f ms) and nothing else: tried again" % (slowest * 1000),
              flush=True)
        del failures[before:]


def locked_store_run():
    service = Service("--hits-per-second", "100000", "--hits-burst", "100000")
    try:
        check(exchange(service, post(b"/collect", HIT))[0] == 200, "locked store: a hit before the lock")
        holder = hold_write_lock(service.hits, 3.0)
        stop = time.monotonic() + 3.5
        statuses = []
        hit_times = []
        search_times = []

        def send_hits():
            while time.monotonic() < stop:  # a connection takes 100 requests
                with service.connect() as s:
                    for _ in range(100):
                        t0 = time.monotonic()
                        s.sendall(post(b"/collect", HIT))
                        reply = read_reply(s)
                        hit_times.append(time.monotonic() - t0)
                        statuses.append(reply[0] if reply else None)
                        if reply is None or time.monotonic() >= stop:
                            break

        def search():
            while time.monotonic() < stop:
                with service.connect() as s:
                    for _ in range(50):
                        if time.monotonic() >= stop:
                            break
                        t0 = time.monotonic()
                        s.sendall(post(b"/mortgage-rates/", SEARCH))
                        reply = read_reply(s)
                        search_times.append(time.monotonic() - t0)
                        if reply is None or reply[0] != 200:
                            search_times.append(99.0)
                            return
                        time.sleep(0.01)

        threads = [threading.Thread(target=send_hits) for _ in range(4)] + [threading.Thread(target=search)]
        for t in threads:
            t.start()
        for t in threads:
            t.join(30)
        holder.wait(10)
        time.sleep(0.2)
        acknowledged = statuses.count(200)
        stored = service.hit_count() - 1
        slowest = max(search_times) if search_times else 99.0
        print("locked store: %d searches, slowest %.1f ms; %d hits: %d stored, %d refused with 503, "
              "slowest hit %.0f ms" % (len(search_times), slowest * 1000, len(statuses), acknowledged,
                                       statuses.count(503), max(hit_times) * 1000), flush=True)
        check(slowest < 0.05 * SLOWDOWN, "locked store: every search within %.0f ms (slowest %.1f ms)"
              % (50 * SLOWDOWN, slowest * 1000))
        check(set(statuses) <= {200, 503}, "locked store: hits answered 200 or 503 (%s)" % sorted(set(map(str, statuses))))
        check(503 in statuses, "locked store: hits refused while the lock is held")
        check(stored == acknowledged, "locked store: %d hits acknowledged, %d stored" % (acknowledged, stored))
        check(max(hit_times) < 1.0, "locked store: every hit answered within a second (%.0f ms)"
              % (max(hit_times) * 1000))
        return slowest
    finally:
        service.stop()


def size_cap():
    # Hits of some 7.5 KB for 8 s with the cap at 5 MiB: the database file stays under twice
    # the cap, and it shrinks back rather than keeping the space of the pruned hits.
    service = Service("--hits-per-second", "100000", "--hits-burst", "100000", "--hits-max-mb", "5")
    big = HIT + b"&cd=" + b"c" * 2048 + b"&dl=" + b"l" * 2048 + b"&dp=" + b"p" * 2048 + b"&dt=" + b"t" * 1400
    try:
        stop = time.monotonic() + 8.0
        counts = []
        largest = [0]

        def flood():
            stored = 0
            while time.monotonic() < stop:  # a connection takes 100 requests
                with service.connect() as s:
                    for _ in range(100):
                        s.sendall(post(b"/collect", big))
                        reply = read_reply(s)
                        stored += reply is not None and reply[0] == 200
                        if reply is None or time.monotonic() >= stop:
                            break
            counts.append(stored)

        def watch():
            while time.monotonic() < stop:
                largest[0] = max(largest[0], os.path.getsize(service.hits))
                time.sleep(0.05)

        threads = [threading.Thread(target=flood) for _ in range(2)] + [threading.Thread(target=watch)]
        for t in threads:
            t.start()
        for t in threads:
            t.join(30)
        time.sleep(0.5)
        size = os.path.getsize(service.hits)
        wal = service.hits + "-wal"
        wal_size = os.path.getsize(wal) if os.path.exists(wal) else 0
        cap = 5 << 20
        print("size cap: %d hits (%.0f MB) stored, largest file %.1f MB, at the end %.1f MB (log %.1f MB)"
              % (sum(counts), sum(counts) * len(big) / 1e6, largest[0] / 1e6, size / 1e6, wal_size / 1e6),
              flush=True)
        check(sum(counts) * len(big) > 3 * cap, "size cap: the flood stored well over the cap")
        check(largest[0] < 2 * cap, "size cap: the file under twice the cap (largest %d bytes)" % largest[0])
    finally:
        service.stop()


def forwarded_buckets():
    # With --trust-forwarded, 60 addresses of one IPv6 /64 share one bucket of 50, and entries
    # that are not addresses count as the peer, said once in the log. (One hit a second comes
    # back: 51 may pass.)
    service = Service("--trust-forwarded", "--hits-per-second", "1")
    try:
        statuses = []
        with service.connect() as s:
            for k in range(60):
                s.sendall(post(b"/collect", HIT, b"X-Forwarded-For: 2001:db8:5:7:%x::1\r\n" % (k + 1)))
                statuses.append(read_reply(s)[0])
        print("one /64: %d stored, %d refused with 429" % (statuses.count(200), statuses.count(429)))
        check(statuses.count(200) in (50, 51), "one /64: one burst of 50")
        other = exchange(service, post(b"/collect", HIT, b"X-Forwarded-For: 2001:db8:5:8::1\r\n"))
        check(other is not None and other[0] == 200, "the next /64 has a bucket of its own")
        mapped = exchange(service, post(b"/collect", HIT, b"X-Forwarded-For: 198.51.100.77\r\n"))
        check(mapped is not None and mapped[0] == 200, "an IPv4 address has a bucket of its own")
        statuses = []
        with service.connect() as s:
            for k in range(60):
                s.sendall(post(b"/collect", HIT, b"X-Forwarded-For: junk-%d\r\n" % k))
                statuses.append(read_reply(s)[0])
        print("60 forwarded entries that are no address: %d stored, %d refused with 429"
              % (statuses.count(200), statuses.count(429)))
        check(statuses.count(200) in (50, 51), "entries that are no address share the peer's bucket")
        time.sleep(0.2)
        check(service.log().count('"forwarded-not-an-address"') == 1, "not an address: said once in the log")
    finally:
        service.stop()


def few_descriptors():
    # With 256 descriptors, 300 idle connections: those over what the limit allows are closed
    # at once rather than left in the backlog, and once the idle ones are closed by their
    # time-out, a well-behaved client is answered within 100 ms. Then the same with a cap
    # that the descriptors cannot hold, where accept() itself runs out of descriptors.
    for args in ((), ("--max-connections", "1000")):
        if args and SANITIZED:
            # The undefined-behaviour checker needs a descriptor of its own (a pipe) to look at
            # an object's type, and reports a false fault when the process has none left.
            print("256 descriptors, %s: not run under the sanitizers" % " ".join(args))
            continue
        service = Service(*args, descriptors=256)
        try:
            idle_descriptors(service, " ".join(args) or "default cap")
        finally:
            service.stop()


def idle_descriptors(service, name):
    # The port file is written just before the line that says so.
    deadline = time.monotonic() + 5
    while '"listening"' not in service.log() and time.monotonic() < deadline:
        time.sleep(0.01)
    started = [json.loads(line) for line in service.log().splitlines() if '"listening"' in line]
    allowed = started[0].get("maxConnections") if started else None
    if name == "default cap":
        check(allowed is not None and 100 < allowed < 256,
              "256 descriptors: the connection cap follows them (%s)" % allowed)
    idle = [service.connect() for _ in range(300)]
    t0 = time.monotonic()
    extra = service.connect()
    told = is_closed(extra, 1.0)
    extra.close()
    check(told, "256 descriptors, %s: a connection over the limit is closed at once" % name)
    # The idle time-out (5 s) closes the held ones.
    deadline = time.monotonic() + 10
    pending = list(idle)
    while pending and time.monotonic() < deadline:
        pending = [s for s in pending if not is_closed(s, 0.01)]
    closed_after = time.monotonic() - t0
    t1 = time.monotonic()
    reply = exchange(service, get(b"/downloads/dversion.txt"), timeout=5)
    latency = time.monotonic() - t1
    print("256 descriptors, %s (%s): 300 idle closed after %.1f s, then answered in %.1f ms"
          % (name, allowed, closed_after, latency * 1000), flush=True)
    check(not pending, "256 descriptors, %s: the idle connections are closed by their time-out" % name)
    check(reply is not None and reply[0] == 200, "256 descriptors, %s: a well-behaved client is answered" % name)
    check(latency < 0.1 * SLOWDOWN, "256 descriptors, %s: answered within %.0f ms (%.1f ms)"
          % (name, 100 * SLOWDOWN, latency * 1000))
    for s in idle:
        s.close()
    check(service.proc.poll() is None, "256 descriptors, %s: the service is still running" % name)


def stalled_log():
    # Standard error is a pipe nobody reads: the service keeps answering, and SIGTERM still
    # ends it within the drain time.
    reader, writer = os.pipe()
    service = Service(stderr=writer)
    os.close(writer)
    try:
        request = get(b"/downloads/dversion.txt")
        reply = None
        for _ in range(60):  # a few hundred KiB of log lines, far past the pipe's 64 KiB
            with service.connect() as s:
                for _ in range(50):
                    s.sendall(request)
                    reply = read_reply(s)
                    if reply is None or reply[0] != 200:
                        break
            if reply is None or reply[0] != 200:
                break
        check(reply is not None and reply[0] == 200, "stalled log reader: requests still answered")
        t0 = time.monotonic()
        service.proc.send_signal(signal.SIGTERM)
        try:
            code = service.proc.wait(15)
        except subprocess.TimeoutExpired:
            code = None
        print("stalled log reader: stopped in %.2f s with %s" % (time.monotonic() - t0, code))
        check(code == 0, "stalled log reader: SIGTERM ends the service (exit %s)" % code)
    finally:
        os.close(reader)
        service.stop()


def stalled_log_catches_up():
    # Standard error stalls while far more lines than the log queue holds (4 MiB) are made,
    # then is read again: every request is either written or counted in a "log-dropped" line.
    reader, writer = os.pipe()
    service = Service(stderr=writer)
    os.close(writer)
    answered = 0
    try:
        batch = get(b"/downloads/dversion.txt") * 100  # the service closes after the 100th
        for _ in range(400):  # about 6 MiB of request lines
            with service.connect() as s:
                s.sendall(batch)
                received = []
                while True:
                    chunk = s.recv(65536)
                    if not chunk:
                        break
                    received.append(chunk)
                answered += b"".join(received).count(b"HTTP/1.1 200 ")
        log = []
        drain = threading.Thread(target=lambda: log.extend(iter(lambda: os.read(reader, 65536), b"")))
        drain.start()
        check(exchange(service, get(b"/downloads/dversion.txt"))[0] == 200,
              "resumed log reader: still answered")
        answered += 1
        service.proc.send_signal(signal.SIGTERM)
        code = service.proc.wait(15)
        drain.join(15)
        lines = [json.loads(line) for line in b"".join(log).splitlines()]
        written = sum(1 for line in lines if line["event"] == "request")
        dropped = [line["lines"] for line in lines if line["event"] == "log-dropped"]
        print("resumed log reader: %d requests, %d lines written, dropped %s"
              % (answered, written, dropped))
        check(code == 0, "resumed log reader: SIGTERM ends the service (exit %s)" % code)
        check(dropped and min(dropped) > 0, "resumed log reader: a log-dropped line with a count")
        check(written + sum(dropped) == answered,
              "resumed log reader: %d written + %d dropped != %d requests"
              % (written, sum(dropped), answered))
    finally:
        os.close(reader)
        service.stop()


def stop_with_idle_connections():
    # SIGTERM while many keep-alive connections sit idle and others are mid-request: a clean
    # stop, at once for the idle ones and within the drain time for the rest.
    for round in range(3):
        service = Service()
        try:
            idle = []
            for _ in range(50):
                s = service.connect()
                s.sendall(get(b"/downloads/dversion.txt"))
                read_reply(s)
                idle.append(s)
            if round == 0:  # a request that never ends holds the stop for the drain time only
                partial = service.connect()
                partial.sendall(b"GET /downloads/dversion.txt HTTP/1.1\r\n")
                idle.append(partial)
            t0 = time.monotonic()
            service.proc.send_signal(signal.SIGTERM)
            try:
                code = service.proc.wait(15)
            except subprocess.TimeoutExpired:
                code = None
            check(code == 0, "SIGTERM with idle connections: exit %s after %.1f s"
                  % (code, time.monotonic() - t0))
            for s in idle:
                s.close()
        finally:
            service.stop()


def fuzz(service):
    seed = int(os.environ.get("QUARVEL_FUZZ_SEED", "17"))
    rounds = int(os.environ.get("QUARVEL_FUZZ_ROUNDS", "1500"))
    rng = random.Random(seed)
    templates = [post(b"/collect", HIT), post(b"/mortgage-rates/", SEARCH),
                 get(b"/geoip.php", b"X-Forwarded-For: 198.51.100.9\r\n"),
                 get(b"/system/img/inst/orvane.png")]
    alphabet = b"%&=+\r\n:;,\x00\xff\xc0 -0123456789abcdefxyzHTTP/1.1"
    server_errors = 0
    started = time.monotonic()
    for k in range(rounds):
        raw = bytearray(rng.choice(templates))
        for _ in range(rng.randint(1, 8)):
            where = rng.randrange(len(raw))
            action = rng.random()
            if action < 0.4:
                raw[where] = rng.choice(alphabet)
            elif action < 0.7:
                raw[where:where] = bytes(rng.choice(alphabet) for _ in range(rng.randint(1, 16)))
            else:
                del raw[where:where + rng.randint(1, 16)]
        try:
            with service.connect(timeout=5) as s:
                s.sendall(bytes(raw))
                s.shutdown(socket.SHUT_WR)
                reply = read_reply(s)
        except OSError:
            reply = None
        if reply is not None and reply[0] >= 500:
            server_errors += 1
            print("fuzz: %d for %r" % (reply[0], bytes(raw[:200])))
    probe = exchange(service, post(b"/mortgage-rates/", SEARCH))
    print("fuzz: %d requests (seed %d) in %.1f s, %d server errors"
          % (rounds, seed, time.monotonic() - started, server_errors))
    check(server_errors == 0, "fuzz: no server error")
    check(probe is not None and probe[0] == 200, "fuzz: the service still answers")


def main():
    if not BIN or not DATA:
        print("QUARVEL_SERVICE_BIN and QUARVEL_SERVICE_DATA must be set (run through ctest)")
        return 1
    started = time.monotonic()
    service = Service("--request-timeout", "3", "--trust-forwarded")
    try:
        for step in (many_header_lines, endless_chunk_line, endless_trailer, smuggling, framing,
                     http_details, range_ignored, closing_replies, forwarded_lines, hit_flood,
                     slow_sockets, fuzz):
            try:
                step(service)
            except OSError as e:
                check(False, "%s: %r" % (step.__name__, e))
        check(service.proc.poll() is None, "the service is still running")
    finally:
        service.stop()
    for step in (locked_store, few_descriptors, forwarded_buckets, size_cap, broken_store):
        try:
            step()
        except OSError as e:
            check(False, "%s: %r" % (step.__name__, e))
    stalled_log()
    stalled_log_catches_up()
    stop_with_idle_connections()
    print("%d failures in %.1f s" % (len(failures), time.monotonic() - started))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
