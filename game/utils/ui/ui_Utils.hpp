#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/Selectable.hpp"

// Closed navigation loops over lists of selectable controls.
namespace ui_Utils {

namespace detail {
// Every control's navigation becomes explicit with `previous` and `next` pointing round the list.
template <class S>
void MakeLoop(const std::vector<S*>& list,
              engine::Ref<engine::ui::Selectable> engine::ui::Navigation::*previous,
              engine::Ref<engine::ui::Selectable> engine::ui::Navigation::*next) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        engine::ui::Navigation navigation = list[i]->navigation();
        navigation.mode = engine::ui::NavigationMode::Explicit;
        navigation.*previous = engine::Ref<engine::ui::Selectable>(list[i == 0 ? n - 1 : i - 1]);
        navigation.*next = engine::Ref<engine::ui::Selectable>(list[(i + 1) % n]);
        list[i]->SetNavigation(navigation);
    }
}
}  // namespace detail

// Left is the previous control and right the next; up and down are kept.
template <class S>
void MakeNavigationHorizontalLoop(const std::vector<S*>& list) {
    detail::MakeLoop(list, &engine::ui::Navigation::selectOnLeft, &engine::ui::Navigation::selectOnRight);
}

// Up is the previous control and down the next; left and right are kept.
template <class S>
void MakeNavigationVerticalLoop(const std::vector<S*>& list) {
    detail::MakeLoop(list, &engine::ui::Navigation::selectOnUp, &engine::ui::Navigation::selectOnDown);
}

}  // namespace ui_Utils
