#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/island/IslandResourceCollectedUI.hpp"

namespace engine {
class Transform;
}

// The HUD list of the island's headline resources.
class IslandResourceShortWindow : public WindowPopup {
public:
    engine::Ref<engine::Transform> _container;
    std::string _collectedResourceTemplate;
    std::vector<engine::Ref<IslandResourceCollectedUI>> _views;

    // One row per entry whose item is in `includeItems`, in the entries' order.
    void Init(const Torvane::Island::CollectableItems& items,
              const std::vector<Torvane::ItemType>& includeItems);
    void UpdateView();
};
