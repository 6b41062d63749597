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
  // What the page shows: every reply's texts folded in.
  const shown = {};
  const call = (...args) => {
    const reply = core.call(...args);
    Object.assign(shown, reply.texts);
    return reply;
  };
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
  assert.deepStrictEqual(call('tp_run', 'calculate'), {});

  type('10');
  const calculated = call('tp_run', 'calculate');
  assert.deepStrictEqual(
    ['endTimeValue1', 'endDistanceValue1', 'endSpeedValue1', 'accelerationValue1'].map((name) => shown[name]),
    ['10,0000 s', '100,0000 m', '20,0000 m/s', '2,0000 m/s²']);
  assert.strictEqual(calculated.texts.messageBox, '');
  assert.deepStrictEqual(calculated.looks, { endTimeField1: { malformed: false, colour: null, description: '' } });
  assert.strictEqual(calculated.dialog, undefined);

  const drawn = call('tp_run', 'draw');
  assert.strictEqual(drawn.descriptions.velocityDiagram,
                     'Geschwindigkeit über der Zeit. Anfang bei 0,0000 s: 0,0000 m/s. ' +
                     'Ende von Phase 1 bei 10,0000 s: 20,0000 m/s.');
  assert.deepStrictEqual(Object.keys(drawn.bitmaps), ['velocityDiagram', 'accelerationDiagram']);
  const pictures = ['velocityDiagram', 'accelerationDiagram'].map(
    (name) => crypto.createHash('sha256').update(rgba(drawn.bitmaps[name])).digest('hex'));
  assert.notStrictEqual(pictures[0], pictures[1]);

  call('tp_setSeparators', '.'.codePointAt(0), ','.codePointAt(0));
  assert.deepStrictEqual(call('tp_edit', 'endSpeedDisplayBox1', 'km/h'), { texts: { endSpeedValue1: '72.0000 km/h' } });
  assert.deepStrictEqual(call('tp_edit', 'startTimeUnitBox', 'min').texts,
                         { endTimeUnitBox1: 'min', endTimeUnitBox2: 'min', endTimeUnitBox3: 'min',
                           endTimeUnitBox4: 'min', endTimeUnitBox5: 'min' });
  assert.deepStrictEqual(call('tp_chooseHelp', 'calculateHelp').dialog.name, 'help');
  assert.deepStrictEqual(call('tp_run', 'askAboutBackdrop'), { dialog: { name: 'backdropQuestion' } });
  assert.deepStrictEqual(call('tp_answer', 'backdropQuestion', 'yes'), { shown: { backdrop: false } });

  const table = call('tp_layout');
  assert.strictEqual(table.applicationTitle, 'Tachoplan');
  assert.strictEqual(table.mainWindow.controls.find((c) => c.name === 'calculateButton').caption, 'Berechnen');
  type('1E-300');
  call('tp_edit', 'startTimeUnitBox', 's');
  const overflow = call('tp_run', 'calculate');
  assert.deepStrictEqual(overflow.dialog, { name: 'overflow' });
  assert.strictEqual(table.dialogs.find((d) => d.name === overflow.dialog.name).text, 'Gleitkommaüberlauf.');
  assert.strictEqual(call('tp_run', 'clearAll').texts.endDistanceField1, '');
  assert.deepStrictEqual(call('tp_run', 'print'), { error: 'no command of that name' });
  return pictures;
}

// The module needs no glue: it imports functions of WASI and nothing else.
const imports = WebAssembly.Module.imports(await WebAssembly.compile(await readFile(path.join(dir, 'tachoplan-core.wasm'))));
assert.deepStrictEqual([...new Set(imports.map(({module, kind}) => `${module} ${kind}`))], ['wasi_snapshot_preview1 function']);

await session('tachoplan-core.wasm');
console.log('module replies as the page expects');
