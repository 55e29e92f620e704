/*
 * Sets the navigation links of selectable controls, either as a loop through ui_Utils or as one
 * shared setting.
 */
#include "game/utils/ui/ui_Navigation.hpp"

#include <stdexcept>

#include "engine/ui/LayoutGroup.hpp"
#include "game/utils/ui/ui_Utils.hpp"

void ui_NavigationLoop::BuildNavigation() {
    switch (type) {
        case Type::Vertical:
            ui_Utils::MakeNavigationVerticalLoop(selectables);
            return;
        case Type::Horizontal:
            ui_Utils::MakeNavigationHorizontalLoop(selectables);
            return;
    }
    // An enum with a fixed underlying type can hold other numbers, so the switch may match
    // nothing.
    throw std::out_of_range("ui_NavigationLoop: unknown loop type");
}

void ui_NavigationLoop::Reset() {
    if (gameObject().GetComponent<engine::ui::VerticalLayoutGroup>()) type = Type::Vertical;
}

void ui_NavigationLoop::CollectSelectables() {
    // `true` takes in inactive children too, so controls shown later are in the list.
    selectables = gameObject().GetComponentsInChildren<engine::ui::Selectable>(true);
}

void ui_SetNavigation::OnEnable() {
    for (engine::ui::Selectable* selectable : gameObject().GetComponentsInChildren<engine::ui::Selectable>())
        selectable->SetNavigation(navigation);
}
