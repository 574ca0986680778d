// The board of a day's journeys, as the records' server ranks them after
// replaying each: cleared first, then the deepest, then the fewest inputs.
// Every entry opens in the page's watcher; those sent from this browser are
// marked. Names are the players' own, shown as text.

import { openStorage } from "./storage.js";
import { sentJourneys, todaysSeed } from "./daily.js";
import { phoneLayout } from "./layout.js";
import { tr, tf, chosenLanguage, loadLanguages, usePageLanguage } from "./i18n.js";

const DATE = /^\d{4}-\d{2}-\d{2}$/;

function shiftedDate(date, days) {
  const day = new Date(`${date}T00:00:00Z`);
  day.setUTCDate(day.getUTCDate() + days);
  return day.toISOString().slice(0, 10);
}

function list(board, own) {
  const body = document.querySelector("#board tbody");
  document.getElementById("board").hidden = board.entries.length === 0;
  document.getElementById("empty").hidden = board.entries.length > 0;
  for (const entry of board.entries) {
    const row = body.insertRow();
    row.dataset.journey = String(entry.id);
    const mine = own.has(entry.id);
    row.classList.toggle("own", mine);
    const name = mine ? tf("%1（あなた）", entry.name) : entry.name;
    const cells = [entry.place === null ? "—" : tf("%1位", entry.place), name, `${entry.depth}`,
                   entry.cleared ? tr("クリア") : tr("力尽きた"), `${entry.inputs}`];
    for (const cell of cells) row.insertCell().textContent = cell;
    const watch = document.createElement("a");
    watch.href = `./?watch&journey=${encodeURIComponent(entry.id)}`;
    watch.textContent = tr("見る");
    watch.setAttribute("aria-label", tf("%1の旅を見る", entry.name));
    row.insertCell().append(watch);
  }
}

const arrange = () => document.documentElement.classList.toggle("phone", phoneLayout());
arrange();
window.addEventListener("resize", arrange);
const { storage } = openStorage();
await loadLanguages();
await usePageLanguage(chosenLanguage(storage));
document.title = tr("記録の表 — ヴァルミナ・クェル");
document.querySelector("h1").textContent = tr("記録の表");
const today = await todaysSeed();
const asked = new URLSearchParams(location.search).get("date");
const date = asked !== null && DATE.test(asked) ? asked : today?.date;
let board = null;
if (date !== undefined) {
  try {
    const response = await fetch(`api/boards/${date}`);
    board = response.ok ? await response.json() : null;
  } catch {
    board = null;
  }
}
document.getElementById("no-server").hidden = board !== null;
if (board !== null) {
  document.getElementById("date").textContent = board.date;
  document.getElementById("earlier").href = `?date=${shiftedDate(board.date, -1)}`;
  const later = document.getElementById("later");
  if (today !== null && board.date < today.date) later.href = `?date=${shiftedDate(board.date, 1)}`;
  else later.hidden = true;
  list(board, new Set(sentJourneys(storage)));
}
