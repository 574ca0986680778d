#!/usr/bin/python3
"""A bounded load test of the records' server on 127.0.0.1: many clients at
once, each sending journeys (a new key for most, the same key again for some)
and reading the day's board and single journeys, over SQLite and over a
PostgreSQL cluster of its own (durable, as a real one is). Bounded by a count
of requests and a time, whichever ends first. Prints, for each database and
each kind of request, the requests a second, the median and 99th percentile
latency, and the answers other than the one expected, by status (503 for
a journey is the server turning it away while the replay is busy, with
Retry-After; "failed" is no answer at all).

usage: server_load.py [--clients N] [--requests N] [--seconds S] [--database sqlite|postgresql|both]
                      [--day-seed N --journey FILE.zrec [--journey FILE.zrec ...]] [--server-tmpdir DIR]
                      SERVER_PROGRAM
SERVER_PROGRAM is zemra6-server, whose journeys are the --journey recordings
(one journey's sittings in order, played on --day-seed, which is put in the
database as the day's seed: zemra_scripted_run FOLDER 5 plain 3000 makes
one), or the tests' zemra_server_stand_in, whose journeys are stand-in lines.
The server runs with --rate 0.
"""
import argparse
import collections
import datetime
import http.client
import json
import pathlib
import random
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "server"))
from server_support import Server, records_bytes, set_day_seed, with_database  # noqa: E402  (the tests' own helpers)


def journeys_of(args, seed):
    """A function making the body of the n-th journey sent."""
    if args.journey:
        recordings = [pathlib.Path(path).read_text(encoding="utf-8") for path in args.journey]
        return lambda n, key: json.dumps({"name": f"旅人{n % 1000}", "key": key, "recordings": recordings})

    def stand_in(n, key):
        line = f"stand-in seed={seed} depth={n % 9} inputs={1000 + n % 777} cleared={int(n % 13 == 0)}"
        return json.dumps({"name": f"旅人{n % 1000}", "key": key, "recordings": [line]})
    return stand_in


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))] if ordered else float("nan")


def load(server, args, date, body_of):
    """Runs the clients; returns {kind: [latencies]}, {kind: errors}, seconds."""
    latencies = {"journey": [], "board": [], "watch": []}
    errors = {kind: collections.Counter() for kind in latencies}
    lock = threading.Lock()
    counter = iter(range(args.requests))
    deadline = time.monotonic() + args.seconds
    kept_ids = []

    def client(number):
        rng = random.Random(number)
        connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=60)
        while time.monotonic() < deadline:
            with lock:
                n = next(counter, None)
            if n is None:
                break
            roll = rng.random()
            if roll < args.journey_share:
                kind, expected = "journey", 201
                # One send in five repeats a key: kept, unranked.
                key = f"load-{number}-{n if rng.random() < 0.8 else 0}"
                method, path, body = "POST", "/api/journeys", body_of(n, key)
            elif roll < args.journey_share + 0.1 and kept_ids:
                kind, expected = "watch", 200
                method, path, body = "GET", f"/api/journeys/{rng.choice(kept_ids)}", None
            else:
                kind, expected = "board", 200
                method, path, body = "GET", f"/api/boards/{date}", None
            start = time.monotonic()
            try:
                connection.request(method, path, body=body, headers={"Content-Type": "application/json"})
                response = connection.getresponse()
                data = response.read()
                status = response.status
                if status == expected and kind == "journey":
                    kept_ids.append(json.loads(data)["id"])
            except (OSError, http.client.HTTPException):
                connection.close()
                status = "failed"
            elapsed = time.monotonic() - start
            with lock:
                latencies[kind].append(elapsed)
                if status != expected:
                    errors[kind][status] += 1
        connection.close()

    threads = [threading.Thread(target=client, args=(i,)) for i in range(args.clients)]
    began = time.monotonic()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return latencies, errors, time.monotonic() - began


def measure(args, database, db):
    server = Server(args.program, db, "--rate", "0", tmpdir=args.server_tmpdir)
    try:
        if args.day_seed is not None:
            set_day_seed(db, datetime.datetime.now(datetime.timezone.utc).date().isoformat(), args.day_seed)
        daily = server.json("GET", "/api/daily")[1]
        latencies, errors, seconds = load(server, args, daily["date"], journeys_of(args, daily["seed"]))
        total_kept = server.json("GET", f"/api/boards/{daily['date']}?count=0")[1]["total"]
    finally:
        server.stop()
    stored = records_bytes(db)
    total = sum(len(values) for values in latencies.values())
    print(f"{database}: {args.clients} clients, {total} requests in {seconds:.1f} s = {total / seconds:.0f} a second;"
          f" {total_kept} journeys kept in {stored / 1e6:.1f} MB, {stored / max(total_kept, 1) / 1e3:.1f} kB each,"
          f" {stored / max(total_kept, 1) * 10000 / 1e6:.0f} MB for a board of 10,000")
    for kind, values in latencies.items():
        if values:
            print(f"  {kind:8} {len(values):6} requests  {len(values) / seconds:7.1f}/s  median {percentile(values, 0.5) * 1000:7.2f} ms"
                  f"  99th {percentile(values, 0.99) * 1000:7.2f} ms  other answers {dict(errors[kind]) or 'none'}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--clients", type=int, default=32)
    parser.add_argument("--requests", type=int, default=20000)
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--journey-share", type=float, default=0.3, help="the share of requests that send a journey")
    parser.add_argument("--database", choices=["sqlite", "postgresql", "both"], default="both")
    parser.add_argument("--journey", action="append", default=[], help="a recording of the journey; again for each later sitting")
    parser.add_argument("--day-seed", type=int, help="the seed the --journey recordings were played on")
    parser.add_argument("--server-tmpdir", help="the server's TMPDIR, where the replay keeps its scratch saves"
                        " (a tmpfs such as /dev/shm spares their sync, as the systemd unit's does)")
    parser.add_argument("program")
    args = parser.parse_args()
    for database in (["sqlite", "postgresql"] if args.database == "both" else [args.database]):
        if with_database(database, lambda db, folder, cluster: measure(args, database, db), durable=True):
            print(f"{database}: skipped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
