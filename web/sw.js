// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the site's own files, so that the page opens without a network after
// its first visit, and brings a new version in whole.
//
// The build puts one line ahead of this file: self.BUILD, with the version
// (made from the files' contents) and each file's SHA-256. A changed file
// changes that line, so the browser, which compares this script at every
// visit, installs the new worker. It fetches every file of its version past
// the HTTP cache and keeps them only if each has the bytes the build wrote:
// a server half-way through an upload gives no cache, and the old version
// stays until the next visit. Each page takes every file from the version
// its document came from, also when a newer worker took over while it was
// open; a version's cache goes once no page of it is left.
const BUILD = self.BUILD || {version: "unbuilt", files: {}};
const PREFIX = "tachoplan-";
const CACHE = PREFIX + BUILD.version;
// Which version each open page came from, kept beside the caches so that a
// newer worker knows the pages of an older one.
const PAGES = PREFIX + "pages";

async function sha256(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

async function fetchVersion() {
  const responses = await Promise.all(Object.keys(BUILD.files).map(async (name) => {
    const response = await fetch(new Request(name, {cache: "reload"}));
    if (!response.ok)
      throw new Error(name + ": " + response.status);
    const hash = await sha256(await response.clone().arrayBuffer());
    if (hash !== BUILD.files[name])
      throw new Error(name + " is not of version " + BUILD.version);
    return [name, response];
  }));
  // Written only when every file is there, so that a cache of this name is
  // always whole.
  const cache = await caches.open(CACHE);
  await Promise.all(responses.map(([name, response]) => cache.put(name, response)));
  await (await caches.open(PAGES)).put(newestKey(), new Response(BUILD.version));
}

function pageKey(clientId) {
  return new URL("page/" + encodeURIComponent(clientId), self.registration.scope).href;
}

// The version whose worker last put its files in, beside the pages.
function newestKey() {
  return new URL("newest", self.registration.scope).href;
}

const pageVersions = new Map();
// Pages this worker has answered but not yet seen open: a page becomes a
// client only once its document arrives.
const arriving = new Set();

async function rememberPage(clientId, version) {
  if (!clientId)
    return;
  pageVersions.set(clientId, version);
  arriving.add(clientId);
  await (await caches.open(PAGES)).put(pageKey(clientId), new Response(version));
}

async function versionOf(clientId) {
  if (!clientId)
    return BUILD.version;
  if (!pageVersions.has(clientId)) {
    const known = await (await caches.open(PAGES)).match(pageKey(clientId));
    pageVersions.set(clientId, known ? await known.text() : BUILD.version);
  }
  return pageVersions.get(clientId);
}

// Drops the caches of versions that no open page came from, and what is
// known of pages that are closed. Caches only the newest version's worker
// drops, and only while no newer one installs or waits: an older worker
// knows nothing of the cache a newer one is writing or has written.
async function tidy() {
  const open = new Set((await self.clients.matchAll({includeUncontrolled: true, type: "all"})).map((c) => c.id));
  const pages = await caches.open(PAGES);
  const kept = new Set([CACHE, PAGES]);
  for (const request of await pages.keys()) {
    if (!request.url.startsWith(pageKey("")))
      continue;
    const clientId = decodeURIComponent(request.url.slice(pageKey("").length));
    if (open.has(clientId) || arriving.has(clientId)) {
      if (open.has(clientId))
        arriving.delete(clientId);
      kept.add(PREFIX + await (await pages.match(request)).text());
    } else {
      pageVersions.delete(clientId);
      await pages.delete(request);
    }
  }
  const newest = await pages.match(newestKey());
  if (!newest || await newest.text() !== BUILD.version || self.registration.installing || self.registration.waiting)
    return;
  const names = await caches.keys();
  await Promise.all(names.filter((name) => !kept.has(name)).map((name) => caches.delete(name)));
}

// Resolves once the page that a navigation makes is open, and with it the
// page it replaced gone, or after ten seconds.
async function arrival(clientId) {
  for (let waited = 0; clientId && waited < 10000; waited += 100) {
    if (await self.clients.get(clientId))
      return;
    await new Promise((done) => setTimeout(done, 100));
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(fetchVersion().then(() => self.skipWaiting()));
});

// The pages of the older version are left as they are: one still loading
// is no client yet, and its cache must stay. The first page this worker
// answers tidies up.
self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

async function answer(event) {
  const request = event.request;
  const navigation = request.mode === "navigate";
  // A new page is of this worker's version, a page already open of its own.
  const version = navigation ? BUILD.version : await versionOf(event.clientId);
  const cache = await caches.open(PREFIX + version);
  const cached = await cache.match(request, {ignoreSearch: true});
  if (navigation && cached)
    await rememberPage(event.resultingClientId, version);
  return cached || fetch(request);
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
    return;
  const answered = answer(event);
  event.respondWith(answered);
  if (request.mode === "navigate")
    event.waitUntil(answered.then(() => arrival(event.resultingClientId)).then(tidy, tidy));
});
