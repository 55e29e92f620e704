#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/world/generation/IslandResourceCollector.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One journal row: the item's icon and "collected/total".
class IslandResourceCollectedUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _statusText;

    // Binds the row to the item's counter and draws it.
    void Init(Torvane::ItemType itemType,
              std::shared_ptr<Torvane::Island::CollectableIslandResource> collectable);
    void UpdateView();
    Torvane::ItemType itemType() const { return _itemType; }

private:
    std::shared_ptr<Torvane::Island::CollectableIslandResource> _collectable;
    Torvane::ItemType _itemType = Torvane::ItemType::None;
};
