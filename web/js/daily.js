// Today's journey: a new run on the seed the records' server drew for the
// day, played in a store of its own (the player's own journey and save are
// never touched), its sittings recorded as every sitting is, and sent to the
// server when the run ends; the server replays them before it keeps or
// ranks anything. A site served without the server offers none of it.

import { tr, tf } from "./i18n.js";

export const DAILY_STORE = "zemra6-daily";
const JOURNEY_ITEM = "zemra6/daily-journey";  // {date, seed, first, ended, name, sent, refused}
const KEY_ITEM = "zemra6/player-key";  // the secret this browser sends its journeys under
const SENT_ITEM = "zemra6/sent-journeys";  // the ids of the journeys sent from here, for the board to mark

// Whether the site is served by the records' server: the site's own
// records.json says no, and the server answers it with yes (asked first, so
// a site without the server is never asked for what it lacks).
export async function recordsServed() {
  try {
    const response = await fetch("records.json", { cache: "no-cache" });
    return response.ok && (await response.json())?.daily === true;
  } catch {
    return false;
  }
}

// The day's seed as the server publishes it ({date, seed}), or null when
// there is no server (a static site, no network) or it answers otherwise.
export async function todaysSeed(date = null) {
  try {
    const response = await fetch(date === null ? "api/daily" : `api/daily?date=${encodeURIComponent(date)}`,
                                 { cache: "no-store" });
    if (!response.ok) return null;
    const day = await response.json();
    return typeof day?.date === "string" && typeof day?.seed === "string" ? day : null;
  } catch {
    return null;
  }
}

// A kept journey's recordings as the server gives them to watch, as bytes; null when it cannot.
export async function journeyRecordings(id) {
  try {
    const response = await fetch(`api/journeys/${encodeURIComponent(id)}`);
    const journey = response.ok ? await response.json() : null;
    if (!Array.isArray(journey?.recordings) || !journey.recordings.every((r) => typeof r === "string")) return null;
    return journey.recordings.map((text) => new TextEncoder().encode(text));
  } catch {
    return null;
  }
}

function readItem(storage, name, fallback) {
  try {
    return JSON.parse(storage.getItem(name)) ?? fallback;
  } catch {
    return fallback;
  }
}

// The ids of the journeys this browser sent.
export function sentJourneys(storage) {
  const ids = readItem(storage, SENT_ITEM, []);
  return Array.isArray(ids) ? ids : [];
}

// Made once, kept: the server keeps only its hash, and ranks the first journey a key sends a day.
function playerKey(storage) {
  let key = storage.getItem(KEY_ITEM);
  if (key === null || !/^[0-9a-f]{64}$/.test(key)) {
    key = [...crypto.getRandomValues(new Uint8Array(32))].map((b) => b.toString(16).padStart(2, "0")).join("");
    storage.setItem(KEY_ITEM, key);
  }
  return key;
}

export const DailyTexts = {
  get noServer() { return tr("今日の旅は、記録のサーバーがあるサイトでだけ遊べます。\nサーバーにつながりませんでした。"); },
  get over() { return tr("今日の旅は終わりました。\n記録の表で順位を見られます。明日また新しい旅が始まります。"); },
  ranked: (place) => tf("今日の旅を記録に送りました。\nこの日の%1位です。", place),
  get unranked() { return tr("今日の旅を記録に送りました。\nこの日の順位には、最初に送った旅が載ります。"); },
  refused: (why) => tf("今日の旅の記録は受け付けられませんでした。\n（%1）", why),
  get unsent() { return tr("記録のサーバーに届きませんでした。\n次に今日の旅を開いたときに、もう一度送ります。"); },
  get noJourney() { return tr("この旅の記録を記録のサーバーから受け取れませんでした。"); },
  sitting: (id, n, of) => tf("旅%1（%2／%3）", id, n, of),
  get lost() { return tr("今日の旅の最初の記録が残っていないため、記録に送れません。"); },
};

export class DailyJourney {
  // `day`: {date, seed} as the server published it.
  constructor(storage, core, day) {
    this.storage = storage;
    this.core = core;
    this.day = day;
    const kept = readItem(storage, JOURNEY_ITEM, null);
    this.journey = kept?.date === day.date && kept?.seed === day.seed ? kept : null;
  }

  save() {
    this.storage.setItem(JOURNEY_ITEM, JSON.stringify(this.journey));
  }

  // How the page opens: "new" starts the day's run on its seed, "goOn" takes
  // up or continues the day's journey from its save, "over" when it ended.
  plan() {
    if (this.journey === null || this.journey.first === null) return "new";
    return this.journey.ended ? "over" : "goOn";
  }

  // The day's run starts (again, when no sitting of it kept an input).
  started() {
    this.journey = { date: this.day.date, seed: this.day.seed, first: null, ended: false, sent: null, refused: null };
    this.save();
  }

  // After an input: the journey's first recording is where its sittings begin.
  kept() {
    if (this.journey === null || this.journey.first !== null) return;
    const name = this.core.recordingName();
    if (name === "") return;
    this.journey.first = name;
    this.save();
  }

  // The run ended: the journey is over, and goes to the server under the run's name.
  ended(name) {
    if (this.journey === null || this.journey.first === null) return null;
    this.journey.ended = true;
    this.journey.name = name;
    this.save();
    return this.send();
  }

  // True while an ended journey waits to be sent again (the server was not reached).
  get unsent() {
    return this.journey !== null && this.journey.ended && this.journey.sent === null && this.journey.refused === null;
  }

  // The sittings' recordings from the journey's first on, in their order, as the module holds them.
  recordings(folder) {
    const fs = this.core.fs;
    const names = this.core.recordingsInOrder(fs.readdir(folder).filter((n) => n.endsWith(".zrec")));
    const first = names.indexOf(this.journey.first);
    if (first < 0) return null;
    return names.slice(first).map((name) => fs.readFile(`${folder}/${name}`, { encoding: "utf8" }));
  }

  // Sends the journey; resolves to the words to tell the player.
  async send(folder = "/save/recordings") {
    const recordings = this.recordings(folder);
    if (recordings === null) {
      this.journey.refused = "lost";
      this.save();
      return DailyTexts.lost;
    }
    const body = JSON.stringify({ name: this.journey.name, key: playerKey(this.storage), recordings });
    let response;
    let answer;
    try {
      response = await fetch("api/journeys", { method: "POST", headers: { "Content-Type": "application/json" }, body });
      answer = await response.json();
    } catch {
      return DailyTexts.unsent;
    }
    if (response.status === 201) {
      this.journey.sent = { id: answer.id, place: answer.place, ranked: answer.ranked };
      this.save();
      this.storage.setItem(SENT_ITEM, JSON.stringify([...sentJourneys(this.storage), answer.id]));
      return answer.ranked ? DailyTexts.ranked(answer.place) : DailyTexts.unranked;
    }
    // A refusal is the server's last word on this journey; its faults (5xx),
    // its rate limit and a timed-out request are tried again.
    if (response.status >= 500 || response.status === 429 || response.status === 408) return DailyTexts.unsent;
    this.journey.refused = String(answer?.error ?? response.status);
    this.save();
    return DailyTexts.refused(this.journey.refused);
  }
}
