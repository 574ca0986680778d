"""zemra6-server with its replay, over one database (--database sqlite or
postgresql): a daily journey played by zemra6-text on the day's seed to its
end and sent is ranked, on the board with the replay's figures, and
watchable; the same journey with a digest changed, cut short, on another
seed, or with a later sitting that does not start from the save the one
before wrote is refused with its reason and absent from the board.

The day's seed is put in the database before the server draws one, so the
run the scripted player makes on it is known to end.

    server_journey_test.py --database sqlite|postgresql ZEMRA6_SERVER ZEMRA_SCRIPTED_RUN"""
import argparse
import datetime
import glob
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from server_support import Checks, Server, set_day_seed, with_database  # noqa: E402

# A seed whose plain scripted run reaches its game over in one sitting.
DAY_SEED = 5
check = Checks()


def play(scripted_run, folder, seed):
    """One sitting of zemra6-text from the title to its end on the seed: its recording."""
    os.makedirs(folder)
    subprocess.run([scripted_run, folder, str(seed), "plain", "3000"], check=True, stdout=subprocess.DEVNULL)
    (recording,) = glob.glob(os.path.join(folder, "recordings", "*.zrec"))
    with open(recording, encoding="utf-8") as text:
        return text.read()


def text_environment(folder):
    """zemra6-text's environment, its user data folder (and its key) in the test's folder."""
    return {**os.environ, "XDG_DATA_HOME": os.path.join(folder, "data")}


def text_sends(scripted_run, folder, port, options, seed_given=True):
    """A run zemra6-text plays to its end with --server and the options: what it says on standard error."""
    os.makedirs(folder, exist_ok=True)
    # --daily takes the day's seed itself: the scripted player names none (-1) beside it.
    more = ["--server", f"http://127.0.0.1:{port}", *options]
    played = subprocess.run([scripted_run, folder, str(DAY_SEED if seed_given else -1), "plain", "3000", "--", *more],
                            capture_output=True, text=True, env=text_environment(os.path.dirname(folder)), timeout=240)
    return played.stderr


def digest_changed(recording):
    lines = recording.split("\n")
    at = next(i for i, line in enumerate(lines) if line.startswith('{"digest"') and i > 3)
    digest = json.loads(lines[at])["digest"]
    lines[at] = json.dumps({"digest": digest[:-1] + ("0" if digest[-1] != "0" else "1")})
    return "\n".join(lines)


def cut_short(recording):
    lines = recording.split("\n")
    return "\n".join(lines[:len(lines) // 2]) + "\n"


def run(args, db, folder):
    journey = play(args.scripted_run, os.path.join(folder, "day"), DAY_SEED)
    other_seed = play(args.scripted_run, os.path.join(folder, "other"), DAY_SEED + 1)
    server = Server(args.server, db, "--rate", "0")
    try:
        date = datetime.datetime.now(datetime.timezone.utc).date().isoformat()
        set_day_seed(db, date, DAY_SEED)
        status, daily = server.json("GET", "/api/daily")
        check(daily == {"date": date, "seed": str(DAY_SEED)}, f"the day's seed is the one kept: {daily}")

        forged = [("a digest changed", [digest_changed(journey)]),
                  ("cut short", [cut_short(journey)]),
                  ("another seed", [other_seed]),
                  ("a later sitting not from the save before", [journey, journey])]
        for what, recordings in forged:
            status, answer = server.json("POST", "/api/journeys", {"name": "偽者", "key": "forger", "recordings": recordings})
            check(status == 422 and answer.get("error"), f"{what}: refused with a reason, not {status} {answer}")
            print(f"{what}: {status} {answer.get('error')}")
        status, answer = server.json("POST", "/api/journeys", {"name": "剣聖", "key": "player-key", "recordings": [journey]})
        check(status == 201 and answer["ranked"] is True and answer["place"] == 1, f"the journey is kept, ranked: {status} {answer}")
        status, board = server.json("GET", f"/api/boards/{date}")
        check(len(board["entries"]) == 1, f"only the proven journey is on the board: {board}")
        entry = board["entries"][0]
        inputs = journey.count('{"input":')
        check(entry["name"] == "剣聖" and entry["cleared"] is False and entry["depth"] >= 1 and entry["inputs"] == inputs,
              f"the board shows the replay's figures ({inputs} inputs): {entry}")
        status, watched = server.json("GET", f"/api/journeys/{entry['id']}")
        check(status == 200 and watched["recordings"] == [journey], "the journey is watchable as sent")
        status, again = server.json("POST", "/api/journeys", {"name": "剣聖", "key": "player-key", "recordings": [journey]})
        check(status == 201 and again["ranked"] is False, f"the key's second journey is kept unranked: {status} {again}")

        # zemra6-text sends its own run on the day's seed when it ends, under a key it keeps.
        sent = text_sends(args.scripted_run, os.path.join(folder, "text"), server.port, ["--seed", str(DAY_SEED), "--new-run"])
        check("today's journey was kept: place 2" in sent, f"zemra6-text's journey is kept, ranked second: {sent!r}")
        # --daily plays the day's seed in daily/ and tells, once it ended, that the day's journey is over.
        text = os.path.join(os.path.dirname(args.scripted_run), "zemra6-text")
        daily = os.path.join(folder, "text", "daily")
        sent = text_sends(args.scripted_run, os.path.join(folder, "text"), server.port, ["--daily"], seed_given=False)
        with open(os.path.join(daily, "daily.json"), encoding="utf-8") as note:
            kept = json.load(note)
            check(kept == {"date": date, "seed": DAY_SEED, "ended": True, "settled": True, "name": kept.get("name")}
                  and kept["name"], f"the daily note says the journey ended and was settled, and its name ({sent!r})")
        over = subprocess.run([text, "--server", f"http://127.0.0.1:{server.port}", "--daily"], cwd=os.path.join(folder, "text"),
                              input="", capture_output=True, text=True, env=text_environment(folder), timeout=60)
        check(over.returncode == 0 and "today's journey is over" in over.stderr, f"the day's journey is over: {over.stderr!r}")
        status, board = server.json("GET", f"/api/boards/{date}")
        check(len([e for e in board["entries"] if e["ranked"]]) == 2, f"one ranked entry a key: {board}")
    finally:
        server.stop()
    return check.status()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--database", choices=["sqlite", "postgresql"], required=True)
    parser.add_argument("server")
    parser.add_argument("scripted_run")
    args = parser.parse_args()
    return with_database(args.database, lambda db, folder, cluster: run(args, db, folder))


if __name__ == "__main__":
    sys.exit(main())
