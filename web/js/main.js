// The page: loads the core and the content, and joins the rooms that play
// it: the sitting and its clock (sitting.js), the stage that draws
// (stage.js), the player's input (input.js), the toolbar (toolbar.js), the
// saves kept in the browser (keeping.js, saves.js), the language
// (language.js) and the watcher (watch.js). Each room talks to the others
// through the few calls it is given here.

import { Boxes } from "./boxes.js";
import { loadCore } from "./core.js";
import { Sound } from "./sound.js";
import { SaveStore } from "./saves.js";
import { Sitting } from "./sitting.js";
import { Stage } from "./stage.js";
import { PlayerInput, focusOnTheGame } from "./input.js";
import { Keeping } from "./keeping.js";
import { Toolbar } from "./toolbar.js";
import { LanguageChoice } from "./language.js";
import { Watcher } from "./watch.js";
import { loadContent } from "./content.js";
import { openStorage } from "./storage.js";
import { openStore, askToKeep, RECORDINGS } from "./store.js";
import { DailyJourney, DailyTexts, DAILY_STORE, journeyRecordings, recordsServed, todaysSeed } from "./daily.js";
import { fitStage, wireToolsMenu } from "./layout.js";
import { tr, tf, chosenLanguage, languageList, loadLanguages, onLanguageChange, pageLanguage, usePageLanguage } from "./i18n.js";

// Read when shown, so each is in the page's language of that moment.
const TEXTS = {
  get noWasm() { return tr("このブラウザはWebAssemblyに対応していないため、ゲームを始められません。\n新しいブラウザでこのページを開いてください。"); },
  get noCore() { return tr("ゲームの本体（zemra6-web.wasm）を読み込めませんでした。\nページを読み込み直してください。"); },
  get elsewhere() { return tr("このゲームは別のタブで開かれています。\nセーブを守るため、ここでは遊べません。そちらのタブで遊んでください。"); },
  get finished() { return tr("旅は終わりました。\nページを読み込み直すと、また遊べます。"); },
  get broken() { return tr("ゲームの内部で問題が起きたため、ここで止めました。\nセーブは最後にセーブしたときのまま残っています。ページを読み込み直してください。"); },
  get noStorage() { return tr("ブラウザの保存領域が使えません。\nこの旅のセーブはタブを閉じると消えます。「セーブを書き出す」で手元に残せます。"); },
  get storageFull() { return tr("ブラウザの保存領域に書き込めませんでした。\nセーブはこのタブを閉じると消えます。「セーブを書き出す」で手元に残せます。"); },
  get newRun() { return tr("新しい旅を始めますか？\n今の旅のsave.datはsave.dat.bakとして残ります。"); },
  get importRun() { return tr("このセーブで旅を続けますか？\n今の旅のsave.datはsave.dat.bakとして残ります。"); },
  get noSave() { return tr("セーブはまだありません。"); },
  get noReport() { return tr("レポートはまだありません。"); },
  get noBackup() { return tr("前の旅のセーブはありません。"); },
  get tooBig() { return tr("（save.datの内容が不適切です。）"); },
  setAside: (why) => tf("前回のプレイを、閉じたところまで再現できませんでした。\n最後のセーブから始めます。前回のプレイは記録として残っています。\n（%1）", why),
  get languageLater() { return tr("言語は次にゲームを起動したときに切り替わります。"); },
};

function showNotice(text) {
  const notice = document.getElementById("notice");
  notice.textContent = text;
  notice.hidden = false;
}

// The bar that shows the pictures' bytes arriving, from a moment after the
// first screen (a fast network never shows it) until they are all in.
function showLoading() {
  const box = document.getElementById("loading");
  const bar = document.getElementById("loading-bar");
  const text = document.getElementById("loading-text");
  let finished = false;
  const timer = setTimeout(() => {
    box.hidden = finished;
  }, 400);
  return {
    progress(arrived, total) {
      bar.max = total;
      bar.value = arrived;
      text.textContent = tf("絵を読み込んでいます（%1 / %2 KB）", Math.round(arrived / 1024), Math.round(total / 1024));
    },
    done() {
      finished = true;
      clearTimeout(timer);
      box.hidden = true;
    },
  };
}

