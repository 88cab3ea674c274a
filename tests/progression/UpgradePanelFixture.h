#pragma once
// The upgrade panel made from its template over the ProgressionFixture's records, with the
// ways a test looks at a card and presses it, and shows the main menu again (a new panel
// over the same controller, as every showing of the menu makes).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionFixture.h"
#include "progression/UpgradeFigureRow.h"
#include "progression/UpgradeTemplates.h"
#include "progression/UpgradeViewController.h"

namespace Ferrox::Testing {

class UpgradePanelTest : public ProgressionFixture {
protected:
    UpgradePanelTest() { UpgradeTemplates::Register(GetEngine().GetTemplates()); }

    UpgradeViewController& Panel() {
        controller->Setup();
        return ShowAgain();
    }
    // The main menu shown once more: the old panel goes, a new one is made.
    UpgradeViewController& ShowAgain() {
        if (panel) {
            Veltra::Object::Destroy(panel->GetSceneObject());
            Step();
        }
        Veltra::SceneObject* root = GetEngine().GetTemplates().Instantiate(UpgradeTemplates::UpgradePanel);
        panel = root->GetComponent<UpgradeViewController>();
        panel->Setup();
        return *panel;
    }
    UpgradeButton& Button(std::size_t index) const { return *panel->Buttons().at(index).first.Get(); }
    bool Clickable(std::size_t index) const { return Button(index).button->Clickable(); }
    // What a finger lifted over a clickable button raises.
    void Click(std::size_t index) {
        ASSERT_TRUE(Clickable(index)) << "button " << index;
        Button(index).button->Click().Notify();
    }
    // A figure row as the player reads it: "150 > 165 rounds", "220 rounds", or "" when hidden.
    std::string Figure(std::size_t button, std::size_t row) const {
        const UpgradeFigureRow& figure = *Button(button).figureRows.at(row).Get();
        if (!figure.GetSceneObject().ActiveSelf()) return "";
        std::string line = figure.fromText->GetText();
        if (figure.arrow->GetSceneObject().ActiveSelf()) line += " > " + figure.toText->GetText();
        return line;
    }
    std::vector<MechaType> OfferMechas() const {
        std::vector<MechaType> mechas;
        for (const auto& [button, offer] : panel->Buttons()) mechas.push_back(offer->mechaType);
        return mechas;
    }
    std::string LevelLine(std::size_t button) const {
        const Veltra::Text& level = *Button(button).levelText.Get();
        return level.GetSceneObject().ActiveSelf() ? level.GetText() : "";
    }

    UpgradeViewController* panel = nullptr;
};

}  // namespace Ferrox::Testing
