// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The note under the window that opens the licences and the sources.

export function wireLicences() {
  const dialog = document.getElementById("licenceDialog");
  document.getElementById("licenceButton").addEventListener("click", () => {
    dialog.showModal();
    document.getElementById("licenceClose").focus();
  });
  document.getElementById("licenceClose").addEventListener("click", () => dialog.close());
}
