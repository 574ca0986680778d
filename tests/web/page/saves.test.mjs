// The running sitting is kept marked open, so a closed tab takes it up again;
// once it is over (a new sitting, its run's end, set aside) the mark goes,
// even when the copy that carries it is replaced by a newer one waiting.
import { test } from "node:test";
import assert from "node:assert/strict";

import { SaveStore, RECORDINGS_FOLDER } from "../../../web/js/saves.js";
import { ENDS, FILES, RECORDINGS } from "../../../web/js/store.js";

// The module's file system, as far as the saves room uses it.
function memoryFs() {
  const files = new Map();
  return {
    files,
    mkdirTree() {},
    writeFile: (path, data) => files.set(path, data),
    readFile: (path) => {
      if (!files.has(path)) throw new Error("no such file");
      return files.get(path);
    },
    readdir: (dir) => [...files.keys()].filter((p) => p.startsWith(`${dir}/`)).map((p) => p.slice(dir.length + 1)),
    stat: (path) => ({ size: files.get(path).length }),
    unlink: (path) => files.delete(path),
  };
}

// The database: each change waits while `held` is set, as a slow disk would.
function memoryStore(kinds = {}) {
  const store = {
    kinds: new Map([FILES, RECORDINGS, ENDS].map((kind) => [kind, new Map(Object.entries(kinds[kind] ?? {}))])),
    held: null,
    read: async (kind) => new Map(store.kinds.get(kind)),
    get: async (kind, name) => store.kinds.get(kind).get(name) ?? null,
    async change(changes) {
      if (store.held) await store.held;
      for (const [kind, name, value] of changes) {
        if (value === null) store.kinds.get(kind).delete(name);
        else store.kinds.get(kind).set(name, value);
      }
    },
  };
  return store;
}

const byName = (names) => [...names].sort();
const end = (open) => ({ page: "main", depth: 1, battles: 2, cleared: false, terminated: false, open });

test("the newest sitting left open is the one taken up", async () => {
  const store = memoryStore({
    [RECORDINGS]: { "a.zrec": "x\n", "b.zrec": "y\n", "c.zrec": "z\n" },
    [ENDS]: { "a.zrec": end(true), "b.zrec": end(true), "c.zrec": end(false) },
  });
  const saves = new SaveStore(store, memoryFs(), byName);
  await saves.restore();
  assert.equal(saves.openSitting, "b.zrec");
  await saves.closeSitting("b.zrec");
  assert.equal(store.kinds.get(ENDS).get("b.zrec").open, false);
  assert.equal(store.kinds.get(ENDS).get("b.zrec").depth, 1, "how it stood is kept");
});

test("a sitting's close is kept though a newer copy takes the place of the one carrying it", async () => {
  const fs = memoryFs();
  const store = memoryStore();
  const saves = new SaveStore(store, fs, byName);
  await saves.restore();
  fs.writeFile(`${RECORDINGS_FOLDER}/a.zrec`, "a1\n");
  await saves.syncRecordings(end(true), "a.zrec");
  let release;
  store.held = new Promise((resolve) => {
    release = resolve;
  });
  fs.writeFile(`${RECORDINGS_FOLDER}/a.zrec`, "a1\na2\n");
  const running = saves.syncRecordings(end(true), "a.zrec");  // a copy under way
  const closing = saves.syncRecordings(end(false), "a.zrec");  // the sitting ends: waits
  fs.writeFile(`${RECORDINGS_FOLDER}/b.zrec`, "b1\n");
  const next = saves.syncRecordings(end(true), "b.zrec");  // the next sitting's copy takes its place
  store.held = null;
  release();
  await Promise.all([running, closing, next]);
  const ends = store.kinds.get(ENDS);
  assert.deepEqual([ends.get("a.zrec").open, ends.get("b.zrec").open], [false, true]);
  assert.equal(store.kinds.get(RECORDINGS).get("a.zrec"), "a1\na2\n");
});
