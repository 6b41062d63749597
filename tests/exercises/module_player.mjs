// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the window exercises (README.md) on the page's WebAssembly module
// under node, loaded as the page loads it (web/src/core.js): each exercise
// after a fresh tp_open, every step one call of the exports the page makes
// for it, the screen kept by folding the JSON replies into what the page's
// controls then show, and every expectation checked against that screen.
//
//   node module_player.mjs DIRECTORY-OF-THE-MODULE FILE [EXERCISE]
import {readFile} from 'node:fs/promises';
import path from 'node:path';

import {loadCore} from '../../web/src/core.js';

const [moduleDir, file, only] = process.argv.slice(2);
if (!moduleDir || !file) {
  console.error('usage: node module_player.mjs DIRECTORY-OF-THE-MODULE FILE [EXERCISE]');
  process.exit(2);
}

// What a malformed field shows, as the format gives it.
const MALFORMED = {colour: '#ff0000', description: 'Eingabe ungültig: die Zahl konnte nicht gelesen werden.'};

class FormatError extends Error {
  constructor(line, why) {
    super(`line ${line}: ${why}`);
  }
}

// A text in double quotes with the escapes \" \\ \n.
function unquoted(number, rest) {
  if (rest.length < 2 || !rest.startsWith('"') || !rest.endsWith('"'))
    throw new FormatError(number, 'a text stands in double quotes');
  let text = '';
  for (let at = 1; at < rest.length - 1; ++at) {
    const c = rest[at];
    if (c === '"')
      throw new FormatError(number, 'a double quote in a text is written \\"');
    if (c !== '\\') {
      text += c;
      continue;
    }
    if (at + 2 >= rest.length)
      throw new FormatError(number, 'a backslash ends the text');
    const escaped = rest[++at];
    if (escaped === 'n')
      text += '\n';
    else if (escaped === '"' || escaped === '\\')
      text += escaped;
    else
      throw new FormatError(number, `no escape \\${escaped}`);
  }
  return text;
}

// Splits off the first word, up to a blank or the end.
function firstWord(rest) {
  const blank = rest.indexOf(' ');
  return blank < 0 ? [rest, ''] : [rest.slice(0, blank), rest.slice(blank + 1)];
}

const STEPS = {
  type: 'text', unit: 'text', pick: 'text', tick: 'name', untick: 'name', press: 'name', choose: 'name',
  help: 'name', answer: 'name', escape: 'alone',
};

function expectation(number, rest) {
  const [subject, after] = firstWord(rest);
  const line = {number, expect: true, name: subject, source: `= ${rest}`};
  if (subject === 'dialog') {
    const [name, text] = firstWord(after);
    if (name === 'none' && text === '')
      return {...line, seen: 'noDialog'};
    return {...line, seen: 'dialog', name, text: unquoted(number, text)};
  }
  if (subject === 'window') {
    const [name, state] = firstWord(after);
    if (!name || (state !== 'open' && state !== 'closed'))
      throw new FormatError(number, '= window NAME open or = window NAME closed');
    return {...line, seen: 'window', name, open: state === 'open'};
  }
  if (subject === 'backdrop') {
    if (after !== 'shown' && after !== 'hidden')
      throw new FormatError(number, '= backdrop shown or = backdrop hidden');
    return {...line, seen: 'backdrop', open: after === 'shown'};
  }
  if (['malformed', 'wellformed', 'ticked', 'unticked'].includes(after))
    return {...line, seen: after};
  return {...line, seen: 'text', text: unquoted(number, after)};
}

function step(number, text) {
  const [word, rest] = firstWord(text);
  const kind = STEPS[word];
  if (!kind)
    throw new FormatError(number, `no step "${word}"`);
  const line = {number, expect: false, action: word, source: text};
  if (kind === 'alone') {
    if (rest !== '')
      throw new FormatError(number, `${word} stands alone`);
    return line;
  }
  const [name, after] = firstWord(rest);
  if (!name)
    throw new FormatError(number, `${word} names what it acts on`);
  if (kind === 'name' && after !== '')
    throw new FormatError(number, `${word} takes a name and nothing more`);
  return {...line, name, text: after};
}