// Holds the save for this tab as long as it is open: a second tab of the
// game on this site finds it taken and plays nothing until the first closes
// (`wait`: resolves once this tab holds it).
function holdSaveLock(name, wait = false) {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(name, wait ? {} : { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock === null ? undefined : new Promise(() => {});
    }).catch(() => resolve(true));  // a browser that refuses locks (storage turned off) keeps no save to guard
  });
}

// The rooms of one page, joined: each gets only the calls it needs of the others.
// `journey`: today's journey (daily.js) when the page plays it, else null.
function joinRooms(core, storage, store, sound, watching, journey) {
  const boxes = new Boxes(document);
  const told = (text) => boxes.message(text);
  const stage = new Stage(document, core, boxes, sound);
  const keeping = new Keeping(core, new SaveStore(store, core.fs, (names) => core.recordingsInOrder(names)), told, TEXTS);
  let input = null;
  const showCoreLanguage = () => stage.showCoreLanguage();
  const sitting = new Sitting(core, {
    starting: () => {
      if (!watching) keeping.closeSitting();
      sound.stop();
      input?.showFocus(-1);
      document.getElementById("notice").hidden = true;
    },
    started: showCoreLanguage,
    draw: (state, boxMs) => {
      stage.draw(state, boxMs);
      input?.afterScreen();
    },
    kept: () => {
      keeping.afterInput();
      journey?.kept();
    },
    finished: () => {
      // A watched recording's sitting is not the player's: nothing of it is kept.
      if (!watching) keeping.keepRecording();
      showNotice(journey === null ? TEXTS.finished : DailyTexts.over);
      journey?.ended(sitting.state.run.playerName)?.then(told);
    },
    broken: () => showNotice(TEXTS.broken),
    paused: () => boxes.showing || document.hidden,
  }, watching);
  boxes.onChange = () => sitting.rearm();
  const toolbar = new Toolbar(document, core, boxes, sound, keeping, {
    newRun: () => sitting.start(true),
    continueFrom: () => sitting.start(false),
    picturesIn: () => sitting.picturesIn,
  }, TEXTS);
  input = new PlayerInput(document, core, sitting, stage, boxes, {
    keyHelp: () => toolbar.showKeyHelp(),
    toggleMute: () => toolbar.toggleMute(),
  });
  const language = new LanguageChoice(core, storage, sitting, told, TEXTS);
  const watcher = watching ? new Watcher(document, core, sitting, stage, boxes, showCoreLanguage) : null;
  return { boxes, stage, keeping, sitting, toolbar, input, language, watcher, journey };
}

// Today's journey and its board offered where the site has the records'
// server; today's journey links back to the player's own, and neither starts
// nor takes in another journey in its store.
async function showJourneyLinks(daily) {
  for (const tool of ["new-run", "import"]) document.querySelector(`[data-tool="${tool}"]`).hidden = daily;
  document.getElementById("own-link").hidden = !daily;
  const served = daily || (await recordsServed());
  document.getElementById("daily-link").hidden = daily || !served;
  document.getElementById("board-link").hidden = !served;
}

// The keys, the page's life and the language, wired to the rooms.
function wirePage(rooms, sound, watching) {
  const { boxes, stage, keeping, sitting, toolbar, input, language, watcher } = rooms;
  document.addEventListener("keydown", (event) => {
    input.keyboardUsed();
    sound.unlock();
    if (boxes.showing) return;
    if (watcher !== null) {
      if (focusOnTheGame(event.target) && watcher.handleKey(event)) event.preventDefault();
      return;
    }
    if (!sitting.running) return;
    if (input.handleKey(event)) event.preventDefault();
  });
  document.addEventListener("pointerdown", () => sound.unlock());
  document.addEventListener("visibilitychange", () => {
    if (document.hidden && !watching) keeping.keepRecording();
    sitting.rearm();
  });
  window.addEventListener("pagehide", () => {
    if (!watching) keeping.keepRecording();
  });
  toolbar.wire(languageList(), (code) => language.choose(code), pageLanguage());
  document.getElementById("tools").hidden = watching;
  showJourneyLinks(rooms.journey !== null);
  wireToolsMenu(document);
  onLanguageChange(() => {
    document.title = tr("ヴァルミナ・クェル");
    stage.relabel();
    toolbar.showSoundSetting();
    watcher?.show();
    toolbar.showLanguage(pageLanguage());
    fitStage();
  });
}

