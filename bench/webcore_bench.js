// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly core under node, called as the page calls it: "Berechnen"
// (the one field typed since the last click handed over, the command run
// and its answer parsed; and with every control handed over first) and "Diagramme" (the
// command, its answer parsed, and both bitmaps copied out as RGBA); and the
// size of the module's script and wasm after gzip.
//
//   scripts/web-core.sh && node --no-experimental-fetch bench/webcore_bench.js [build-web/core/web]
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const dir = path.resolve(process.argv[2] || path.join(__dirname, '..', 'build-web', 'core', 'web'));
const createTachoplanCore = require(path.join(dir, 'tachoplan-core.js'));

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

createTachoplanCore().then((core) => {
  // Every field, unit box and phase switch handed over, then the command.
  const calculate = (table) => {
    for (let i = 0; i < fieldNames.length; ++i) {
      core.command('tp_setText', fieldNames[i], table.fields[i]);
      core.command('tp_setText', unitBoxNames[i], table.units[i]);
    }
    for (const name of phaseSwitches) core.command('tp_setChecked', name, 1);
    return core.command('tp_run', 'calculate');
  };
  const draw = () => core.command('tp_run', 'draw');
  core.command('tp_setSeparators', ','.codePointAt(0), '.'.codePointAt(0));
  core.command('tp_open', 0xa0a0a0);

  const whole = time(20000, () => {
    const answer = calculate(input);
    if (!answer.texts.accelerationValue5) throw new Error('the exercise did not fill the value table');
  });
  // A click as the page makes it: the controls were handed over as they
  // changed, so the click hands over the one field typed since (the start
  // speed, alternating so every label changes) and runs the command.
  let speed = 0;
  const berechnen = time(20000, () => {
    speed = 1 - speed;
    core.command('tp_setText', 'startSpeedField', speed ? '3,6' : '7,2');
    const answer = core.command('tp_run', 'calculate');
    if (!answer.texts.accelerationValue5) throw new Error('the exercise did not fill the value table');
  });
  if (!calculate(drawable).texts.accelerationValue5) throw new Error('the motion was not computed');
  // Each bitmap copied once out of the module's memory, as putImageData
  // copies it into the canvas.
  const names = ['velocityDiagram', 'accelerationDiagram'];
  const canvases = names.map(() => new Uint8ClampedArray(1000 * 230 * 4));
  const diagramme = time(1000, () => {
    const answer = draw();
    if (!answer.bitmaps) throw new Error('nothing drawn');
    names.forEach((name, which) => {
      const bitmap = answer.bitmaps[name];
      canvases[which].set(new Uint8ClampedArray(core.HEAPU8.buffer, bitmap.at, bitmap.width * bitmap.height * 4));
    });
  });

  const command = time(1000, () => {
    if (!draw().bitmaps) throw new Error('nothing drawn');
  });

  const gzip = (file) => zlib.gzipSync(fs.readFileSync(path.join(dir, file)), { level: 9 }).length;
  const script = gzip('tachoplan-core.js');
  const wasm = gzip('tachoplan-core.wasm');
  console.log(`Berechnen: ${berechnen.toFixed(1)} µs CPU per call (target 20 µs), ` +
              `with the whole input table handed over first ${whole.toFixed(1)} µs`);
  console.log(`Diagramme: ${(diagramme / 1000).toFixed(3)} ms CPU per call, both bitmaps copied out (target 0.5 ms); ` +
              `the command and its answer alone ${(command / 1000).toFixed(3)} ms`);
  console.log(`gzip: wasm ${(wasm / 1024).toFixed(1)} KB + script ${(script / 1024).toFixed(1)} KB = ` +
              `${((wasm + script) / 1024).toFixed(1)} KB (target 150 KB)`);
});