export function parseExercises(source) {
  const exercises = [];
  const names = new Set();
  source.split('\n').forEach((text, index) => {
    const number = index + 1;
    if (text.endsWith('\r'))
      throw new FormatError(number, 'lines end in a line feed alone');
    if (text === '' || text.startsWith('#'))
      return;
    if (text.startsWith('exercise ')) {
      const name = text.slice('exercise '.length);
      if (name === '' || name.startsWith(' ') || name.endsWith(' '))
        throw new FormatError(number, "an exercise's name neither starts nor ends with a blank");
      if (names.has(name))
        throw new FormatError(number, `a second exercise named "${name}"`);
      names.add(name);
      exercises.push({name, number, lines: []});
      return;
    }
    if (exercises.length === 0)
      throw new FormatError(number, 'the first line that is no comment starts an exercise');
    exercises.at(-1).lines.push(text.startsWith('= ') ? expectation(number, text.slice(2)) : step(number, text));
  });
  return exercises;
}

const quoted = (text) => JSON.stringify(text);

// The page's names, from the table the module gives.
function tableNames(table) {
  const controls = new Map();
  for (const window of [table.mainWindow, table.infoWindow])
    for (const control of window.controls)
      controls.set(control.name, control);
  const entries = new Map();
  const walk = (items) => {
    for (const item of items) {
      entries.set(item.name, item);
      walk(item.entries);
    }
  };
  walk(table.menuBar);
  const dialogs = new Map(table.dialogs.map((dialog) => [dialog.name, dialog]));
  return {controls, entries, dialogs};
}