// The watching page's bar: open a file (or drop one on the page), pause, step, pace.
function wireWatchBar(watcher) {
  const bar = document.getElementById("watch-bar");
  const picker = document.getElementById("watch-file");
  const openFile = async (file) => watcher.open(new Uint8Array(await file.arrayBuffer()), file.name);
  bar.addEventListener("click", (event) => {
    const button = event.target.closest("button[data-watch]");
    if (button === null) return;
    const action = button.dataset.watch;
    if (action === "open") picker.click();
    else watcher.press(action);
  });
  picker.addEventListener("change", () => {
    const file = picker.files[0];
    picker.value = "";
    if (file !== undefined) openFile(file);
  });
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    const file = event.dataTransfer?.files[0];
    if (file !== undefined) openFile(file);
  });
  bar.hidden = false;
  watcher.show();
  fitStage();
}

// The sitting a closed tab left is played again to where it stood and goes
// on; one that cannot be is set aside (with a word, unless it was played in
// a language chosen away from since), and the game starts from the save.
function takeUp(name, sitting, keeping, boxes) {
  const answer = sitting.resume(name);
  if (answer.state !== undefined) return true;
  keeping.setAside(name);
  if (answer.refused !== undefined) boxes.message(TEXTS.setAside(answer.refused));
  return false;
}

