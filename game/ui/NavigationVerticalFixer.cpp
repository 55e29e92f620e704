/*
 * Rebuilds the explicit up and down links of a column of controls from its list and their current
 * visibility. Every route ends in Fill: enabling goes through FixNavigation, added controls
 * through a delayed routine. A control shown or hidden later needs another call to be linked or
 * skipped.
 */
#include "game/ui/NavigationVerticalFixer.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"

namespace Torvane::UI {
namespace {

constexpr float kRelinkDelay = 0.1f;

}  // namespace

void NavigationVerticalFixer::FixNavigation() {
    Fill(cycleNavigation);
}

void NavigationVerticalFixer::AddSelectablesToEnd(const std::vector<engine::ui::Selectable*>& controls) {
    for (engine::ui::Selectable* control : controls) Selectables.emplace_back(control);
    StartRoutine(RelinkWithCycleLater());
}

engine::Routine NavigationVerticalFixer::RelinkWithCycleLater() {
    // Visibility is read only after the wait, so controls activated meanwhile are linked too.
    co_await engine::WaitForSeconds(kRelinkDelay);
    FillNavigationVerticalWithCycle();
}

void NavigationVerticalFixer::Fill(bool cycle) {
    // Empty references leave the list for good, while hidden controls stay in it for a later call.
    std::erase_if(Selectables, [](const auto& control) { return !control; });
    std::vector<engine::ui::Selectable*> shown;
    for (const auto& control : Selectables)
        if (control->gameObject().activeInHierarchy()) shown.push_back(control.get());
    const size_t n = shown.size();
    const auto ref = [](engine::ui::Selectable* control) {
        return engine::Ref<engine::ui::Selectable>(control);
    };
    for (size_t i = 0; i < n; ++i) {
        engine::ui::Navigation navigation = shown[i]->navigation();
        navigation.mode = engine::ui::NavigationMode::Explicit;
        navigation.selectOnLeft = {};
        navigation.selectOnRight = {};
        if (cycle) {
            // With three shown, index 0 goes up to 2 and index 2 goes down to (2 + 1) % 3 = 0; a
            // single control links to itself.
            navigation.selectOnUp = ref(shown[i == 0 ? n - 1 : i - 1]);
            navigation.selectOnDown = ref(shown[(i + 1) % n]);
        } else {
            navigation.selectOnUp = i == 0 ? engine::Ref<engine::ui::Selectable>() : ref(shown[i - 1]);
            navigation.selectOnDown = i + 1 == n ? engine::Ref<engine::ui::Selectable>() : ref(shown[i + 1]);
        }
        shown[i]->SetNavigation(navigation);
    }
}

}  // namespace Torvane::UI
