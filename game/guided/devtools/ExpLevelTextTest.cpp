/*
 * Rewrites the label every frame from the two public values, so a change to either shows at the
 * next update.
 */
#include "game/guided/devtools/ExpLevelTextTest.hpp"

#include "engine/ui/Text.hpp"
#include "game/ui/hud/LevelProgressBar.hpp"

namespace _Test::ExpLevelText {

std::string ExpLevelTextTest::CurrentText() const {
    // Zero or less clears the label.
    if (secondsLeft <= 0) return {};
    return " " + Torvane::UI::LevelProgressBar::LeftBonusText(expMultiplayer, secondsLeft);
}

void ExpLevelTextTest::Update() {
    if (text) text->SetText(CurrentText());
}

}  // namespace _Test::ExpLevelText
