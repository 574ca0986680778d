"""zemra6-server's API over one database (--database sqlite or postgresql),
with the tests' stand-in for the replay (stand_in_server_main.cpp): the
daily seed, journeys kept, ranked and fetched, the boards' order, every
refusal a 4xx with a JSON reason, the limits, the database's faults as 503
with nothing half-kept, and the site's files.

    server_api_test.py --database sqlite|postgresql SERVER_PROGRAM"""
import argparse
import datetime
import gzip
import json
import os
import random
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from server_support import Checks, Server, with_database  # noqa: E402

check = Checks()


def stand_in(seed, depth=1, inputs=100, cleared=0):
    return f"stand-in seed={seed} depth={depth} inputs={inputs} cleared={cleared}"


def journey(seed, name="旅人", key="key-1", **figures):
    return {"name": name, "key": key, "recordings": [stand_in(seed, **figures)]}


def today():
    return datetime.datetime.now(datetime.timezone.utc).date()


def board(server, date):
    status, body = server.json("GET", f"/api/boards/{date}")
    check(status == 200, f"the board of {date} answers ({status} {body})")
    return body.get("entries", [])


def test_daily_seed(server):
    status, first = server.json("GET", "/api/daily")
    check(status == 200 and first["date"] == today().isoformat(), f"today's seed is today's: {status} {first}")
    check(first["seed"].isdigit() and 0 <= int(first["seed"]) < 2**64, f"the seed is a decimal of 64 bits: {first}")
    check(server.json("GET", "/api/daily")[1] == first, "the day's seed is the same when asked again")
    check(server.json("GET", f"/api/daily?date={today()}")[1] == first, "?date= of today is today's seed")
    yesterday = (today() - datetime.timedelta(days=1)).isoformat()
    earlier = server.json("GET", f"/api/daily?date={yesterday}")[1]
    check(earlier["date"] == yesterday and earlier == server.json("GET", f"/api/daily?date={yesterday}")[1],
          "an earlier day's seed is drawn once and kept")
    tomorrow = (today() + datetime.timedelta(days=1)).isoformat()
    refused = [(f"/api/daily?date={tomorrow}", 404), ("/api/daily?date=2026-02-30", 400), ("/api/daily?date=26-1-1", 400),
               ("/api/daily?date=", 400), (f"/api/boards/{tomorrow}", 404), ("/api/boards/yesterday", 400),
               ("/api/boards/2026-13-01", 400), (f"/api/boards/{today()}?count=1001", 400),
               (f"/api/boards/{today()}?first=-1", 400), (f"/api/boards/{today()}?count=x", 400), ("/api/journeys/abc", 400), ("/api/journeys/-1", 400),
               ("/api/journeys/99999999", 404), ("/api/journeys/99999999999999999999999", 400), ("/api/nothing", 404)]
    for path, expected in refused:
        status, body = server.json("GET", path)
        check(status == expected and isinstance(body.get("error"), str), f"GET {path}: {expected}, not {status} {body}")


