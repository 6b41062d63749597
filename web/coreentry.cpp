// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's way into the core. The page hands over the controls'
// state by the controls' names and asks for the commands by theirs; the
// session of commands/session.h decides what follows, and this file only
// translates: names to the core's indices on the way in, the session's
// WindowUpdate to JSON by the same names on the way out. The bitmaps stay in
// the module's memory; the answer says where.

#include "coreentry.h"

#include "json.h"
#include "layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The controls of the main window by name, sorted for a binary search: the
// page names about thirty of them before every "Berechnen".
class ControlIndex {
public:
    ControlIndex()
    {
        for (const layout::Control &control : layout::mainWindow().controls)
            m_controls.emplace_back(control.name, &control);
        std::sort(m_controls.begin(), m_controls.end(),
                  [](const Entry &a, const Entry &b) { return a.first < b.first; });
    }

    const layout::Control *find(std::string_view name) const
    {
        const auto at = std::lower_bound(m_controls.begin(), m_controls.end(), name,
                                         [](const Entry &item, std::string_view wanted) { return item.first < wanted; });
        return at != m_controls.end() && at->first == name ? at->second : nullptr;
    }

private:
    using Entry = std::pair<std::string_view, const layout::Control *>;
    std::vector<Entry> m_controls;
};

// The names the answers use, made once.
struct AnswerNames {
    AnswerNames()
    {
        for (int field = 0; field < motion::kInputFieldCount; ++field) {
            fields[field] = layout::inputFieldName(field);
            unitBoxes[field] = layout::inputUnitBoxName(field);
        }
        for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
            phaseSwitches[phase] = layout::phaseSwitchName(phase);
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
            values[cell] = layout::valueLabelName(cell);
    }

    std::array<std::string, motion::kInputFieldCount> fields;
    std::array<std::string, motion::kInputFieldCount> unitBoxes;
    motion::PointArray<std::string> phaseSwitches;
    std::array<std::string, motion::kValueLabelCount> values;
    const std::array<const char *, commands::kBitmapCount> bitmaps = {
        layout::name::kVelocityDiagram, layout::name::kAccelerationDiagram, layout::name::kBackdrop};
};

struct Entry {
    commands::Session session;
    // The input table as the page last handed it over, or as the last
    // command left it.
    std::array<std::string, motion::kInputFieldCount> fields;
    std::array<std::string, motion::kInputFieldCount> units;
    motion::PhaseTicks ticks{};
    std::string answer;
    // Where a native build keeps its pixels in another order, their bytes
    // R, G, B, 255.
    std::array<std::vector<std::uint32_t>, commands::kBitmapCount> rgba;
};

Entry &entry()
{
    static Entry current;
    return current;
}

const ControlIndex &controls()
{
    static const ControlIndex index;
    return index;
}

const AnswerNames &names()
{
    static const AnswerNames made;
    return made;
}

const char *answered() { return entry().answer.c_str(); }

const char *nothingChanged()
{
    entry().answer = "{}";
    return answered();
}

const char *failed(std::string_view why)
{
    std::string &answer = entry().answer;
    answer.clear();
    json::Writer(answer).open('{').key("error").value(why).close('}');
    return answered();
}

std::string_view textOf(const char *text) { return text ? std::string_view(text) : std::string_view(); }

// A colour as CSS writes it, "#rrggbb".
std::string cssColour(layout::Rgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red & 0xff, colour.green & 0xff, colour.blue & 0xff);
    return text;
}

const std::uint8_t *rgbaBytes(Entry &e, commands::Bitmap which)
{
    const diagrams::Canvas &canvas = e.session.canvas(which);
    // The browser build stores the bytes R, G, B, 255 already.
    if constexpr (diagrams::kRgbaBytes)
        return reinterpret_cast<const std::uint8_t *>(canvas.bits());
    std::vector<std::uint32_t> &rgba = e.rgba[static_cast<int>(which)];
    rgba.resize(canvas.pixels().size());
    std::uint32_t *out = rgba.data();
    for (const std::uint32_t word : canvas.pixels()) {
        const diagrams::Colour colour = diagrams::colourOf(word);
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                                       static_cast<std::uint8_t>(colour), 0xFF};
        std::memcpy(out++, bytes, sizeof bytes);
    }
    return reinterpret_cast<const std::uint8_t *>(rgba.data());
}

// Writes `"name":{` before the first member that `write` writes, and the
// closing brace after the last; nothing when it writes none.
class LazyObject {
public:
    LazyObject(json::Writer &json, std::string_view name) : m_json(json), m_name(name) {}
    ~LazyObject()
    {
        if (m_open)
            m_json.close('}');
    }
    LazyObject(const LazyObject &) = delete;
    LazyObject &operator=(const LazyObject &) = delete;

    json::Writer &key(std::string_view name)
    {
        if (!m_open) {
            m_json.key(m_name).open('{');
            m_open = true;
        }
        return m_json.key(name);
    }

private:
    json::Writer &m_json;
    std::string_view m_name;
    bool m_open = false;
};

// `"names[i]":value` of each value that is given.
template <typename Names, typename Values>
void writeGiven(LazyObject &object, const Names &names, const Values &values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i])
            object.key(names[i]).value(*values[i]);
    }
}

// The session keeps the input table as the command left it, so the next
// command reads what the page now shows.
void keepInputTable(Entry &e, const commands::WindowUpdate &update)
{
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        if (update.fieldTexts[field])
            e.fields[field] = *update.fieldTexts[field];
        if (update.unitTexts[field])
            e.units[field] = *update.unitTexts[field];
    }
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase) {
        if (update.ticks[phase])
            e.ticks[phase] = *update.ticks[phase];
    }
}

