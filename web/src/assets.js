// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's font files and its service worker: what the window needs
// first, and what may wait until it stands.

// The page's font starts loading now rather than when the first control
// needs it: regular and bold, each the file with the characters of the
// program's texts. The files with the faces' other characters wait until
// the window stands (loadRestOfFont).
export function loadFonts() {
  if (!document.fonts || !document.fonts.load)
    return;
  const family = getComputedStyle(document.body).fontFamily;
  for (const weight of ["400", "700"])
    document.fonts.load(`${weight} 11px ${family}`, "A").catch(() => {});
}

// The faces' files with the characters no text of the program has, for
// whatever a user types: loaded once the window stands, so that the page
// asks for nothing later.
export function loadRestOfFont() {
  if (document.fonts && document.fonts.forEach)
    document.fonts.forEach((face) => face.load().catch(() => {}));
}

// Keeps the site for offline use; registered once the window stands, so
// that the worker's start and its first copy of the files do not delay
// the first visit.
export function registerServiceWorker() {
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => {});
}
