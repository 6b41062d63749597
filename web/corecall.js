// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Appended to the module's script: how its tests under node and in a browser
// call a command of the core, as the page's own core.js does. Numbers go in
// as they are, texts as UTF-8 in memory the module lends; the
// answer comes back as the object its JSON text stands for. The browser's
// TextEncoder and TextDecoder do the UTF-8, and the module tells the
// answer's length, so no byte passes through a loop of this script.
var commandEncoder = new TextEncoder();
var commandDecoder = new TextDecoder();

Module["command"] = function (name) {
  var texts = [];
  try {
    var values = [];
    for (var i = 1; i < arguments.length; ++i) {
      var arg = arguments[i];
      if (typeof arg === "number") {
        values.push(arg);
        continue;
      }
      // A UTF-16 unit takes at most three bytes; one more ends the text.
      var room = arg.length * 3 + 1;
      var at = _malloc(room);
      if (!at)
        throw new RangeError("no memory for a text of " + arg.length + " characters");
      texts.push(at);
      var written = commandEncoder.encodeInto(arg, HEAPU8.subarray(at, at + room - 1)).written;
      HEAPU8[at + written] = 0;
      values.push(at);
    }
    var answer = Module["_" + name].apply(null, values);
    // The call may have grown the memory, which replaces HEAPU8.
    return JSON.parse(commandDecoder.decode(HEAPU8.subarray(answer, answer + _tp_answerLength())));
  } finally {
    texts.forEach(function (at) {
      _free(at);
    });
  }
};
