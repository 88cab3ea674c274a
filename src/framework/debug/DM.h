#pragma once
// The debug menu as the game sees it: rows of a label and a button that calls back into
// the game, with an input by the callback's kind:
//
//   void()            a button
//   void(int)         a field, read as a whole number (0 when it is not one: "12a" gives 0)
//   void(float)       a field, read as a decimal number (0 when it is not one)
//   void(std::string) a field, as typed
//   void(bool)        a toggle
//   void(Vector3)     three fields X, Y, Z, each read as a decimal number (0 when not one)
//
// The menu is off unless switched on (--debug-menu, or the setting debug.menu = 1): while
// off every registration gives 0 and creates nothing, and Clear and ClearAll do nothing.
// Rows are drawn by the windowed runner's panel, grouped by the `group` they give.
//
// A component of the first scene; Instance finds it in the loaded scenes.

#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/debug/DebugRow.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace General {

using DMItem = Veltra::DebugRow;

class DM final : public Veltra::Component {
public:
    static constexpr const char* NotFound = "DM not found.";

    // The menu of the loaded scenes; nullptr with the warning "DM not found." when none.
    static DM* Instance();
    static bool AvailableDebugMenu();

    void Awake() override;

    template <typename Action>
    int RegisterDebugMenu(std::string label, Action action, std::string buttonLabel = {},
                          Veltra::Color color = {0.0f, 0.0f, 0.0f, 0.0f}, std::string group = {}) {
        return Register(std::move(label), Wrap(std::function(std::move(action))), std::move(buttonLabel), color,
                        std::move(group));
    }

    // The row, or nullptr with the line "Item not found in DM id:{id}".
    DMItem* GetDMItem(int id);
    void Clear(int id);
    void ClearAll();

    // Opens and closes the menu (F1 and the four-finger hold do the same).
    void Enter();
    void Exit();

    // What a field's text gives a number row.
    static int ParseInt(const std::string& text);
    static float ParseFloat(const std::string& text);

private:
    struct Wrapped {
        DMItem::Kind kind;
        std::function<void(const DMItem&)> press;
    };
    static Wrapped Wrap(std::function<void()> action);
    static Wrapped Wrap(std::function<void(int)> action);
    static Wrapped Wrap(std::function<void(float)> action);
    static Wrapped Wrap(std::function<void(std::string)> action);
    static Wrapped Wrap(std::function<void(bool)> action);
    static Wrapped Wrap(std::function<void(Veltra::Vector3)> action);

    int Register(std::string label, Wrapped action, std::string buttonLabel, Veltra::Color color, std::string group);

    static Veltra::Handle<DM> instance_;
};

}  // namespace General
