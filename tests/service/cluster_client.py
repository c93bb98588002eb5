#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

"""Three quarvel-service instances sharing one PostgreSQL hit store, behind HAProxy with the
shipped configuration, all on loopback: a real server made with initdb in a temporary folder
(reached through a socket there), free ports, several clients sending hits and rates searches.

1. One instance is killed with SIGKILL mid-traffic: the searches go on once the health check
   has taken it out, it is taken back in once restarted, and every acknowledged hit is in the
   database exactly once.
2. PostgreSQL is stopped while traffic flows: /collect answers 503 JSON, the searches keep
   being served, and once it is back hits are stored again, none acknowledged and lost.
3. SIGTERM while hits flow: the instance drains and ends with status 0, and every hit it
   acknowledged is stored.

Environment: QUARVEL_SERVICE_BIN, QUARVEL_SERVICE_DATA, QUARVEL_HAPROXY_CONFIG (set by ctest)."""

import csv
import glob
import http.client
import json
import os
import pwd
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

BIN = os.environ["QUARVEL_SERVICE_BIN"]
DATA = os.environ["QUARVEL_SERVICE_DATA"]
HAPROXY_CONFIG = os.environ["QUARVEL_HAPROXY_CONFIG"]
HIT = "v=1&tid=UA-10000000-1&cid=c%d&t=event&ec=Cluster&ea=Send&el={label}"
SEARCH = ("wg=desktop&cc=US&showRates=1&loanType=purchase&homePrice=$165000"
          "&downpayment=20&creditScore=740&product=1&zipCode=10001")
FORM = {"Content-Type": "application/x-www-form-urlencoded"}
HIT_STORE_DOWN = "usage hits cannot be stored at the moment"

failures = []


def check(condition, message):
    print(("ok   " if condition else "FAIL ") + message, flush=True)
    if not condition:
        failures.append(message)


def wait_for(predicate, seconds, step=0.1):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(step)
    return predicate()


def free_ports(count):
    sockets = []
    for _ in range(count):
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        sockets.append(s)
    ports = [s.getsockname()[1] for s in sockets]
    for s in sockets:
        s.close()
    return ports


def request(port, method, path, body=None, timeout=10):
    """(status, body); status 0 with the reason when no reply came."""
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    try:
        conn.request(method, path, body=body, headers=FORM if body is not None else {})
        reply = conn.getresponse()
        return reply.status, reply.read().decode("utf-8", "replace")
    except (OSError, http.client.HTTPException) as e:
        return 0, type(e).__name__
    finally:
        conn.close()


