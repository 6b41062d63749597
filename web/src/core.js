// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the core module and calling it. Nothing else of the page knows how
// the module is built: the rest sees call() and bytes().

// The core's code, compiled once per visit: from the data block of the
// one-file page, else from the site's file. Starting again after
// the program was closed reuses it.
let compiled = null;

function compiledFromBlock(block) {
  const text = atob(block.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i)
    bytes[i] = text.charCodeAt(i);
  return WebAssembly.compile(bytes);
}

function compiledFromFile() {
  const bytesOf = (response) => response.arrayBuffer().then(WebAssembly.compile);
  const fetched = fetch("tachoplan-core.wasm");
  if (!WebAssembly.compileStreaming)
    return fetched.then(bytesOf);
  // A server that sends the file with another type gets a second request.
  return WebAssembly.compileStreaming(fetched).catch(() => fetch("tachoplan-core.wasm").then(bytesOf));
}

function compileCore() {
  if (!compiled) {
    const block = document.getElementById("coreWasm");
    compiled = block ? compiledFromBlock(block) : compiledFromFile();
  }
  return compiled;
}

// A fresh instance of the core: call(name, ...args) runs an export with
// numbers as they are and texts as UTF-8 in memory the module lends, and
// returns the object its JSON answer stands for; bytes(at, length) views
// the module's memory until the next call.
export async function loadCore() {
  const module = await compileCore();
  const instance = await createTachoplanCore({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(module, imports).then((made) => receive(made, module));
      return {};
    },
    print() {},
    printErr() {},
  });
  return {
    call: (name, ...args) => call(instance, name, args),
    bytes: (at, length) => instance.HEAPU8.subarray(at, at + length),
  };
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The browser's TextEncoder and TextDecoder do the UTF-8, and the module
// tells the answer's length, so no byte passes through a loop of this
// script.
function call(instance, name, args) {
  const texts = [];
  try {
    const values = args.map((arg) => {
      if (typeof arg === "number")
        return arg;
      // A UTF-16 unit takes at most three bytes; one more ends the text.
      const room = arg.length * 3 + 1;
      const at = instance._malloc(room);
      if (!at)
        throw new RangeError(`no memory for a text of ${arg.length} characters`);
      texts.push(at);
      const written = encoder.encodeInto(arg, instance.HEAPU8.subarray(at, at + room - 1)).written;
      instance.HEAPU8[at + written] = 0;
      return at;
    });
    const answer = instance["_" + name](...values);
    if (answer === undefined)
      return undefined;
    // The call may have grown the memory, which replaces HEAPU8.
    return JSON.parse(decoder.decode(instance.HEAPU8.subarray(answer, answer + instance._tp_answerLength())));
  } finally {
    texts.forEach((at) => instance._free(at));
  }
}
