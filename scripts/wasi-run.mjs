// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a WASI command (a test or session program of the WebAssembly build)
// under node and ends with its exit status:
//
//   node scripts/wasi-run.mjs PROGRAM.wasm [ARGUMENT...]
//
// The programs only write to the standard output and error, read their
// arguments, the environment and the clock: this script answers those calls
// itself and reports no files at all. Node 20's own WASI (node:wasi) crashes
// the process now and then at the end of a long program (the diagram tests).
import fs from "node:fs";
import process from "node:process";
import tty from "node:tty";

const ERRNO_SUCCESS = 0;
const ERRNO_BADF = 8;
const ERRNO_NOSYS = 52;
const FILETYPE_UNKNOWN = 0;
const FILETYPE_CHARACTER_DEVICE = 2;

class Exit {
  constructor(status) {
    this.status = status;
  }
}

const [program, ...args] = process.argv.slice(2);
const encoder = new TextEncoder();
const argv = [program, ...args].map((arg) => encoder.encode(arg + "\0"));
const environ = Object.entries(process.env).map(([name, value]) => encoder.encode(`${name}=${value}\0`));

let memory = null;
const view = () => new DataView(memory.buffer);
const bytes = (at, length) => new Uint8Array(memory.buffer, at, length);

// The strings one after another at `buffer`, a pointer to each at `pointers`.
function putStrings(strings, pointers, buffer) {
  for (const string of strings) {
    view().setUint32(pointers, buffer, true);
    bytes(buffer, string.length).set(string);
    pointers += 4;
    buffer += string.length;
  }
  return ERRNO_SUCCESS;
}

function putSizes(strings, count, size) {
  view().setUint32(count, strings.length, true);
  view().setUint32(size, strings.reduce((sum, string) => sum + string.length, 0), true);
  return ERRNO_SUCCESS;
}

// Node may make a pipe on the standard output or error non-blocking (it
// does for this script): once the pipe is full because its reader is slow,
// a write fails with EAGAIN rather than waiting. The program's calls are
// synchronous, so this waits here, a little longer each time up to 50 ms,
// until the reader has made room.
const pause = new Int32Array(new SharedArrayBuffer(4));
function writeSome(fd, data) {
  for (let wait = 1;; wait = Math.min(2 * wait, 50)) {
    try {
      return fs.writeSync(fd, data);
    } catch (error) {
      if (error.code !== "EAGAIN")
        throw error;
      Atomics.wait(pause, 0, 0, wait);
    }
  }
}

const wasi = {
  args_get: (pointers, buffer) => putStrings(argv, pointers, buffer),
  args_sizes_get: (count, size) => putSizes(argv, count, size),
  environ_get: (pointers, buffer) => putStrings(environ, pointers, buffer),
  environ_sizes_get: (count, size) => putSizes(environ, count, size),
  clock_time_get: (id, precision, at) => {
    view().setBigUint64(at, process.hrtime.bigint(), true);
    return ERRNO_SUCCESS;
  },
  fd_write: (fd, iovs, count, written) => {
    if (fd !== 1 && fd !== 2)
      return ERRNO_BADF;
    let total = 0;
    for (let i = 0; i < count; ++i) {
      const at = view().getUint32(iovs + 8 * i, true);
      const length = view().getUint32(iovs + 8 * i + 4, true);
      for (let done = 0; done < length;)
        done += writeSome(fd, bytes(at + done, length - done));
      total += length;
    }
    view().setUint32(written, total, true);
    return ERRNO_SUCCESS;
  },
  fd_read: (fd, iovs, count, read) => {
    if (fd !== 0)
      return ERRNO_BADF;
    view().setUint32(read, 0, true);
    return ERRNO_SUCCESS;
  },
  fd_fdstat_get: (fd, at) => {
    if (fd > 2)
      return ERRNO_BADF;
    bytes(at, 24).fill(0);
    // The C library takes a character device for a terminal.
    view().setUint8(at, tty.isatty(fd) ? FILETYPE_CHARACTER_DEVICE : FILETYPE_UNKNOWN);
    return ERRNO_SUCCESS;
  },
  fd_close: () => ERRNO_BADF,
  fd_seek: () => ERRNO_BADF,
  // No directories are opened to the program.
  fd_prestat_get: () => ERRNO_BADF,
  proc_exit: (status) => {
    throw new Exit(status);
  },
};

const module = await WebAssembly.compile(fs.readFileSync(program));
const imports = {};
for (const {module: from, name} of WebAssembly.Module.imports(module)) {
  imports[from] = imports[from] || {};
  imports[from][name] = wasi[name] || (() => ERRNO_NOSYS);
}
const instance = await WebAssembly.instantiate(module, imports);
memory = instance.exports.memory;
let status = 0;
try {
  instance.exports._start();
} catch (error) {
  if (!(error instanceof Exit))
    throw error;
  status = error.status;
}
process.exitCode = status;
