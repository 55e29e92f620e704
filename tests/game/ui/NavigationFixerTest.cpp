/*
 * Wires the up and down links of a column of four buttons, one of them inactive, and compares the
 * result as short strings. The fixer writes into the navigation of the controls in its Selectables
 * list, and Links() reads it back from that same list, so a fill call has to come before each
 * comparison. Each string holds the upper neighbour, the control itself and the lower neighbour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "game/ui/NavigationVerticalFixer.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::UI::NavigationVerticalFixer;

// A column of four buttons A to D, the second hidden.
class NavigationFixerTest : public UiTestWorld {
protected:
    NavigationFixerTest() {
        for (const char* name : {"A", "B", "C", "D"})
            fixer.Selectables.emplace_back(
                engine::ui::CreateUiObject(name).AddComponent<engine::ui::Button>());
        fixer.Selectables[1]->gameObject().SetActive(false);
    }
    // Each shown control's up and down neighbours, by name ("-" for none).
    std::vector<std::string> Links() {
        std::vector<std::string> links;
        const auto name = [](const engine::Ref<engine::ui::Selectable>& control) {
            return control ? control->gameObject().name() : std::string("-");
        };
        for (const auto& control : fixer.Selectables)
            if (control && control->gameObject().activeInHierarchy())
                links.push_back(name(control->navigation().selectOnUp) + control->gameObject().name() +
                                name(control->navigation().selectOnDown));
        return links;
    }

    NavigationVerticalFixer& fixer =
        engine::SceneObject::Create("Column").AddComponent<NavigationVerticalFixer>();
};

TEST_F(NavigationFixerTest, HiddenControlsAreSkippedAndCyclingClosesTheColumn) {
    fixer.FillNavigationVertical();
    // B is inactive, so A's down link and C's up link jump over it; "-AC" means nothing above A
    // and C below it.
    EXPECT_EQ(Links(), (std::vector<std::string>{"-AC", "ACD", "CD-"}));
    fixer.FillNavigationVerticalWithCycle();
    EXPECT_EQ(Links(), (std::vector<std::string>{"DAC", "ACD", "CDA"}));
    EXPECT_EQ(fixer.Selectables[0]->navigation().mode, engine::ui::NavigationMode::Explicit);

    // With C and D hidden too, the refill has to replace the links to D and C that A still holds
    // from the previous call.
    for (size_t i : {size_t{2}, size_t{3}}) fixer.Selectables[i]->gameObject().SetActive(false);
    fixer.FillNavigationVerticalWithCycle();
    EXPECT_EQ(Links(), std::vector<std::string>{"AAA"}) << "a single control is its own neighbour";
}

}  // namespace
}  // namespace ui_test