async function boot() {
  fitStage();
  window.addEventListener("resize", fitStage);
  const { storage } = openStorage();
  // The page speaks the player's language from its first word.
  await loadLanguages();
  const chosen = await usePageLanguage(chosenLanguage(storage));
  document.title = tr("ヴァルミナ・クェル");
  if (typeof WebAssembly !== "object") return showNotice(TEXTS.noWasm);
  const params = new URLSearchParams(location.search);
  // ?watch plays a recording (?watch=NAME one kept here); it never takes the save.
  const watching = params.has("watch");
  // ?daily plays today's journey, on the seed the records' server drew, in a store of its own.
  const day = params.has("daily") && !watching ? await todaysSeed() : null;
  if (params.has("daily") && !watching && day === null) return showNotice(DailyTexts.noServer);
  const lock = day === null ? "zemra6-save" : "zemra6-daily-save";
  if (!watching && !(await holdSaveLock(lock))) {
    // The first tab's last save is in storage by the time it lets go: this one plays on from it.
    showNotice(TEXTS.elsewhere);
    await holdSaveLock(lock, true);
    document.getElementById("notice").hidden = true;
  }
  let rooms = null;
  const early = [];  // problems told before the game can show a box
  const report = (text) => (rooms === null ? early.push(text) : rooms.boxes.message(text));
  const sound = new Sound(storage);
  let firstScreenShown;
  const firstScreen = new Promise((resolve) => {
    firstScreenShown = resolve;
  });
  const loading = showLoading();
  const contentLoad = loadContent("dat/", sound, report, firstScreen, loading.progress);
  const storeOpen = day === null ? openStore() : openStore(DAILY_STORE);
  // The title is drawn on a canvas, which never asks for a font itself: load the game's font first.
  const fontLoad = document.fonts?.load('bold 16px "Zemra6 Gothic"', "セルノア").catch(() => []);
  let core;
  try {
    core = await loadCore();
  } catch {
    loading.done();
    return showNotice(TEXTS.noCore);
  }
  core.setLanguage(chosen);
  const writeFiles = (files) => {
    core.fs.mkdirTree("/dat");
    for (const [name, bytes] of files) core.fs.writeFile(`/dat/${name}`, bytes);
  };
  const story = await contentLoad.story;
  await fontLoad;
  writeFiles(story.files);
  const pictures = contentLoad.pictures.then((loaded) => {
    loading.done();
    writeFiles(loaded.files);
    return loaded;
  });
  const store = await storeOpen;
  const journey = day === null ? null : new DailyJourney(storage, core, day);
  rooms = joinRooms(core, storage, store, sound, watching, journey);
  wirePage(rooms, sound, watching);
  const { sitting, stage, boxes, keeping } = rooms;
  let watchReady = false;
  const picturesArrived = (loaded) => {
    stage.addPictures(loaded.urls);
    sitting.picturesArrived();
  };
  // The page's own tests and the console reach the game through this handle alone.
  window.zemra6 = {
    get state() { return sitting.state; },
    apply: (input) => sitting.apply(input),
    start: (newRun, seed) => sitting.start(newRun, seed),
    holdClock: (held) => sitting.holdClock(held),
    get picturesIn() { return sitting.picturesIn; },
    keepRecording: () => (watching ? Promise.resolve(true) : keeping.keepRecording()),
    // The watcher once its bar takes a file.
    get watcher() { return watchReady ? rooms.watcher : null; },
    module: core.module,
  };
  fitStage();
  // A seed in the address (?seed=123) starts the same game again, for a report of a fault.
  const seed = params.get("seed");
  // A sitting that opens on a picture (a save's field, a recording, the sitting a closed tab left) waits for the pictures.
  const saved = !watching && (await keeping.restore());
  const left = watching ? null : keeping.openSitting();
  if (watching || saved || left !== null) {
    firstScreenShown();
    picturesArrived(await pictures);
  }
  else pictures.then(picturesArrived);
  pictures.then((loaded) => loaded.problems.forEach((text) => boxes.message(text)));
  for (const text of [...story.problems, ...early]) boxes.message(text);
  if (watching) {
    wireWatchBar(rooms.watcher);
    watchReady = true;
    const name = params.get("watch");
    const kept = name ? await store.get(RECORDINGS, name) : null;
    if (kept !== null) rooms.watcher.open(new TextEncoder().encode(kept), name);
    // ?watch&journey=ID: a journey of the board, its sittings one after another.
    const id = params.get("journey");
    if (id !== null) {
      const recordings = await journeyRecordings(id);
      if (recordings === null) boxes.message(DailyTexts.noJourney);
      else rooms.watcher.openAll(recordings, (i) => DailyTexts.sitting(id, i + 1, recordings.length));
    }
    return undefined;
  }
  const plan = rooms.journey?.plan() ?? "own";
  if (plan === "over") {
    showNotice(DailyTexts.over);
    if (rooms.journey.unsent) rooms.journey.send().then((text) => boxes.message(text));
  } else if (plan === "new") {
    // The day's run, on its seed: a sitting of an earlier day left open is over.
    if (left !== null) keeping.setAside(left);
    rooms.journey.started();
    sitting.start(true, day.seed);
  } else {
    // A seed asked for starts afresh from the save: the sitting a tab left is over.
    if (left !== null && seed !== null) keeping.setAside(left);
    if (left === null || seed !== null || !takeUp(left, sitting, keeping, boxes)) {
      sitting.start(false, seed !== null && /^\d{1,19}$/.test(seed) ? seed : undefined);
    }
  }
  setTimeout(firstScreenShown, 0);  // a hidden tab has no frames to wait for
  if (store.persistent) askToKeep();
  else boxes.message(TEXTS.noStorage);
  // Kept for play without a network, once the pictures are in: the worker's copy of the
  // whole site would otherwise take the network from them. A browser or an address that
  // allows no worker plays online only.
  pictures.then(() => navigator.serviceWorker?.register("sw.js").catch(() => {}));
  return undefined;
}

boot();
