// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly core under node, loaded and called as the page does
// (web/src/core.js): "Berechnen" (the controls' state as JSON in, the answer
// parsed) and "Diagramme" (the command, its answer parsed, and both bitmaps
// copied out as RGBA); and the size of the module and its loader after gzip.
//
//   scripts/web-core.sh && node bench/webcore_bench.mjs [build-web/core/web]
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

import {loadCore} from '../web/src/core.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const dir = path.resolve(process.argv[2] || path.join(here, '..', 'build-web', 'core', 'web'));
const loader = path.join(here, '..', 'web', 'src', 'core.js');

// Five ticked phases in mixed units, as a student would type them (the
// input of bench/calculation_bench.cpp).
const input = JSON.stringify({
  fields: ['0', '10', '0,02', '30', '40,5', '1E2', '0', '100', '0,3', '450', '500', '500,25', '3,6'],
  units: ['s', 's', 'h', 's', 's', 's', 'm', 'm', 'km', 'm', 'm', 'm', 'km/h'],
  ticks: [true, true, true, true, true],
  decimal: ',',
  group: '.',
});
const separators = JSON.stringify({ decimal: ',', group: '.' });
// Five phases that all draw: up to 20 m/s, steady, down to 10 m/s, to rest,
// at rest (the motion of bench/diagrams_bench.cpp).
const drawable = JSON.stringify({
  fields: ['0', '10', '20', '30', '40', '50', '0', '100', '300', '450', '500', '500', '0'],
  units: ['s', 's', 's', 's', 's', 's', 'm', 'm', 'm', 'm', 'm', 'm', 'm/s'],
  ticks: [true, true, true, true, true],
  decimal: ',',
  group: '.',
});

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Microseconds of CPU time per call, as the native benchmarks give theirs
// (the machine is shared, so wall time says more about the other builds):
// the median of five rounds of `calls` calls.
function time(calls, run) {
  for (let i = 0; i < calls; ++i) run();
  const rounds = [];
  for (let round = 0; round < 5; ++round) {
    const start = process.cpuUsage();
    for (let i = 0; i < calls; ++i) run();
    const used = process.cpuUsage(start);
    rounds.push((used.user + used.system) / calls);
  }
  return median(rounds);
}

{
  const core = await loadCore(fs.readFileSync(path.join(dir, 'tachoplan-core.wasm')));
  const open = (colour) => core.call('tp_open', colour);
  const calculate = (json) => core.call('tp_calculate', json);
  const draw = (json) => core.call('tp_draw', json);
  const {tp_pixels: pixels, tp_width: width, tp_height: height} = core.exports;
  open(0xa0a0a0);

  const berechnen = time(20000, () => {
    const answer = calculate(input);
    if (!answer.valueTable) throw new Error('the exercise did not fill the value table');
  });
  if (!calculate(drawable).valueTable) throw new Error('the motion was not computed');
  // Each bitmap copied once out of the module's memory, as putImageData
  // copies it into the canvas.
  const canvases = [0, 1].map((which) => new Uint8ClampedArray(width(which) * height(which) * 4));
  const diagramme = time(1000, () => {
    const answer = draw(separators);
    if (!answer.drawn) throw new Error('nothing drawn');
    for (const which of [0, 1])
      canvases[which].set(core.bytes(pixels(which), canvases[which].length));
  });

  const command = time(1000, () => {
    if (!draw(separators).drawn) throw new Error('nothing drawn');
  });

  const gzip = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
  const script = gzip(loader);
  const wasm = gzip(path.join(dir, 'tachoplan-core.wasm'));
  console.log(`Berechnen: ${berechnen.toFixed(1)} µs CPU per call (target 20 µs)`);
  console.log(`Diagramme: ${(diagramme / 1000).toFixed(3)} ms CPU per call, both bitmaps copied out (target 0.5 ms); ` +
              `the command and its answer alone ${(command / 1000).toFixed(3)} ms`);
  console.log(`gzip: wasm ${(wasm / 1024).toFixed(1)} KB + script ${(script / 1024).toFixed(1)} KB = ` +
              `${((wasm + script) / 1024).toFixed(1)} KB (target 150 KB)`);
}
