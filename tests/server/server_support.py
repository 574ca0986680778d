"""The records' server and its databases for the tests and the load test:
the server started on a free loopback port (it announces the port it bound),
a SQLite file in a temporary folder, or a PostgreSQL cluster made with
initdb and started with pg_ctl in a temporary folder. PostgreSQL refuses to
run as root: run as root, the cluster (and only it) runs as the user
`nobody`; Cluster.unavailable() says why no cluster can be made."""
import http.client
import json
import os
import pwd
import shutil
import socket
import sqlite3
import subprocess
import tempfile

PG_BIN = "/usr/lib/postgresql/15/bin"
CLUSTER_USER = "nobody"


class Server:
    """zemra6-server (or the tests' stand-in) on 127.0.0.1, on a port of its choosing."""

    def __init__(self, program, db, *extra, tmpdir=None):
        env = dict(os.environ, TMPDIR=tmpdir) if tmpdir else None
        self.process = subprocess.Popen([program, "--listen", "127.0.0.1:0", "--db", db, *extra],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
        line = self.process.stdout.readline()
        if not line.startswith("listening on "):
            self.process.wait(10)
            raise RuntimeError(f"the server did not start: {line!r} {self.process.stderr.read()}")
        self.port = int(line.rsplit(":", 1)[1])

    def request(self, method, path, body=None, headers=None):
        """(status, headers, body bytes) of one request on a connection of its own."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=60)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    def json(self, method, path, body=None):
        """(status, parsed JSON) of one request; a body that is a dict is sent as JSON."""
        if isinstance(body, dict):
            body = json.dumps(body)
        status, _, data = self.request(method, path, body)
        return status, json.loads(data)

    def stop(self):
        """Stops the server as systemd does, with SIGTERM: it must end cleanly."""
        self.process.terminate()
        status = self.process.wait(20)
        self.process.stdout.close()
        errors = self.process.stderr.read()
        self.process.stderr.close()
        if status != 0:
            raise RuntimeError(f"the server ended with {status} on SIGTERM: {errors}")
        return errors


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Cluster:
    """A PostgreSQL cluster of its own in a temporary folder, on a free port."""

    @staticmethod
    def unavailable():
        if not os.path.exists(os.path.join(PG_BIN, "initdb")):
            return f"no initdb in {PG_BIN} (Debian's postgresql-15)"
        if os.geteuid() == 0:
            try:
                pwd.getpwnam(CLUSTER_USER)
            except KeyError:
                return f"run as root, and no user '{CLUSTER_USER}' to run the cluster as"
        return None

    def __init__(self, durable=False):
        # The tests need no durability; the load test measures with it.
        self.durable = durable
        self.folder = tempfile.mkdtemp(prefix="zemra6-pg-")
        self.data = os.path.join(self.folder, "data")
        self.port = free_port()
        if os.geteuid() == 0:
            user = pwd.getpwnam(CLUSTER_USER)
            os.chown(self.folder, user.pw_uid, user.pw_gid)
            self.as_user = ["runuser", "-u", CLUSTER_USER, "--"]
        else:
            self.as_user = []
        self._run("initdb", "-D", self.data, "-U", "zemra", "--auth=trust", "--no-locale", "-E", "UTF8")
        self.start()
        self.url = f"postgresql://zemra@127.0.0.1:{self.port}/postgres"

    def _run(self, program, *args):
        subprocess.run([*self.as_user, os.path.join(PG_BIN, program), *args], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=self.folder)

    def start(self):
        options = f"-c listen_addresses=127.0.0.1 -p {self.port} -k {self.folder}"
        if not self.durable:
            options += " -c fsync=off"
        self._run("pg_ctl", "-D", self.data, "-o", options, "-l", os.path.join(self.folder, "log"), "-w", "start")

    def stop(self):
        self._run("pg_ctl", "-D", self.data, "-m", "fast", "-w", "stop")

    def close(self):
        try:
            self.stop()
        except subprocess.CalledProcessError:
            pass
        shutil.rmtree(self.folder, ignore_errors=True)


SKIPPED = 77


def with_database(kind, body, durable=False):
    """Calls body(db, folder, cluster) with a database of the kind ("sqlite":
    a file in a temporary folder; "postgresql": a cluster of its own, or
    SKIPPED when none can be made), cleans up, and returns body's status."""
    folder = tempfile.mkdtemp(prefix="zemra6-server-")
    cluster = None
    try:
        if kind == "postgresql":
            reason = Cluster.unavailable()
            if reason:
                print("SKIPPED:", reason)
                return SKIPPED
            cluster = Cluster(durable)
            return body(cluster.url, folder, cluster)
        return body(os.path.join(folder, "records.sqlite"), folder, None)
    finally:
        if cluster:
            cluster.close()
        shutil.rmtree(folder, ignore_errors=True)


class Checks:
    """Failures noted as they come, and the exit status at the end."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        if not condition:
            self.failures.append(what)
            print("FAIL:", what)

    def status(self):
        print(f"{len(self.failures)} failures" if self.failures else "all held")
        return 1 if self.failures else 0


def set_day_seed(db, date, seed):
    """Puts the day's seed in the database (--db) before the server draws
    one, for journeys played on a seed known beforehand."""
    statement = f"INSERT INTO daily_seeds (date, seed, drawn_at) VALUES ('{date}', '{seed}', 'set')"
    if db.startswith("postgresql://"):
        subprocess.run([os.path.join(PG_BIN, "psql"), "-q", db, "-c", statement], check=True, stdout=subprocess.DEVNULL)
    else:
        with sqlite3.connect(db) as connection:
            connection.execute(statement)


def records_bytes(db):
    """The bytes the journeys and the players take in the database."""
    if db.startswith("postgresql://"):
        query = "SELECT pg_total_relation_size('journeys') + pg_total_relation_size('players')"
        answer = subprocess.run([os.path.join(PG_BIN, "psql"), "-At", db, "-c", query], check=True,
                                stdout=subprocess.PIPE, text=True)
        return int(answer.stdout.strip())
    with sqlite3.connect(db) as connection:
        connection.execute("PRAGMA wal_checkpoint(TRUNCATE)")
        pages = connection.execute("SELECT SUM(pgsize) FROM dbstat WHERE name LIKE 'journeys%' OR name LIKE 'players%'"
                                   " OR name LIKE 'sqlite_autoindex_players%'").fetchone()[0]
    return pages or 0
