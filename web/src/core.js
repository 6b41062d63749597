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

// Starts compiling; called as early as possible, and again by loadCore.
export function compileCore() {
  if (!compiled) {
    const block = document.getElementById("coreWasm");
    compiled = block ? compiledFromBlock(block) : compiledFromFile();
  }
  return compiled;
}

// A fresh instance of the core: call(name, ...args) runs an export with
// numbers as they are and texts as UTF-8 and returns its parsed answer, or
// undefined where the export answers nothing; bytes(at, length) views the
// module's memory until the next call.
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
    call: (name, ...args) => instance.command(name, ...args),
    bytes: (at, length) => instance.HEAPU8.subarray(at, at + length),
    number: (name, ...args) => instance.ccall(name, "number", args.map(() => "number"), args),
  };
}