function play(core, names, exercise) {
  const failures = [];
  const fail = (line, why) => failures.push(`line ${line.number}: ${line.source}\n    ${why}`);

  // What the page's controls show.
  const screen = {
    texts: {}, looks: {}, ticks: {}, descriptions: {}, dialog: null,
    mainWindowOpen: true, infoWindowOpen: false, backdropShown: false,
  };
  const fold = (line, reply) => {
    if (reply.error !== undefined) {
      fail(line, `the module refused the call: ${reply.error}`);
      return;
    }
    Object.assign(screen.texts, reply.texts);
    Object.assign(screen.looks, reply.looks);
    Object.assign(screen.ticks, reply.phaseSwitches);
    Object.assign(screen.descriptions, reply.descriptions);
    if (reply.shown && reply.shown.backdrop !== undefined)
      screen.backdropShown = reply.shown.backdrop;
    if (reply.dialog)
      screen.dialog = reply.dialog;
    if (reply.openWindow === 'infoWindow')
      screen.infoWindowOpen = true;
    if (reply.closeWindow === 'infoWindow')
      screen.infoWindowOpen = false;
    if (reply.closeWindow === 'mainWindow') {
      // The program ends, and its windows with it.
      screen.mainWindowOpen = false;
      screen.infoWindowOpen = false;
    }
  };

  const opening = {number: exercise.number, source: `exercise ${exercise.name}`};
  fold(opening, core.call('tp_setSeparators', ','.codePointAt(0), '.'.codePointAt(0)));
  // The page builds its display unit boxes at the first unit of their lists;
  // the module replies every other text as the window opens.
  for (const control of names.controls.values())
    if (control.kind === 'displayBox')
      screen.texts[control.name] = control.units[0];
  fold(opening, core.call('tp_open', 0xa0a0a0));

  const take = (line) => {
    if (!screen.mainWindowOpen)
      return fail(line, 'the program has ended');
    if (screen.dialog && line.action !== 'answer' && line.action !== 'escape')
      return fail(line, `a modal box is open: ${screen.dialog.name}`);
    switch (line.action) {
    case 'type': case 'unit': case 'pick':
      // The control shows what the user typed or chose.
      screen.texts[line.name] = line.text;
      return fold(line, core.call('tp_edit', line.name, line.text));
    case 'tick': case 'untick':
      screen.ticks[line.name] = line.action === 'tick';
      return fold(line, core.call('tp_switchPhase', line.name, line.action === 'tick' ? 1 : 0));
    case 'press': {
      const button = names.controls.get(line.name);
      if (!button || button.kind !== 'button')
        return fail(line, 'no button of that name');
      if (button.command === 'closeInfoWindow' && !screen.infoWindowOpen)
        return fail(line, 'the info window is not open');
      return fold(line, core.call('tp_run', button.command));
    }
    case 'choose': {
      const entry = names.entries.get(line.name);
      if (!entry || entry.kind !== 'command')
        return fail(line, 'no menu entry of that name');
      return fold(line, core.call('tp_run', entry.command));
    }
    case 'help': {
      const control = names.controls.get(line.name);
      if (!control || !control.helpPopup)
        return fail(line, 'no control with a help popup of that name');
      return fold(line, core.call('tp_chooseHelp', control.helpPopup));
    }
    case 'answer': case 'escape': {
      if (!screen.dialog)
        return fail(line, 'no modal box is open');
      const dialog = names.dialogs.get(screen.dialog.name);
      const answer = line.action === 'escape' ? dialog.escape : line.name;
      if (!dialog.buttons.some((button) => button.answer === answer))
        return fail(line, 'the box has no such button');
      screen.dialog = null;
      return fold(line, core.call('tp_answer', dialog.name, answer));
    }
    }
    return undefined;
  };

  const check = (line) => {
    switch (line.seen) {
    case 'text': {
      const diagram = line.name === 'velocityDiagram' || line.name === 'accelerationDiagram';
      const shown = diagram ? screen.descriptions[line.name] : screen.texts[line.name];
      if (shown === undefined)
        return fail(line, 'no reply gave the control a text');
      if (shown !== line.text)
        return fail(line, `the page shows ${quoted(shown)}`);
      return undefined;
    }
    case 'malformed': case 'wellformed': {
      if (screen.texts[line.name] === undefined || !names.controls.has(line.name) ||
          names.controls.get(line.name).kind !== 'field')
        return fail(line, 'no input field of that name');
      const look = screen.looks[line.name] || {malformed: false, colour: null, description: ''};
      const malformed = look.malformed === true && look.colour === MALFORMED.colour &&
        look.description === MALFORMED.description;
      const wellformed = look.malformed === false && look.colour === null && look.description === '';
      if (line.seen === 'malformed' ? !malformed : !wellformed)
        return fail(line, `the field looks ${JSON.stringify(look)}`);
      return undefined;
    }
    case 'ticked': case 'unticked': {
      const ticked = screen.ticks[line.name];
      if (ticked === undefined)
        return fail(line, 'no phase switch of that name');
      if (ticked !== (line.seen === 'ticked'))
        return fail(line, `the switch is ${ticked ? 'ticked' : 'unticked'}`);
      return undefined;
    }
    case 'dialog': {
      if (!screen.dialog)
        return fail(line, 'no modal box is open');
      if (screen.dialog.name !== line.name)
        return fail(line, `the open box is ${screen.dialog.name}`);
      const table = names.dialogs.get(screen.dialog.name);
      const text = table.text !== '' ? table.text : screen.dialog.text;
      if (text !== line.text)
        return fail(line, `the box shows ${quoted(text)}`);
      return undefined;
    }
    case 'noDialog':
      if (screen.dialog)
        return fail(line, `the box ${screen.dialog.name} is open`);
      return undefined;
    case 'window': {
      const open = {mainWindow: screen.mainWindowOpen, infoWindow: screen.infoWindowOpen}[line.name];
      if (open === undefined)
        return fail(line, 'no window of that name');
      if (open !== line.open)
        return fail(line, `the window is ${open ? 'open' : 'closed'}`);
      return undefined;
    }
    case 'backdrop':
      if (screen.backdropShown !== line.open)
        return fail(line, `the backdrop is ${screen.backdropShown ? 'shown' : 'hidden'}`);
      return undefined;
    }
    return fail(line, 'no such expectation');
  };

  for (const line of exercise.lines)
    (line.expect ? check : take)(line);
  return failures;
}

let exercises;
try {
  exercises = parseExercises(await readFile(file, 'utf8'));
} catch (error) {
  console.error(`${file}: ${error.message}`);
  process.exit(2);
}
const chosen = exercises.filter((exercise) => only === undefined || exercise.name === only);
if (chosen.length === 0) {
  console.error(`no exercise named ${only}`);
  process.exit(2);
}

const core = await loadCore(await readFile(path.join(moduleDir, 'tachoplan-core.wasm')));
const names = tableNames(core.call('tp_layout'));
let failed = 0;
for (const exercise of chosen) {
  const failures = play(core, names, exercise);
  if (failures.length === 0)
    continue;
  ++failed;
  console.log(`${file}:${exercise.number}: exercise ${exercise.name} FAILED`);
  for (const failure of failures)
    console.log(failure);
}
process.exit(failed === 0 ? 0 : 1);
