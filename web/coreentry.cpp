// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's way into the core. The page reports each edit by the
// control's name and asks for the commands by theirs; the session of
// commands/session.h holds the window and decides what follows, and this
// file only writes the session's WindowUpdate as a JSON reply by the same
// names. The bitmaps stay in the module's memory; the reply says where.

#include "coreentry.h"

#include "json.h"
#include "layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The names the replies use, made once.
struct ReplyNames {
    // Each array is filled by the same index that the matching array of a WindowUpdate uses,
    // because writeGiven() pairs names[i] with values[i] and checks nothing else.
    ReplyNames()
    {
        for (int field = 0; field < motion::kInputFieldCount; ++field) {
            fields[field] = layout::inputFieldName(field);
            unitBoxes[field] = layout::inputUnitBoxName(field);
        }
        // Phases are indexed by their own number, from kFirstPhase up to and including kLastPhase,
        // not from 0.
        for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
            phaseSwitches[phase] = layout::phaseSwitchName(phase);
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
            values[cell] = layout::valueLabelName(cell);
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
            displayBoxes[cell] = layout::displayBoxName(cell);
    }

    std::array<std::string, motion::kInputFieldCount> fields;
    std::array<std::string, motion::kInputFieldCount> unitBoxes;
    motion::PointArray<std::string> phaseSwitches;
    std::array<std::string, motion::kValueLabelCount> values;
    std::array<std::string, motion::kValueLabelCount> displayBoxes;
    // The order must follow the numeric values of commands::Bitmap: reply() uses one index both
    // for the name here and, cast to Bitmap, for the canvas.
    const std::array<const char *, commands::kBitmapCount> bitmaps = {
        layout::name::kVelocityDiagram, layout::name::kAccelerationDiagram, layout::name::kBackdrop};
};

// What the module keeps between calls: the session, which holds the whole
// window, and the last reply.
struct ModuleState {
    commands::Session session;
    // Owns the text behind the pointer that the exports return. The next call overwrites it, so
    // the caller has to read or copy it before then.
    std::string reply;
    // Where a native build keeps its pixels in another order, their bytes
    // R, G, B, 255.
    std::array<std::vector<std::uint32_t>, commands::kBitmapCount> rgba;
};

// Built on the first call and shared by all exports, so nothing depends on the order in which
// static objects of different files are initialised.
ModuleState &module()
{
    static ModuleState current;
    return current;
}

const ReplyNames &names()
{
    static const ReplyNames made;
    return made;
}

const char *replied() { return module().reply.c_str(); }

// The old text has to be replaced even when there is nothing to tell, or the caller would read the
// previous call's changes again.
const char *nothingChanged()
{
    module().reply = "{}";
    return replied();
}

// `why` must not point into the reply itself, which is cleared before `why` is written.
const char *failed(std::string_view why)
{
    std::string &reply = module().reply;
    reply.clear();
    json::Writer(reply).open('{').key("error").value(why).close('}');
    return replied();
}

// A null pointer becomes an empty view, since a string_view must not be built from null. The view
// borrows the caller's bytes up to the first zero byte, so they have to stay in place until the
// call returns.
std::string_view textOf(const char *text) { return text ? std::string_view(text) : std::string_view(); }

const std::uint8_t *rgbaBytes(ModuleState &e, commands::Bitmap which)
{
    const diagrams::Canvas &canvas = e.session.canvas(which);
    // The browser build stores the bytes R, G, B, 255 already.
    if constexpr (diagrams::kRgbaBytes)
        return reinterpret_cast<const std::uint8_t *>(canvas.bits());
    // One buffer for each bitmap, because a single reply can carry the addresses of several; a
    // shared buffer would leave them all showing the last one converted.
    std::vector<std::uint32_t> &rgba = e.rgba[static_cast<int>(which)];
    // Resizing may move the buffer, so the data pointer is taken afterwards, and an address from
    // an earlier reply may no longer hold.
    rgba.resize(canvas.pixels().size());
    std::uint32_t *out = rgba.data();
    for (const std::uint32_t word : canvas.pixels()) {
        const diagrams::Colour colour = diagrams::colourOf(word);
        // The casts keep the low eight bits: 0x336699 gives 0x33, then 0x3366 cut to 0x66, then
        // 0x99, and 255 for opaque.
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                                       static_cast<std::uint8_t>(colour), 0xFF};
        // Copying bytes fixes their order in memory whatever the machine's byte order; `out` steps
        // by one word, which is four bytes.
        std::memcpy(out++, bytes, sizeof bytes);
    }
    return reinterpret_cast<const std::uint8_t *>(rgba.data());
}

// Writes `"name":{` before the first member that `write` writes, and the
// closing brace after the last; nothing when it writes none.
class LazyObject {
public:
    LazyObject(json::Writer &json, std::string_view name) : m_json(json), m_name(name) {}
    // The closing brace is written when the scope ends, so reply() gives each of these objects a
    // block of its own. Without it, the next top-level key would land inside the still open
    // object.
    ~LazyObject()
    {
        if (m_open)
            m_json.close('}');
    }
    // A copy would write the closing brace a second time.
    LazyObject(const LazyObject &) = delete;
    LazyObject &operator=(const LazyObject &) = delete;