def test_journeys_and_boards(server, seed):
    date = today().isoformat()
    # Each key's first journey of the day; the board orders them cleared
    # first, then deeper, then fewer inputs, then earlier.
    sent = [("浅い", dict(depth=2, inputs=50)),
            ("深い", dict(depth=9, inputs=900)),
            ("踏破", dict(depth=5, inputs=4000, cleared=1)),
            ("深い速い", dict(depth=9, inputs=400)),
            ("同じ後", dict(depth=9, inputs=400))]
    ids = {}
    for name, figures in sent:
        status, body = server.json("POST", "/api/journeys", journey(seed, name=name, key="key-" + name, **figures))
        check(status == 201 and body.get("ranked") is True and body.get("date") == date, f"{name} is kept: {status} {body}")
        ids[name] = body["id"]
    entries = board(server, date)
    order = [entry["name"] for entry in entries if entry["id"] in ids.values()]
    check(order == ["踏破", "深い速い", "同じ後", "深い", "浅い"], f"the board's order: {order}")
    first = next(entry for entry in entries if entry["id"] == ids["踏破"])
    check(first["place"] == 1 and first["cleared"] is True and first["depth"] == 5 and first["inputs"] == 4000,
          f"the board shows the proven figures: {first}")
    status, body = server.json("GET", f"/api/journeys/{ids['深い']}")
    check(status == 200 and body["recordings"] == [stand_in(seed, depth=9, inputs=900)], f"a journey is watchable: {body}")

    # A key's later journeys that day are kept unranked, however they went.
    status, again = server.json("POST", "/api/journeys", journey(seed, name="浅い", key="key-浅い", depth=20, cleared=1))
    check(status == 201 and again["ranked"] is False, f"a key's second journey is unranked: {status} {again}")
    entries = board(server, date)
    later = next(entry for entry in entries if entry["id"] == again["id"])
    check(later["place"] is None and later["ranked"] is False, f"an unranked journey has no place: {later}")
    places = [entry["place"] for entry in entries if entry["ranked"]]
    check(places == list(range(1, len(places) + 1)), f"the ranked places run 1, 2, 3...: {places}")
    # A page of the board keeps the whole day's places and says how many there are.
    status, page = server.json("GET", f"/api/boards/{date}?first=2&count=2")
    check(status == 200 and page["entries"] == entries[2:4] and page["total"] == len(entries),
          f"the board's third and fourth: {page}")

    # A journey begun on yesterday's seed counts for yesterday; one on the
    # day before's does not count at all.
    yesterday = (today() - datetime.timedelta(days=1)).isoformat()
    earlier = (today() - datetime.timedelta(days=2)).isoformat()
    yesterdays = int(server.json("GET", f"/api/daily?date={yesterday}")[1]["seed"])
    earliers = int(server.json("GET", f"/api/daily?date={earlier}")[1]["seed"])
    status, late = server.json("POST", "/api/journeys", journey(yesterdays, key="over-midnight"))
    check(status == 201 and late["date"] == yesterday and late["ranked"] is True, f"over midnight: yesterday's: {status} {late}")
    check([entry["id"] for entry in board(server, yesterday)] == [late["id"]], "it is on yesterday's board")
    status, stale = server.json("POST", "/api/journeys", journey(earliers, key="stale"))
    check(status == 422, f"a journey on the day before yesterday's seed is refused: {status} {stale}")

    # Refused journeys are kept nowhere.
    before = len(entries)
    refusals = [(journey(seed + 1 if seed + 1 < 2**64 else 0, key="other-seed"), 422),
                ({"name": "x", "key": "k", "recordings": ["damaged"]}, 422),
                ({"name": "", "key": "k", "recordings": [stand_in(seed)]}, 400),
                ({"name": "x", "recordings": [stand_in(seed)]}, 400),
                ({"name": "x", "key": "k", "recordings": []}, 400)]
    for body, expected in refusals:
        status, answer = server.json("POST", "/api/journeys", body)
        check(status == expected and isinstance(answer.get("error"), str), f"{body}: {expected}, not {status} {answer}")
    check(len(board(server, date)) == before, "no refused journey is on the board")


def damaged_bodies(seed, count):
    """Valid bodies broken every way a client can break them."""
    rng = random.Random(32)
    valid = json.dumps(journey(seed, key="fuzz")).encode()
    shapes = [b"", b"{", b"null", b"[]", b"\"text\"", b"{\"name\": 1}", b"\xff\xfe\x00", b"[" * 5000,
              json.dumps({"name": "x" * 5000, "key": "k", "recordings": [stand_in(seed)]}).encode(),
              json.dumps({"name": "x", "key": ["k"], "recordings": [stand_in(seed)]}).encode(),
              json.dumps({"name": "x", "key": "k", "recordings": [1, 2]}).encode(),
              json.dumps({"name": "x", "key": "k", "recordings": stand_in(seed)}).encode()]
    for i in range(count):
        if i < len(shapes):
            yield shapes[i]
            continue
        body = bytearray(valid)
        kind = i % 4
        if kind == 0:
            body = body[:rng.randrange(len(body))]
        elif kind == 1:
            # Bytes changed in the recording's opening words, so it is never whole.
            start = bytes(body).index(b"stand-in seed=")
            for _ in range(rng.randrange(1, 8)):
                at = start + rng.randrange(14)
                body[at] = (body[at] + rng.randrange(1, 256)) % 256
        elif kind == 2:
            body = bytearray(rng.randbytes(rng.randrange(1, 400)))
        else:
            # The stand-in's figures broken: the replay's own refusals.
            body = bytearray(json.dumps(journey(seed, key="fuzz", depth=rng.randrange(9))).encode().replace(
                b"stand-in", rng.choice([b"stand in", b"", b"stand-in stand-in"])))
        if bytes(body) != valid:
            yield bytes(body)


