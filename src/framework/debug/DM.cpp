/*
 * Adapts typed game callbacks to the engine's debug rows. Registration picks a Wrap overload by
 * the callable's signature, which fixes the row's input kind and a press handler; Register moves
 * these into a row and hands it to the engine's menu. The rows live in that menu, not in this
 * component, whose only state is the static handle Instance uses.
 */
#include "framework/debug/DM.h"

#include <charconv>
#include <string>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/debug/DebugMenu.h"
#include "platform/system/Log.h"

namespace General {

Veltra::Handle<DM> DM::instance_;

namespace {

Veltra::DebugMenu& Menu() { return Veltra::Engine::Current().GetDebugMenu(); }

// The whole text must be the number: a partial read counts as none.
template <typename Number>
Number ParseWhole(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // For an int, "3.5" stops at the point with value 3 and no error, but last is not end, so the
    // result is 0. Empty text and numbers out of the type's range are errors and give 0 too, as do
    // a leading space or plus sign, which from_chars does not accept.
    return error == std::errc() && last == end ? value : Number{};
}

}  // namespace

// The latest one to wake replaces any earlier one.
void DM::Awake() { instance_ = this; }

DM* DM::Instance() {
    // The world is searched only when the handle gives nothing. A failed search stores nullptr, so
    // the next call searches and warns again.
    if (DM* known = instance_.Get()) return known;
    DM* found = Veltra::Engine::Current().GetWorld().FindObjectOfType<DM>();
    if (found == nullptr) Veltra::Log::Warning(NotFound);
    instance_ = found;
    return found;
}

bool DM::AvailableDebugMenu() { return Menu().Available(); }

int DM::ParseInt(const std::string& text) { return ParseWhole<int>(text); }
float DM::ParseFloat(const std::string& text) { return ParseWhole<float>(text); }

DM::Wrapped DM::Wrap(std::function<void()> action) {
    return {DMItem::Kind::Button, [action](const DMItem&) { action(); }};
}
DM::Wrapped DM::Wrap(std::function<void(int)> action) {
    // The text is parsed at each press, not at registration, so the callback gets what the field
    // holds then.
    return {DMItem::Kind::Field, [action](const DMItem& row) { action(ParseInt(row.field)); }};
}
DM::Wrapped DM::Wrap(std::function<void(float)> action) {
    return {DMItem::Kind::Field, [action](const DMItem& row) { action(ParseFloat(row.field)); }};
}
DM::Wrapped DM::Wrap(std::function<void(std::string)> action) {
    return {DMItem::Kind::Field, [action](const DMItem& row) { action(row.field); }};
}
DM::Wrapped DM::Wrap(std::function<void(bool)> action) {
    return {DMItem::Kind::Toggle, [action](const DMItem& row) { action(row.toggle); }};
}
DM::Wrapped DM::Wrap(std::function<void(Veltra::Vector3)> action) {
    return {DMItem::Kind::Vector, [action](const DMItem& row) {
                action({ParseFloat(row.vector[0]), ParseFloat(row.vector[1]), ParseFloat(row.vector[2])});
            }};
}

int DM::Register(std::string label, Wrapped action, std::string buttonLabel, Veltra::Color color, std::string group) {
    DMItem row;
    row.group = std::move(group);
    row.label = std::move(label);
    row.buttonLabel = std::move(buttonLabel);
    row.color = color;
    row.kind = action.kind;
    row.press = std::move(action.press);
    // The id returned here is the one GetDMItem and Clear take.
    return Menu().Add(std::move(row));
}

DMItem* DM::GetDMItem(int id) {
    // Unlike Clear, this asks the menu without checking Available first, so a failed lookup is
    // logged while the menu is off too.
    DMItem* row = Menu().Find(id);
    if (row == nullptr) Veltra::Log::Info("Item not found in DM id:" + std::to_string(id));
    return row;
}

void DM::Clear(int id) {
    if (Menu().Available()) Menu().Remove(id);
}

void DM::ClearAll() {
    if (Menu().Available()) Menu().Clear();
}

void DM::Enter() { Menu().SetOpen(true); }
void DM::Exit() { Menu().SetOpen(false); }

}  // namespace General