const char *answer(const commands::WindowUpdate &update)
{
    if (!update.error.empty())
        return failed(update.error);
    Entry &e = entry();
    keepInputTable(e, update);
    const AnswerNames &name = names();
    e.answer.clear();
    json::Writer json(e.answer);
    json.open('{');
    {
        LazyObject texts(json, "texts");
        writeGiven(texts, name.fields, update.fieldTexts);
        writeGiven(texts, name.unitBoxes, update.unitTexts);
        writeGiven(texts, name.values, update.valueTexts);
        if (update.messageText)
            texts.key(layout::name::kMessageBox).value(*update.messageText);
    }
    {
        LazyObject checked(json, "checked");
        writeGiven(checked, name.phaseSwitches, update.ticks);
    }
    {
        LazyObject looks(json, "looks");
        for (int field = 0; field < motion::kInputFieldCount; ++field) {
            if (!update.looks[field])
                continue;
            const commands::FieldLook &look = *update.looks[field];
            looks.key(name.fields[field]).open('{').key("malformed").value(look.malformed).key("colour");
            if (look.colour)
                json.value(cssColour(*look.colour));
            else
                json.null();
            json.key("description").value(look.description).close('}');
        }
    }
    {
        LazyObject descriptions(json, "descriptions");
        writeGiven(descriptions, name.bitmaps, update.diagramDescriptions);
    }
    {
        LazyObject bitmaps(json, "bitmaps");
        for (int which = 0; which < commands::kBitmapCount; ++which) {
            if (!update.bitmapChanged[which])
                continue;
            const auto bitmap = static_cast<commands::Bitmap>(which);
            const diagrams::Canvas &canvas = e.session.canvas(bitmap);
            const auto at = reinterpret_cast<std::uintptr_t>(rgbaBytes(e, bitmap));
            bitmaps.key(name.bitmaps[which]).open('{');
            json.key("width").value(canvas.width()).key("height").value(canvas.height());
            json.key("at").value(static_cast<unsigned long long>(at)).close('}');
        }
    }
    if (update.backdropShown)
        json.key("shown").open('{').key(layout::name::kBackdrop).value(*update.backdropShown).close('}');
    if (update.dialog) {
        json.key("dialog").open('{').key("name").value(update.dialog->name);
        if (!update.dialog->text.empty())
            json.key("text").value(update.dialog->text);
        json.close('}');
    }
    if (!update.openWindow.empty())
        json.key("openWindow").value(update.openWindow);
    if (!update.closeWindow.empty())
        json.key("closeWindow").value(update.closeWindow);
    json.close('}');
    return answered();
}

commands::InputTable inputTable(const Entry &e)
{
    commands::InputTable table;
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        table.fields[field] = e.fields[field];
        table.units[field] = e.units[field];
    }
    table.ticks = e.ticks;
    return table;
}

} // namespace

extern "C" {

TACHOPLAN_EXPORT const char *tp_setText(const char *control, const char *text)
{
    const layout::Control *found = controls().find(textOf(control));
    if (!found || (found->kind != layout::Kind::Field && found->kind != layout::Kind::UnitBox))
        return failed("no input field or unit box of that name");
    Entry &e = entry();
    (found->kind == layout::Kind::Field ? e.fields : e.units)[found->index] = textOf(text);
    return nothingChanged();
}

TACHOPLAN_EXPORT const char *tp_setChecked(const char *control, int on)
{
    const layout::Control *found = controls().find(textOf(control));
    if (!found || found->kind != layout::Kind::PhaseSwitch)
        return failed("no phase switch of that name");
    entry().ticks[found->index] = on != 0;
    return nothingChanged();
}

TACHOPLAN_EXPORT const char *tp_setSeparators(int decimal, int group)
{
    if (decimal <= 0 || group < 0)
        return failed("a decimal separator is a character, a group separator a character or 0");
    entry().session.setSeparators({static_cast<char32_t>(decimal), static_cast<char32_t>(group)});
    return nothingChanged();
}

TACHOPLAN_EXPORT const char *tp_open(int lineColour)
{
    return answer(entry().session.open(static_cast<diagrams::Colour>(lineColour)));
}

TACHOPLAN_EXPORT const char *tp_run(const char *command)
{
    const std::optional<layout::Command> named = layout::commandNamed(textOf(command));
    if (!named)
        return failed("no command of that name");
    Entry &e = entry();
    return answer(e.session.run(*named, inputTable(e)));
}

TACHOPLAN_EXPORT const char *tp_edited(const char *control, const char *text)
{
    const layout::Control *found = controls().find(textOf(control));
    Entry &e = entry();
    if (found && found->kind == layout::Kind::UnitBox) {
        e.units[found->index] = textOf(text);
        return answer(e.session.inputUnitEdited(found->index, textOf(text)));
    }
    if (found && found->kind == layout::Kind::DisplayBox)
        return answer(e.session.displayUnitEdited(found->index, textOf(text)));
    return failed("no unit box of that name");
}

TACHOPLAN_EXPORT const char *tp_chooseHelp(const char *popup)
{
    return answer(entry().session.chooseHelp(textOf(popup)));
}

TACHOPLAN_EXPORT const char *tp_answer(const char *dialog, const char *answerName)
{
    const std::optional<layout::Answer> named = layout::answerNamed(textOf(answerName));
    if (!named)
        return failed("no answer of that name");
    return answer(entry().session.answer(textOf(dialog), *named));
}

TACHOPLAN_EXPORT int tp_answerLength()
{
    return static_cast<int>(entry().answer.size());
}

TACHOPLAN_EXPORT const char *tp_layout()
{
    entry().answer = layout::toJson();
    return answered();
}

} // extern "C"

namespace coreentry {

const commands::Session &session() { return entry().session; }

} // namespace coreentry
