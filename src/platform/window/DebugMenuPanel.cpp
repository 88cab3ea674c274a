/*
 * Shows the debug menu as one ImGui window and writes edits straight into the menu's rows. Draw
 * opens the window, DrawRows walks the rows under their group headers, and DrawRow shows a row's
 * inputs and its button. A pressed button runs the row's callback in the middle of that walk,
 * which is why rows are looked up again by id. Draw must run between ImGui::NewFrame and
 * ImGui::Render.
 */
#include "platform/window/DebugMenuPanel.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <imgui.h>

#include "platform/debug/DebugMenu.h"
#include "platform/window/Screen.h"

namespace Veltra {

namespace {

// ImGui edits a fixed buffer; the row keeps the text.
bool EditText(const char* id, std::string& text, float width) {
    // Room for 127 characters: strncpy does not end a text it cuts, so the last zero byte must
    // stay. A longer text is shown cut, and the row's own copy is shortened only once it is
    // edited.
    std::array<char, 128> buffer{};
    std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
    ImGui::SetNextItemWidth(width);
    if (!ImGui::InputText(id, buffer.data(), buffer.size())) return false;
    text = buffer.data();
    return true;
}

// All channels at zero means no tint. Opaque black has alpha 1 and so counts as one.
bool HasColor(const Color& color) { return color.r != 0.0f || color.g != 0.0f || color.b != 0.0f || color.a != 0.0f; }

void DrawRow(DebugRow& row) {
    // Rows reuse the same widget labels, such as "##field" and "Run"; the pushed id keeps ImGui
    // from taking them for one widget.
    ImGui::PushID(row.id);
    ImGui::TextUnformatted(row.label.c_str());
    ImGui::SameLine(200.0f);
    switch (row.kind) {
        case DebugRow::Kind::Button:
            break;
        case DebugRow::Kind::Field:
            EditText("##field", row.field, 140.0f);
            ImGui::SameLine();
            break;
        case DebugRow::Kind::Vector:
            EditText("##x", row.vector[0], 60.0f);
            ImGui::SameLine();
            EditText("##y", row.vector[1], 60.0f);
            ImGui::SameLine();
            EditText("##z", row.vector[2], 60.0f);
            ImGui::SameLine();
            break;
        case DebugRow::Kind::Toggle:
            ImGui::Checkbox("##toggle", &row.toggle);
            ImGui::SameLine();
            break;
    }
    const bool tinted = HasColor(row.color);
    if (tinted) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(row.color.r, row.color.g, row.color.b, row.color.a));
    const bool pressed = ImGui::Button(row.buttonLabel.empty() ? "Run" : row.buttonLabel.c_str());
    if (tinted) ImGui::PopStyleColor();
    ImGui::PopID();
    // After the row's ImGui calls: the callback may remove rows.
    if (pressed && row.press) row.press(row);
}

void DrawRows(DebugMenu& menu) {
    // Ids of this frame's rows, so a callback that clears rows leaves nothing dangling.
    std::vector<int> ids;
    for (const auto& [id, row] : menu.Rows()) ids.push_back(id);
    std::string group;
    bool groupOpen = false;
    for (const int id : ids) {
        DebugRow* row = menu.Find(id);
        if (row == nullptr) continue;
        // A header starts whenever the group changes, so groups in the order A, A, B, A get three
        // headers. The test for the first id gives a header to a first row whose group is empty,
        // like the initial value.
        if (row->group != group || ids.front() == id) {
            group = row->group;
            groupOpen = ImGui::CollapsingHeader(group.empty() ? "Game" : group.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
        }
        if (groupOpen) DrawRow(*row);
    }
}

}  // namespace

void DebugMenuPanel::Draw(DebugMenu& menu) {
    if (!menu.Open()) return;
    ImGui::SetNextWindowPos(ImVec2(20.0f, 80.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(600.0f, 560.0f), ImGuiCond_FirstUseEver);
    // Opaque: the game's colours behind it make its small text hard to read.
    ImGui::SetNextWindowBgAlpha(0.95f);
    bool open = true;
    if (ImGui::Begin("Debug menu", &open, ImGuiWindowFlags_NoSavedSettings)) {
        bool overlay = Screen::PerformanceOverlayVisible();
        if (ImGui::Checkbox("Performance panel", &overlay)) Screen::SetPerformanceOverlayVisible(overlay);
        DrawRows(menu);
        if (ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) {
            ImGui::BeginChild("log", ImVec2(0.0f, 180.0f), true);
            for (const std::string& line : menu.LogLines()) ImGui::TextUnformatted(line.c_str());
            // Follows new lines only while the view is at the bottom, so scrolling up to read is
            // not undone.
            if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
            ImGui::EndChild();
        }
    }
    // Needed even when Begin returned false, as it does for a collapsed window.
    ImGui::End();
    if (!open) menu.SetOpen(false);
}

}  // namespace Veltra
