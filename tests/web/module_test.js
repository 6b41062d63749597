// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly module as the page loads and calls it: through its
// command(), with JavaScript strings in and the JSON answers parsed, the
// bitmaps read from its memory.
//
//   node --no-experimental-fetch module_test.js DIRECTORY-OF-THE-MODULE
'use strict';

const assert = require('assert');
const crypto = require('crypto');
const path = require('path');

const dir = path.resolve(process.argv[2]);

async function session(file) {
  const core = await require(path.join(dir, file))();
  const call = core.command;
  const rgba = (bitmap) =>
    new Uint8Array(core.HEAPU8.buffer, bitmap.at, bitmap.width * bitmap.height * 4).slice();

  assert.deepStrictEqual(call('tp_setSeparators', ','.codePointAt(0), '.'.codePointAt(0)), {});
  const opened = call('tp_open', 0xa0a0a0);
  assert.strictEqual(opened.texts.startTimeField, '0');
  assert.strictEqual(opened.texts.endTimeField1, '');
  assert.strictEqual(opened.texts.accelerationValue1, '0,0000 m/s²');
  assert.strictEqual(opened.checked.phaseSwitch5, false);
  assert.deepStrictEqual(Object.keys(opened.bitmaps), ['velocityDiagram', 'accelerationDiagram', 'backdrop']);
  assert.deepStrictEqual([opened.bitmaps.backdrop.width, opened.bitmaps.backdrop.height], [500, 400]);
  // The backdrop's lines in the colour tp_open was given.
  assert.deepStrictEqual([...rgba(opened.bitmaps.backdrop).subarray(4 * (24 * 500 + 100), 4 * (24 * 500 + 101))],
                         [0xa0, 0xa0, 0xa0, 0xff]);

  // Phase 1 from rest: 100 m in 10 s; the end time typed as "1 0" with a
  // thin space, which the core does not read.
  const type = (endTime) => {
    for (const [control, text] of [['endTimeField1', endTime], ['endDistanceField1', '100'],
                                   ['startTimeUnitBox', 's'], ['endTimeUnitBox1', 's'],
                                   ['startDistanceUnitBox', 'm'], ['endDistanceUnitBox1', 'm'],
                                   ['startSpeedUnitBox', 'm/s']])
      assert.deepStrictEqual(call('tp_setText', control, text), {});
    assert.deepStrictEqual(call('tp_setChecked', 'phaseSwitch1', 1), {});
  };
  type('1\u20090');
  const malformed = call('tp_run', 'calculate');
  assert.deepStrictEqual(malformed.looks.startTimeField, { malformed: false, colour: null, description: '' });
  assert.deepStrictEqual(malformed.looks.endTimeField1, {
    malformed: true, colour: '#ff0000', description: 'Eingabe ungültig: die Zahl konnte nicht gelesen werden.',
  });
  assert.strictEqual(malformed.looks.endTimeField2, undefined);

  // A pasted text larger than the module's stack: read like any other
  // malformed text, and the session goes on unharmed.
  type('1'.repeat(3000000) + 'x');
  assert.strictEqual(call('tp_run', 'calculate').looks.endTimeField1.malformed, true);

  type('10');
  const calculated = call('tp_run', 'calculate');
  assert.deepStrictEqual(
    ['endTimeValue1', 'endDistanceValue1', 'endSpeedValue1', 'accelerationValue1'].map((name) => calculated.texts[name]),
    ['10,0000 s', '100,0000 m', '20,0000 m/s', '2,0000 m/s²']);
  assert.strictEqual(calculated.texts.messageBox, '');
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
  assert.deepStrictEqual(call('tp_edited', 'endSpeedDisplayBox1', 'km/h'), { texts: { endSpeedValue1: '72.0000 km/h' } });
  assert.deepStrictEqual(call('tp_edited', 'startTimeUnitBox', 'min').texts,
                         { endTimeUnitBox1: 'min', endTimeUnitBox2: 'min', endTimeUnitBox3: 'min',
                           endTimeUnitBox4: 'min', endTimeUnitBox5: 'min' });
  assert.deepStrictEqual(call('tp_chooseHelp', 'calculateHelp').dialog.name, 'help');
  assert.deepStrictEqual(call('tp_run', 'askAboutBackdrop'), { dialog: { name: 'backdropQuestion' } });
  assert.deepStrictEqual(call('tp_answer', 'backdropQuestion', 'yes'), { shown: { backdrop: false } });

  const table = call('tp_layout');
  assert.strictEqual(table.applicationTitle, 'Tachoplan');
  assert.strictEqual(table.mainWindow.controls.find((c) => c.name === 'calculateButton').caption, 'Berechnen');
  type('1E-300');
  call('tp_setText', 'startTimeUnitBox', 's');
  const overflow = call('tp_run', 'calculate');
  assert.deepStrictEqual(overflow.dialog, { name: 'overflow' });
  assert.strictEqual(table.dialogs.find((d) => d.name === overflow.dialog.name).text, 'Gleitkommaüberlauf.');
  assert.strictEqual(call('tp_run', 'clearAll').texts.endDistanceField1, '');
  assert.deepStrictEqual(call('tp_run', 'print'), { error: 'no command of that name' });
  return pictures;
}

(async () => {
  await session('tachoplan-core.js');
  console.log('module answers as the page expects');
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