def test_damaged_bodies(server, seed):
    statuses = {}
    for body in damaged_bodies(seed, 1000):
        status, headers, data = server.request("POST", "/api/journeys", body)
        statuses[status] = statuses.get(status, 0) + 1
        if not 400 <= status < 500:
            check(False, f"a damaged body earned {status}: {body[:80]!r}")
        else:
            check("error" in json.loads(data), f"a refusal without a reason: {data[:80]!r}")
    print("damaged bodies:", statuses)
    check(server.json("GET", "/api/daily")[0] == 200, "the server still answers after 1,000 damaged bodies")
    status, headers, data = server.request("POST", "/api/journeys", b"x" * (600 * 1024))
    check(status == 413 and "error" in json.loads(data), f"a body past the limit is 413: {status}")


def test_rate_limit(program, db):
    server = Server(program, db, "--rate", "5")
    try:
        statuses = [server.request("GET", "/api/daily")[0] for _ in range(30)]
        check(statuses[:10] == [200] * 10 and 429 in statuses, f"past a burst of 10, 429: {statuses}")
        status, headers, data = server.request("GET", "/api/daily")
        check(status == 429 and "Retry-After" in headers and "error" in json.loads(data), "a 429 says why and when")
        time.sleep(1.0)
        check(server.request("GET", "/api/daily")[0] == 200, "the address is answered again a moment later")
    finally:
        server.stop()


def test_site(program, db, folder):
    site = os.path.join(folder, "site")
    os.makedirs(site)
    files = {"index.html": b"<!doctype html><title>t</title>", "core.wasm": b"\0asm\1\0\0\0", "main.js": b"export {};",
             "style.css": b"body{}"}
    for name, data in files.items():
        with open(os.path.join(site, name), "wb") as out:
            out.write(data)
    with open(os.path.join(site, "core.wasm.gz"), "wb") as out:
        out.write(gzip.compress(files["core.wasm"]))
    with open(os.path.join(folder, "secret"), "wb") as out:
        out.write(b"not the site's")
    server = Server(program, db, "--site", site, "--rate", "1")
    try:
        statuses = {server.request("GET", f"/{name}")[0] for name in list(files) * 5}
        check(statuses == {200}, f"the page's files are not rate limited: {statuses}")
        for path, kind in [("/", "text/html"), ("/main.js", "text/javascript"), ("/core.wasm", "application/wasm"),
                           ("/style.css", "text/css")]:
            status, headers, data = server.request("GET", path)
            check(status == 200 and headers.get("Content-Type", "").startswith(kind), f"{path} as {kind}: {status} {headers}")
        status, headers, data = server.request("GET", "/core.wasm", headers={"Accept-Encoding": "gzip"})
        check(status == 200 and headers.get("Content-Encoding") == "gzip" and gzip.decompress(data) == files["core.wasm"]
              and headers.get("Content-Type") == "application/wasm", f"the packed twin is served to gzip: {headers}")
        for path in ["/../secret", "/%2e%2e/secret", "/missing.js"]:
            status, _, data = server.request("GET", path)
            check(400 <= status < 500 and b"not the site's" not in data, f"{path} stays out: {status}")
        check(server.json("GET", "/api/daily")[0] == 200, "the API answers beside the site")
    finally:
        server.stop()


