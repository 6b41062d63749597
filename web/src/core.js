// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's module, a WASI reactor, loaded and called: no generated glue,
// only the few imports it names. Numbers go in as they are, texts as UTF-8
// in memory the module lends; a reply comes back as the object its JSON
// text stands for. TextEncoder and TextDecoder do the UTF-8, and the module
// tells the reply's length, so no byte passes through a loop of this script.

const encoder = new TextEncoder();
// What a name of the layout table looks like, and how many the module keeps.
const NAME = /^[A-Za-z][A-Za-z0-9]{0,39}$/;
const MAX_KEPT_NAMES = 512;
const decoder = new TextDecoder();

// WASI's error numbers for the calls the core makes only when something is
// wrong: it reads no files and writes nothing to a console.
const ERRNO_SUCCESS = 0;
const ERRNO_BADF = 8;
const ERRNO_NOSYS = 52;

// The code, compiled once per visit: from the data block of the one-file
// page, else from the site's file. Starting again after the program was closed reuses it.
let compiled = null;

function compileFromPage() {
  const block = document.getElementById("coreWasm");
  if (block) {
    if (block.dataset.encoding !== "base64")
      throw new Error(`the module's block is in ${block.dataset.encoding}, not in base64`);
    const text = atob(block.textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
      bytes[i] = text.charCodeAt(i);
    return WebAssembly.compile(bytes);
  }
  const fetched = fetch("tachoplan-core.wasm");
  // A server that sends the file with another type defeats streaming.
  return WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(fetched).catch(() =>
      fetch("tachoplan-core.wasm").then((response) => response.arrayBuffer()).then(WebAssembly.compile))
    : fetched.then((response) => response.arrayBuffer()).then(WebAssembly.compile);
}

// Starts compiling, so that the code is ready by the time the page is.
export function compileCore() {
  if (!compiled)
    compiled = compileFromPage();
  return compiled;
}

// What the reactor imports from WASI, each answered as a machine without
// files, console or environment would: the clock and chance are real, the
// rest reports nothing there. `memory` is the instance's, once it exists.
function wasiImports(module, memory) {
  const view = () => new DataView(memory().buffer);
  const known = {
    fd_write: () => ERRNO_BADF,
    fd_close: () => ERRNO_BADF,
    fd_seek: () => ERRNO_BADF,
    fd_fdstat_get: () => ERRNO_BADF,
    environ_sizes_get: (count, size) => {
      view().setUint32(count, 0, true);
      view().setUint32(size, 0, true);
      return ERRNO_SUCCESS;
    },
    environ_get: () => ERRNO_SUCCESS,
    clock_time_get: (id, precision, at) => {
      const nanoseconds = BigInt(Math.round((performance.timeOrigin + performance.now()) * 1e6));
      view().setBigUint64(at, nanoseconds, true);
      return ERRNO_SUCCESS;
    },
    random_get: (at, length) => {
      crypto.getRandomValues(new Uint8Array(memory().buffer, at, length));
      return ERRNO_SUCCESS;
    },
    proc_exit: (status) => {
      throw new Error(`the core ended with status ${status}`);
    },
  };
  const imports = {};
  for (const {module: from, name, kind} of WebAssembly.Module.imports(module)) {
    if (kind !== "function")
      continue;
    imports[from] = imports[from] || {};
    imports[from][name] = known[name] || (() => ERRNO_NOSYS);
  }
  return imports;
}

// The core, ready for calls. `code` (bytes or a compiled module) takes the
// place of the page's for a caller without a page, such as a test.
export async function loadCore(code) {
  const module = code === undefined ? await compileCore()
    : code instanceof WebAssembly.Module ? code : await WebAssembly.compile(code);
  let memory = null;
  const instance = await WebAssembly.instantiate(module, wasiImports(module, () => memory));
  const exports = instance.exports;
  memory = exports.memory;
  exports._initialize();

  const keptNames = new Map();
  // A text as UTF-8 with a closing zero byte, in memory lent by the module.
  const textInMemory = (text) => {
    // A UTF-16 unit takes at most three bytes; one more ends the text.
    const room = text.length * 3 + 1;
    const at = exports.tp_alloc(room);
    if (!at)
      throw new RangeError(`no memory for a text of ${text.length} characters`);
    // Made after the allocation, which may have grown the memory.
    const bytes = new Uint8Array(memory.buffer, at, room);
    bytes[encoder.encodeInto(text, bytes.subarray(0, room - 1)).written] = 0;
    return at;
  };

  return {
    // The exports themselves, for those that return a plain number.
    exports,

    call(name, ...args) {
      const lent = [];
      try {
        const values = args.map((arg) => {
          if (typeof arg === "number")
            return arg;
          const kept = keptNames.get(arg);
          if (kept)
            return kept;
          const at = textInMemory(arg);
          // The names of controls and commands come again and again: the
          // first few hundred stay in the module's memory.
          if (NAME.test(arg) && keptNames.size < MAX_KEPT_NAMES)
            keptNames.set(arg, at);
          else
            lent.push(at);
          return at;
        });
        const reply = exports[name](...values);
        if (reply === undefined)
          return undefined;
        const length = exports.tp_replyLength();
        return length === 2 ? {} : JSON.parse(decoder.decode(new Uint8Array(memory.buffer, reply, length)));
      } finally {
        for (const at of lent)
          exports.tp_free(at);
      }
    },

    // Bytes of the module's memory, valid until the next call.
    bytes(at, length) {
      return new Uint8Array(memory.buffer, at, length);
    },
  };
}
