// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly core under node, loaded and called as the page does
// (web/src/core.js): "Berechnen" (the one field typed since the last click
// handed over, the command run and its answer parsed; and with every control
// handed over first) and "Diagramme" (the command, its answer parsed, and
// both bitmaps copied out as RGBA); and the size of the module and its
// loader after gzip.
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

const fieldNames = ['startTimeField', 'endTimeField1', 'endTimeField2', 'endTimeField3', 'endTimeField4',
                    'endTimeField5', 'startDistanceField', 'endDistanceField1', 'endDistanceField2',
                    'endDistanceField3', 'endDistanceField4', 'endDistanceField5', 'startSpeedField'];
const unitBoxNames = fieldNames.map((name) => name.replace('Field', 'UnitBox'));
const phaseSwitches = [1, 2, 3, 4, 5].map((phase) => 'phaseSwitch' + phase);

// Five ticked phases in mixed units, as a student would type them (the
// input of bench/calculation_bench.cpp).
const input = {
  fields: ['0', '10', '0,02', '30', '40,5', '1E2', '0', '100', '0,3', '450', '500', '500,25', '3,6'],
  units: ['s', 's', 'h', 's', 's', 's', 'm', 'm', 'km', 'm', 'm', 'm', 'km/h'],
};
// Five phases that all draw: up to 20 m/s, steady, down to 10 m/s, to rest,
// at rest (the motion of bench/diagrams_bench.cpp).
const drawable = {
  fields: ['0', '10', '20', '30', '40', '50', '0', '100', '300', '450', '500', '500', '0'],
  units: ['s', 's', 's', 's', 's', 's', 'm', 'm', 'm', 'm', 'm', 'm', 'm/s'],
};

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
  // Every field, unit box and phase switch edited, then the command.
  const calculate = (table) => {
    for (let i = 0; i < fieldNames.length; ++i) {
      core.call('tp_edit', fieldNames[i], table.fields[i]);
      core.call('tp_edit', unitBoxNames[i], table.units[i]);
    }
    for (const name of phaseSwitches) core.call('tp_switchPhase', name, 1);
    return core.call('tp_run', 'calculate');
  };
  const draw = () => core.call('tp_run', 'draw');
  core.call('tp_setSeparators', ','.codePointAt(0), '.'.codePointAt(0));
  core.call('tp_open', 0xa0a0a0);

  // Every control edited once more (the start speed alternating, so the
  // speeds and distances change) and the command.
  let whole = 0;
  const everything = time(20000, () => {
    whole = 1 - whole;
    const answer = calculate({...input, fields: input.fields.map((text, i) =>
      i === fieldNames.indexOf('startSpeedField') ? (whole ? '3,6' : '7,2') : text)});
    if (!answer.texts.endSpeedValue1) throw new Error('the exercise did not change the value table');
  });
  // A click as the page makes it: each edit was reported as it happened,
  // here the one field typed since (the start speed, alternating so the
  // speeds and distances change), and the click runs the command.
  let speed = 0;
  const berechnen = time(20000, () => {
    speed = 1 - speed;
    core.call('tp_edit', 'startSpeedField', speed ? '3,6' : '7,2');
    const answer = core.call('tp_run', 'calculate');
    if (!answer.texts.endSpeedValue1) throw new Error('the exercise did not change the value table');
  });
  calculate(drawable);
  if (draw().bitmaps === undefined) throw new Error('the motion was not computed');
  // Each bitmap copied once out of the module's memory, as putImageData
  // copies it into the canvas.
  const names = ['velocityDiagram', 'accelerationDiagram'];
  const canvases = names.map(() => new Uint8ClampedArray(1000 * 230 * 4));
  const diagramme = time(1000, () => {
    const answer = draw();
    if (!answer.bitmaps) throw new Error('nothing drawn');
    names.forEach((name, which) => {
      const bitmap = answer.bitmaps[name];
      canvases[which].set(core.bytes(bitmap.at, bitmap.width * bitmap.height * 4));
    });
  });

  const command = time(1000, () => {
    if (!draw().bitmaps) throw new Error('nothing drawn');
  });

  const gzip = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
  const script = gzip(loader);
  const wasm = gzip(path.join(dir, 'tachoplan-core.wasm'));
  console.log(`Berechnen: ${berechnen.toFixed(1)} µs CPU per call (target 20 µs), ` +
              `with every control edited first ${everything.toFixed(1)} µs`);
  console.log(`Diagramme: ${(diagramme / 1000).toFixed(3)} ms CPU per call, both bitmaps copied out (target 0.5 ms); ` +
              `the command and its reply alone ${(command / 1000).toFixed(3)} ms`);
  console.log(`gzip: wasm ${(wasm / 1024).toFixed(1)} KB + script ${(script / 1024).toFixed(1)} KB = ` +
              `${((wasm + script) / 1024).toFixed(1)} KB (target 150 KB)`);
}