def test_database_fault(program, db, seed, fault, mend, what, board_status):
    """The database taken away by `fault` and given back by `mend`: the
    journey sent meanwhile is 503 and kept nowhere, and kept whole after;
    the board meanwhile answers board_status."""
    server = Server(program, db, "--rate", "0")
    key = "fault-" + what.split()[0]
    try:
        before = len(board(server, today().isoformat()))
        fault()
        status, answer = server.json("POST", "/api/journeys", journey(seed, key=key, depth=3))
        check(status == 503 and "error" in answer, f"{what}: a journey is 503: {status} {answer}")
        status, answer = server.json("GET", f"/api/boards/{today()}")
        check(status == board_status, f"{what}: a board is {board_status}: {status} {answer}")
        mend()
        check(len(board(server, today().isoformat())) == before, f"{what}: nothing of the refused journey was kept")
        status, answer = server.json("POST", "/api/journeys", journey(seed, key=key, depth=3))
        check(status == 201 and answer["ranked"] is True, f"{what}, then mended: the journey is kept, and ranked: {status} {answer}")
    finally:
        server.stop()


def test_sqlite_faults(program, folder, seed):
    db = os.path.join(folder, "records.sqlite")
    # Another process holds the database's write lock past the server's
    # wait; the boards are still read, from the last commit.
    holder = sqlite3.connect(db, timeout=1, isolation_level=None)
    test_database_fault(program, db, seed, lambda: holder.execute("BEGIN EXCLUSIVE"),
                        lambda: holder.execute("ROLLBACK"), "locked by another process", 200)
    holder.close()
    with open(db, "rb") as stored:
        check(b"fault-locked" not in stored.read(), "the key itself is never kept")
    with sqlite3.connect(db) as connection:
        version = connection.execute("SELECT version FROM schema_version").fetchall()
    check(version == [(1,)], f"the schema's version is kept: {version}")


def test_postgres_gone(program, cluster, seed):
    test_database_fault(program, cluster.url, seed, cluster.stop, cluster.start, "gone (its server stopped)", 503)


def test_command_line(program, folder):
    """What stops the server before it serves: one line on standard error and its status."""
    newer = os.path.join(folder, "newer.sqlite")
    # SIGTERM as soon as the port is announced, before the server's loop may
    # have started: it must still end, every time.
    for _ in range(20):
        Server(program, newer).stop()
    with sqlite3.connect(newer) as connection:
        connection.execute("UPDATE schema_version SET version = 99")
    cases = [(["--listen", "127.0.0.1"], 2, "--listen takes ADDRESS:PORT"),
             (["--listen", "[::1:80"], 2, "--listen takes ADDRESS:PORT"),
             (["--seed", "3"], 2, "unknown option '--seed'"),
             (["--db", os.path.join(folder, "no", "such", "folder.sqlite")], 1, "cannot open"),
             (["--db", newer], 1, "newer than this server's 1"),
             (["--site", os.path.join(folder, "nowhere")], 1, "is not a folder"),
             (["--listen", "192.0.2.1:80", "--db", os.path.join(folder, "unbound.sqlite")], 1, "cannot listen on 192.0.2.1:80")]
    for args, status, said in cases:
        ended = subprocess.run([program, *args], capture_output=True, text=True, timeout=30)
        check(ended.returncode == status and said in ended.stderr, f"{args}: {status} and '{said}', not {ended.returncode} {ended.stderr!r}")


def run(program, db, folder, cluster):
    server = Server(program, db, "--rate", "0")
    try:
        test_daily_seed(server)
        seed = int(server.json("GET", "/api/daily")[1]["seed"])
        test_journeys_and_boards(server, seed)
        test_damaged_bodies(server, seed)
    finally:
        server.stop()
    # Started again on the same database: the schema is there, and so is the day's seed.
    server = Server(program, db, "--rate", "0")
    try:
        check(int(server.json("GET", "/api/daily")[1]["seed"]) == seed, "the day's seed holds over a restart")
    finally:
        server.stop()
    test_rate_limit(program, db)
    test_site(program, db, folder)
    test_command_line(program, folder)
    if cluster:
        test_postgres_gone(program, cluster, seed)
    else:
        test_sqlite_faults(program, folder, seed)
    return check.status()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--database", choices=["sqlite", "postgresql"], required=True)
    parser.add_argument("program")
    args = parser.parse_args()
    return with_database(args.database, lambda db, folder, cluster: run(args.program, db, folder, cluster))


if __name__ == "__main__":
    sys.exit(main())