    // Hands back the shared writer right after a key, so the caller must write exactly one value
    // next.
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
    // The test is for presence, not content: a phase switch given as off is still written, as
    // false. `names` needs at least as many entries as `values`.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i])
            object.key(names[i]).value(*values[i]);
    }
}

// The reply to one call: what changes on the screen, by the controls' names.
const char *reply(const commands::WindowUpdate &update)
{
    // An error replaces the whole reply; whatever else the update holds is not sent.
    if (!update.error.empty())
        return failed(update.error);
    ModuleState &e = module();
    const ReplyNames &name = names();
    e.reply.clear();
    json::Writer json(e.reply);
    json.open('{');
    {
        // Five sources share this one object, so its block spans them all; an object for each
        // would repeat the key "texts".
        LazyObject texts(json, "texts");
        writeGiven(texts, name.fields, update.fieldTexts);
        writeGiven(texts, name.unitBoxes, update.unitTexts);
        writeGiven(texts, name.values, update.valueTexts);
        writeGiven(texts, name.displayBoxes, update.displayUnitTexts);
        if (update.messageText)
            texts.key(layout::name::kMessageBox).value(*update.messageText);
    }
    if (update.announcement)
        json.key("announce").open('{').key(layout::name::kMessageBox).value(*update.announcement).close('}');
    {
        LazyObject switches(json, "phaseSwitches");
        writeGiven(switches, name.phaseSwitches, update.phaseSwitches);
    }
    {
        LazyObject looks(json, "looks");
        for (int field = 0; field < motion::kInputFieldCount; ++field) {
            if (!update.looks[field])
                continue;
            const commands::FieldLook &look = *update.looks[field];
            // `looks` and `json` are the same writer, so the chain goes on through `json` below. A
            // look without a colour says null, which differs from a field left out because its
            // look did not change.
            looks.key(name.fields[field]).open('{').key("malformed").value(look.malformed).key("colour");
            if (look.colour)
                json.value(layout::colourName(*look.colour));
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
            // In WebAssembly a pointer is an offset into the module's memory, so the page can find
            // the pixels by this number.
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
    // Here and in the two texts below, empty means that there is nothing to report; the optional
    // members above can also carry an empty or false value.
    if (!update.openWindow.empty())
        json.key("openWindow").value(update.openWindow);
    if (!update.closeWindow.empty())
        json.key("closeWindow").value(update.closeWindow);
    if (!update.focus.empty())
        json.key("focus").value(update.focus);
    json.close('}');
    return replied();
}

} // namespace

extern "C" {

TACHOPLAN_EXPORT const char *tp_setSeparators(int decimal, int group)
{
    // Checked before the casts, which would turn a negative number into a huge code point. For
    // example, 44 and 46 set a decimal comma and a grouping point, and a group of 0 passes.
    if (decimal <= 0 || group < 0)
        return failed("a decimal separator is a character, a group separator a character or 0");
    module().session.setSeparators({static_cast<char32_t>(decimal), static_cast<char32_t>(group)});
    return nothingChanged();
}

TACHOPLAN_EXPORT const char *tp_open(int lineColour)
{
    return reply(module().session.open(static_cast<diagrams::Colour>(lineColour)));
}

TACHOPLAN_EXPORT const char *tp_edit(const char *control, const char *text)
{
    return reply(module().session.edit(textOf(control), textOf(text)));
}

TACHOPLAN_EXPORT const char *tp_switchPhase(const char *control, int on)
{
    return reply(module().session.switchPhase(textOf(control), on != 0));
}

TACHOPLAN_EXPORT const char *tp_run(const char *command)
{
    const std::optional<layout::Command> named = layout::commandNamed(textOf(command));
    // An unknown name and the name of the None command are both refused here, before the session
    // is touched.
    if (!named || *named == layout::Command::None)
        return failed("no command of that name");
    return reply(module().session.run(*named));
}

TACHOPLAN_EXPORT const char *tp_chooseHelp(const char *popup)
{
    // The popup's name is not looked up here as a command's is; a refusal by the session comes
    // back through the update's error.
    return reply(module().session.chooseHelp(textOf(popup)));
}

TACHOPLAN_EXPORT const char *tp_answer(const char *dialog, const char *answerName)
{
    const std::optional<layout::Answer> named = layout::answerNamed(textOf(answerName));
    if (!named)
        return failed("no answer of that name");
    return reply(module().session.answer(textOf(dialog), *named));
}

TACHOPLAN_EXPORT int tp_replyLength()
{
    // 0 until a first call has written a reply.
    return static_cast<int>(module().reply.size());
}

TACHOPLAN_EXPORT const char *tp_layout()
{
    // Uses the same string as the other replies, so it ends the previous one, but leaves the
    // session as it is.
    module().reply = layout::toJson();
    return replied();
}

} // extern "C"

namespace coreentry {

// A reference to the live session, not a snapshot: later calls of the exports show through it.
const commands::Session &session() { return module().session; }

} // namespace coreentry