class Cluster:
    """A PostgreSQL server of the test's own. It refuses to run as root, so under root it runs
    as nobody in a folder nobody owns."""

    def __init__(self, folder):
        self.folder = folder
        self.data = os.path.join(folder, "db")
        versions = sorted(glob.glob("/usr/lib/postgresql/*/bin/pg_ctl"),
                          key=lambda p: int(p.split("/")[4]) if p.split("/")[4].isdigit() else 0)
        pg_ctl = versions[-1] if versions else shutil.which("pg_ctl")
        if not pg_ctl:
            raise RuntimeError("pg_ctl not found (scripts/install-deps installs postgresql)")
        self.bin = os.path.dirname(pg_ctl)
        self.prefix = []
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(folder, nobody.pw_uid, nobody.pw_gid)
            os.chmod(os.path.dirname(folder), 0o711)  # nobody passes through to its folder
            self.prefix = ["runuser", "-u", "nobody", "--"]
        self.run("initdb", "-D", self.data, "-A", "trust", "-U", "postgres", "-E", "UTF8",
                 "--locale=C", "--no-sync")
        self.start()

    def run(self, program, *args):
        out = subprocess.run(self.prefix + [os.path.join(self.bin, program), *args],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        if out.returncode != 0:
            raise RuntimeError(program + ": " + out.stdout.decode("utf-8", "replace"))

    def start(self):
        self.run("pg_ctl", "-D", self.data, "-l", os.path.join(self.folder, "server.log"), "-w", "-o",
                 "-c listen_addresses='' -c unix_socket_directories=%s -c max_connections=50"
                 % self.folder, "start")

    def stop(self, mode="fast"):
        self.run("pg_ctl", "-D", self.data, "-m", mode, "-w", "stop")

    def connection(self):
        return "postgresql:///postgres?host=%s&user=postgres" % self.folder

    def query(self, sql):
        out = subprocess.run(["psql", "-h", self.folder, "-U", "postgres", "-d", "postgres", "-At",
                              "-v", "ON_ERROR_STOP=1", "-c", sql],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        if out.returncode != 0:
            raise RuntimeError("psql: " + out.stderr.decode())
        return [line.split("|") for line in out.stdout.decode().splitlines()]


class Instance:
    def __init__(self, folder, name, port, hits):
        self.name, self.port, self.hits = name, port, hits
        self.data = os.path.join(folder, "data")
        if not os.path.exists(self.data):
            shutil.copytree(DATA, self.data, ignore=shutil.ignore_patterns("hits.db*"))
        self.log_path = os.path.join(folder, name + ".log")
        self.proc = None

    def start(self):
        with open(self.log_path, "ab") as log:
            self.proc = subprocess.Popen(
                [BIN, "--bind", "127.0.0.1", "--port", str(self.port), "--data", self.data,
                 "--hits", self.hits, "--threads", "2", "--trust-forwarded",
                 "--hits-per-second", "1000000", "--hits-burst", "1000000"],
                stdout=subprocess.DEVNULL, stderr=log)
        if not wait_for(lambda: request(self.port, "GET", "/healthz", timeout=2)[0] == 200, 30):
            raise RuntimeError(self.name + " did not become healthy: " + self.log())

    def log(self):
        if not os.path.exists(self.log_path):  # never started
            return ""
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")[-3000:]


class Balancer:
    """HAProxy with the shipped configuration, its ports replaced by free ones and a stats
    socket added, so that the test sees which instances it takes as up."""

    def __init__(self, folder, port, instances):
        with open(HAPROXY_CONFIG) as f:
            text = f.read()
        text = text.replace("    log /dev/log local0\n", "")
        text = text.replace("    option httplog\n", "")
        text = text.replace("maxconn 20000", "maxconn 2000")  # within a test's descriptor limit
        self.socket_path = os.path.join(folder, "haproxy.sock")
        text = text.replace("global\n", "global\n    stats socket %s level admin\n" % self.socket_path, 1)
        text = text.replace("bind 127.0.0.1:8750", "bind 127.0.0.1:%d" % port)
        for k, instance in enumerate(instances, 1):
            text = text.replace("127.0.0.1:%d" % (8750 + k), "127.0.0.1:%d" % instance.port)
        config = os.path.join(folder, "haproxy.cfg")
        with open(config, "w") as f:
            f.write(text)
        self.log_path = os.path.join(folder, "haproxy.log")
        with open(self.log_path, "wb") as log:
            self.proc = subprocess.Popen(["haproxy", "-db", "-f", config], stdout=log, stderr=log)
        self.port = port

    def stats(self):
        """{(backend, server): (status, sessions in total)}"""
        try:
            with socket.socket(socket.AF_UNIX) as s:
                s.settimeout(5)
                s.connect(self.socket_path)
                s.sendall(b"show stat\n")
                data = b""
                while True:
                    chunk = s.recv(65536)
                    if not chunk:
                        break
                    data += chunk
        except OSError:
            return {}
        rows = csv.reader(data.decode().lstrip("# ").splitlines())
        header = next(rows, [])
        out = {}
        for row in rows:
            if len(row) == len(header):
                r = dict(zip(header, row))
                if r["svname"] not in ("FRONTEND", "BACKEND"):
                    out[(r["pxname"], r["svname"])] = (r["status"].split()[0], int(r["stot"] or 0))
        return out

    def all_up(self, backend, servers):
        stats = self.stats()
        return all(stats.get((backend, s), ("",))[0] == "UP" for s in servers)


class Traffic:
    """Clients through the balancer: some send hits, each with a label of its own, others
    search rates. Every reply is recorded with the time it came."""

    def __init__(self, port, hit_clients=3, search_clients=3):
        self.port = port
        self.stop_flag = threading.Event()
        self.lock = threading.Lock()
        self.hits = []      # (time, label, status, body)
        self.searches = []  # (time, status, body)
        self.threads = [threading.Thread(target=self.send_hits, args=(k,)) for k in range(hit_clients)]
        self.threads += [threading.Thread(target=self.search) for _ in range(search_clients)]
        for t in self.threads:
            t.start()

    def send_hits(self, client):
        seq = 0
        while not self.stop_flag.is_set():
            seq += 1
            label = "h%d-%d" % (client, seq)
            status, body = request(self.port, "POST", "/collect", (HIT % client).format(label=label))
            with self.lock:
                self.hits.append((time.monotonic(), label, status, body))
            time.sleep(0.005)

    def search(self):
        while not self.stop_flag.is_set():
            status, body = request(self.port, "POST", "/mortgage-rates/", SEARCH)
            ok = status == 200 and '"advertiser"' in body
            with self.lock:
                self.searches.append((time.monotonic(), status if ok else (status or body), body[:200]))
            time.sleep(0.005)

    def finish(self):
        self.stop_flag.set()
        for t in self.threads:
            t.join(30)

    def acknowledged(self):
        with self.lock:
            return {label for _, label, status, _ in self.hits if status == 200}

    def failed(self, since=0.0, until=float("inf")):
        with self.lock:
            hits = [(status, body) for t, _, status, body in self.hits if since <= t < until and status != 200]
            searches = [(status, body) for t, status, body in self.searches if since <= t < until and status != 200]
        return hits, searches


def summary(failed):
    counts = {}
    for status, body in failed:
        key = "%s %s" % (status, body[:60])
        counts[key] = counts.get(key, 0) + 1
    return ", ".join("%d x %s" % (n, k) for k, n in sorted(counts.items())) or "none"


def check_exactly_once(cluster, traffic, what):
    rows = cluster.query("SELECT el, count(*) FROM hits WHERE ec = 'Cluster' GROUP BY el")
    stored = {label: int(n) for label, n in rows}
    acked = traffic.acknowledged()
    missing = acked - stored.keys()
    twice = [label for label, n in stored.items() if n > 1]
    check(not missing, "%s: all %d acknowledged hits are stored (%d missing: %s)"
          % (what, len(acked), len(missing), sorted(missing)[:5]))
    check(not twice, "%s: no hit is stored twice (%s)" % (what, twice[:5]))
    return stored


def main():
    for tool in ("haproxy", "psql"):
        if not shutil.which(tool):
            print("FAIL %s not found (scripts/install-deps installs it)" % tool)
            return 1
    folder = tempfile.mkdtemp(prefix="quarvel-cluster-")
    cluster = None
    instances = []
    balancer = None
    traffic = None
    try:
        pg_folder = os.path.join(folder, "pg")
        os.mkdir(pg_folder)
        cluster = Cluster(pg_folder)
        ports = free_ports(4)
        instances = [Instance(folder, "s%d" % k, ports[k], cluster.connection()) for k in (1, 2, 3)]
        for instance in instances:
            instance.start()
        balancer = Balancer(folder, ports[0], instances)
        names = [i.name for i in instances]
        check(wait_for(lambda: balancer.all_up("hits", names) and balancer.all_up("searches", names), 20),
              "HAProxy takes all three instances as up")
        status, body = request(ports[0], "GET", "/healthz")
        check(status == 200 and json.loads(body) == {"status": "ok"}, "/healthz through HAProxy: %d %s"
              % (status, body))

        # 1. An instance killed mid-traffic.
        traffic = Traffic(ports[0])
        time.sleep(2)
        victim = instances[1]
        killed_at = time.monotonic()
        victim.proc.send_signal(signal.SIGKILL)
        victim.proc.wait()
        taken_out = wait_for(lambda: balancer.stats().get(("searches", victim.name), ("",))[0] == "DOWN", 10, 0.05)
        out_at = time.monotonic()
        check(taken_out, "HAProxy takes the killed instance out (after %.1f s)" % (out_at - killed_at))
        time.sleep(3)
        hits_during, searches_during = traffic.failed(killed_at, out_at)
        hits_after, searches_after = traffic.failed(out_at, time.monotonic())
        print("     while the instance was being taken out: %d hits and %d searches failed (%s / %s)"
              % (len(hits_during), len(searches_during), summary(hits_during), summary(searches_during)))
        check(not searches_after and not hits_after,
              "no search or hit failed once the instance was out (%s / %s)"
              % (summary(searches_after), summary(hits_after)))

        sessions_before = balancer.stats().get(("searches", victim.name), ("", 0))[1]
        victim.start()
        check(wait_for(lambda: balancer.all_up("hits", names) and balancer.all_up("searches", names), 15),
              "the restarted instance is taken back in")
        time.sleep(2)
        sessions_after = balancer.stats().get(("searches", victim.name), ("", 0))[1]
        check(sessions_after > sessions_before,
              "the restarted instance serves again (%d requests since)" % (sessions_after - sessions_before))
        traffic.finish()
        _, searches_total = traffic.failed()
        print("     phase 1: %d hits sent, %d acknowledged; %d searches, %d failed"
              % (len(traffic.hits), len(traffic.acknowledged()), len(traffic.searches), len(searches_total)))
        check_exactly_once(cluster, traffic, "an instance killed")

        # 2. PostgreSQL stopped while traffic flows.
        cluster.query("DELETE FROM hits")
        traffic = Traffic(ports[0])
        time.sleep(1)
        stopped_at = time.monotonic()
        cluster.stop()
        direct = instances[0].port
        check(wait_for(lambda: request(direct, "POST", "/collect", (HIT % 9).format(label="direct"))[0] == 503, 10),
              "an instance answers /collect with 503 while the database is down")
        status, body = request(direct, "POST", "/collect", (HIT % 9).format(label="direct"))
        check(status == 503 and json.loads(body) == {"error": HIT_STORE_DOWN},
              "its reply is the JSON error: %d %s" % (status, body))
        status, _ = request(direct, "GET", "/healthz")
        check(status == 503, "its /healthz answers 503 (%d)" % status)
        status, body = request(ports[0], "POST", "/collect", (HIT % 9).format(label="through"))
        check(status == 503 and json.loads(body) == {"error": HIT_STORE_DOWN},
              "through HAProxy /collect answers 503 JSON too: %d %s" % (status, body))
        time.sleep(2)
        restarted_at = time.monotonic()
        cluster.start()
        _, searches_down = traffic.failed(stopped_at, restarted_at)
        hits_down, _ = traffic.failed(stopped_at, restarted_at)
        check(not searches_down, "the searches kept being served while the database was down (%s)"
              % summary(searches_down))
        check(all(status == 503 for status, _ in hits_down),
              "hits were refused with 503 only (%s)" % summary(hits_down))
        check(wait_for(lambda: any(t > restarted_at and s == 200 for t, _, s, _ in list(traffic.hits)), 20),
              "hits are stored again once the database is back")
        back_at = next(t for t, _, s, _ in list(traffic.hits) if t > restarted_at and s == 200)
        print("     hits stored again %.1f s after the database was back" % (back_at - restarted_at))
        time.sleep(1)
        traffic.finish()
        print("     phase 2: %d hits sent, %d acknowledged, %d refused while the database was down"
              % (len(traffic.hits), len(traffic.acknowledged()), len(hits_down)))
        check_exactly_once(cluster, traffic, "the database stopped")

        # 3. SIGTERM drains: the first instance while hits flow to it, then the others.
        cluster.query("DELETE FROM hits")
        traffic = Traffic(ports[0])
        time.sleep(1)
        for k, instance in enumerate(instances):
            instance.proc.send_signal(signal.SIGTERM)
            try:
                code = instance.proc.wait(25)
            except subprocess.TimeoutExpired:
                code = "still running"
            check(code == 0, "%s ends with status 0 after SIGTERM (%s)" % (instance.name, code))
            check('"event":"stopped"' in instance.log(), "%s logs that it stopped" % instance.name)
            if k == 0:
                time.sleep(1)
                traffic.finish()
        print("     phase 3: %d hits sent, %d acknowledged" % (len(traffic.hits), len(traffic.acknowledged())))
        check_exactly_once(cluster, traffic, "an instance drained")
    except Exception as e:  # noqa: BLE001 - any fault of the set-up is a failure with its reason
        failures.append(str(e))
        print("FAIL " + str(e))
    finally:
        if traffic:
            traffic.finish()
        for instance in instances:
            if instance.proc and instance.proc.poll() is None:
                instance.proc.kill()
                instance.proc.wait()
        if balancer:
            balancer.proc.terminate()
            balancer.proc.wait()
        if cluster:
            try:
                cluster.stop("immediate")
            except Exception:  # noqa: BLE001 - already stopped
                pass
        if failures:
            for instance in instances:
                print("--- %s log (end)\n%s" % (instance.name, instance.log()))
            if balancer:
                with open(balancer.log_path, "rb") as f:
                    print("--- HAProxy log (end)\n" + f.read().decode("utf-8", "replace")[-3000:])
        shutil.rmtree(folder, ignore_errors=True)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
