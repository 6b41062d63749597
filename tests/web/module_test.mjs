// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly module as the page loads and calls it (web/src/core.js):
// with JavaScript strings in and the JSON answers parsed, the bitmaps read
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
  const call = core.call;
  const rgba = (which) => {
    const {tp_width: width, tp_height: height, tp_pixels: pixels} = core.exports;
    return core.bytes(pixels(which), width(which) * height(which) * 4).slice();
  };
  const answers = [];

  const opened = call('tp_open', 0xa0a0a0);
  assert.deepStrictEqual(opened.fields, ['0', '', '', '', '', '', '0', '', '', '', '', '', '0']);
  assert.strictEqual(opened.valueTable[6], '0,0000 m/s²');
  answers.push(opened);

  // Phase 1 from rest: 100 m in 10 s; the end time typed as "1 0" with a
  // thin space, which the core does not read.
  const input = (endTime) => JSON.stringify({
    fields: ['0', endTime, '', '', '', '', '0', '100', '', '', '', '', '0'],
    units: ['s', 's', 's', 's', 's', 's', 'm', 'm', 'm', 'm', 'm', 'm', 'm/s'],
    ticks: [true, false, false, false, false],
    decimal: ',',
    group: '.',
  });
  const malformed = call('tp_calculate', input('1\u20090'));
  const looks = malformed.fieldLooks.map((index) => (index === null ? null : malformed.looks[index]));
  assert.deepStrictEqual(looks[0], { malformed: false, colour: null, description: '' });
  assert.deepStrictEqual(looks[1], {
    malformed: true, colour: '#ff0000', description: 'Eingabe ungültig: die Zahl konnte nicht gelesen werden.',
  });
  assert.strictEqual(looks[2], null);
  answers.push(malformed);

  // A pasted text larger than the module's stack: read like any other
  // malformed text, and the session goes on unharmed.
  const pasted = call('tp_calculate', input('1'.repeat(3000000) + 'x'));
  assert.strictEqual(pasted.looks[pasted.fieldLooks[1]].malformed, true);

  const calculated = call('tp_calculate', input('10'));
  assert.deepStrictEqual(calculated.valueTable.slice(3, 7), ['10,0000 s', '100,0000 m', '20,0000 m/s', '2,0000 m/s²']);
  assert.deepStrictEqual(calculated.messages, []);
  assert.strictEqual(calculated.dialog, null);
  answers.push(calculated);

  const drawn = call('tp_draw', JSON.stringify({ decimal: ',', group: '.' }));
  assert.strictEqual(drawn.drawn, true);
  assert.match(drawn.descriptions.velocity, /^Geschwindigkeit über der Zeit\./);
  answers.push(drawn);
  const pictures = [0, 1, 2].map((which) => crypto.createHash('sha256').update(rgba(which)).digest('hex'));

  answers.push(call('tp_changeDisplayUnit', 5, 'km/h', JSON.stringify({ decimal: '.', group: ',' })));
  assert.deepStrictEqual(answers[answers.length - 1], { cell: 5, text: '72.0000 km/h' });
  answers.push(call('tp_coupledUnitFields', 0));
  const table = call('tp_layout');
  assert.strictEqual(table.applicationTitle, 'Tachoplan');
  assert.strictEqual(table.mainWindow.controls.find((c) => c.name === 'calculateButton').caption, 'Berechnen');
  answers.push(table);
  const overflow = call('tp_calculate', input('1E-300'));
  assert.strictEqual(overflow.dialog, 'overflow');
  assert.strictEqual(table.dialogs.find((d) => d.name === overflow.dialog).text, 'Gleitkommaüberlauf.');
  answers.push(overflow);
  answers.push(call('tp_clearAll'));
  return { answers, pictures };
}

// The module needs no glue: it imports functions of WASI and nothing else.
const imports = WebAssembly.Module.imports(await WebAssembly.compile(await readFile(path.join(dir, 'tachoplan-core.wasm'))));
assert.deepStrictEqual([...new Set(imports.map(({module, kind}) => `${module} ${kind}`))], ['wasi_snapshot_preview1 function']);

await session('tachoplan-core.wasm');
console.log('module answers as the page expects');
