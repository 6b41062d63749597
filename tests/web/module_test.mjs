// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly module as the page loads and calls it (web/src/core.js):
// with JavaScript strings in and the JSON replies parsed, the bitmaps read
// from its memory.
//
//   node module_test.mjs DIRECTORY-OF-THE-MODULE
import assert from 'node:assert';
import crypto from 'node:crypto';
import {readFile} from 'node:fs/promises';
import path from 'node:path';

import {loadCore} from '../../web/src/core.js';

const dir = path.resolve(process.argv[2]);

async function session(file) {
  const core = await loadCore(await readFile(path.join(dir, file)));
  const call = (...args) => core.call(...args);
  const rgba = (bitmap) => core.bytes(bitmap.at, bitmap.width * bitmap.height * 4).slice();

  assert.deepStrictEqual(call('tp_setSeparators', ','.codePointAt(0), '.'.codePointAt(0)), {});
  const opened = call('tp_open', 0xa0a0a0);
  assert.strictEqual(opened.texts.startTimeField, '0');
  assert.strictEqual(opened.texts.endTimeField1, '');
  assert.strictEqual(opened.texts.accelerationValue1, '0,0000 m/s²');
  assert.strictEqual(opened.phaseSwitches.phaseSwitch5, false);
  assert.strictEqual(opened.texts.startSpeedUnitBox, 'm/s');
  assert.deepStrictEqual(Object.keys(opened.bitmaps), ['velocityDiagram', 'accelerationDiagram', 'backdrop']);
  assert.deepStrictEqual([opened.bitmaps.backdrop.width, opened.bitmaps.backdrop.height], [500, 400]);
  // The backdrop's lines in the colour tp_open was given.
  assert.deepStrictEqual([...rgba(opened.bitmaps.backdrop).subarray(4 * (24 * 500 + 100), 4 * (24 * 500 + 101))],
                         [0xa0, 0xa0, 0xa0, 0xff]);

  // Phase 1 from rest: 100 m in 10 s; the end time typed as "1 0" with a
  // thin space, which the core does not read.
  const type = (endTime) => {
    for (const [control, text] of [['endTimeField1', endTime], ['endDistanceField1', '100']])
      assert.deepStrictEqual(call('tp_edit', control, text), {});
    assert.deepStrictEqual(call('tp_switchPhase', 'phaseSwitch1', 1), {});
  };
  type('1\u20090');
  const malformed = call('tp_run', 'calculate');
  assert.strictEqual(malformed.looks.startTimeField, undefined);
  assert.deepStrictEqual(malformed.looks.endTimeField1, {
    malformed: true, colour: '#ff0000', description: 'Eingabe ungültig: die Zahl konnte nicht gelesen werden.',
  });
  assert.strictEqual(malformed.looks.endTimeField2, undefined);

  // A pasted text larger than the module's stack: read like any other
  // malformed text, so the field stays marked and nothing changes, and the
  // session goes on unharmed.
  type('1'.repeat(3000000) + 'x');
  const again = call('tp_run', 'calculate');
  assert.deepStrictEqual([again.texts, again.looks], [undefined, undefined]);

  // What the screen shows after each step is the window exercises'
  // (tests/exercises/module_player.mjs plays them on this module); here, the
  // bitmaps that a drawing lends.
  type('10');
  assert.strictEqual(call('tp_run', 'calculate').texts.accelerationValue1, '2,0000 m/s²');
  const drawn = call('tp_run', 'draw');
  assert.deepStrictEqual(Object.keys(drawn.bitmaps), ['velocityDiagram', 'accelerationDiagram']);
  const pictures = ['velocityDiagram', 'accelerationDiagram'].map(
    (name) => crypto.createHash('sha256').update(rgba(drawn.bitmaps[name])).digest('hex'));
  assert.notStrictEqual(pictures[0], pictures[1]);

  call('tp_setSeparators', '.'.codePointAt(0), ','.codePointAt(0));
  assert.deepStrictEqual(call('tp_edit', 'endSpeedDisplayBox1', 'km/h'), { texts: { endSpeedValue1: '72.0000 km/h' } });

  const table = call('tp_layout');
  assert.strictEqual(table.applicationTitle, 'Tachoplan');
  assert.strictEqual(table.mainWindow.controls.find((c) => c.name === 'calculateButton').caption, 'Berechnen');
  assert.deepStrictEqual(call('tp_run', 'print'), { error: 'no command of that name' });
  return pictures;
}

// The module needs no glue: it imports functions of WASI and nothing else.
const imports = WebAssembly.Module.imports(await WebAssembly.compile(await readFile(path.join(dir, 'tachoplan-core.wasm'))));
assert.deepStrictEqual([...new Set(imports.map(({module, kind}) => `${module} ${kind}`))], ['wasi_snapshot_preview1 function']);

await session('tachoplan-core.wasm');
console.log('module replies as the page expects');
