#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Selectable.hpp"

namespace Torvane::UI {

// Links a column of controls for up and down navigation, skipping hidden ones; with
// `cycleNavigation` the last leads back to the first.
class NavigationVerticalFixer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::Selectable>> Selectables;  // top to bottom
    bool cycleNavigation = false;

    void FixNavigation();
    void FillNavigationVertical() { Fill(false); }
    void FillNavigationVerticalWithCycle() { Fill(true); }
    // Appends the controls and links the column again, with cycling, 0.1 seconds later.
    void AddSelectablesToEnd(const std::vector<engine::ui::Selectable*>& controls);

protected:
    void OnEnable() override { FixNavigation(); }

private:
    void Fill(bool cycle);
    engine::Routine RelinkWithCycleLater();
};

}  // namespace Torvane::UI
