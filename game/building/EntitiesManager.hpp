#pragma once

#include <vector>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/items/SlotModel_t.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane {

// Drops item cells on the ground. Until the dropped-item pickable exists, a drop is only kept in
// `droppedItems` with where it landed.
class EntitiesManager : public Kestrix::Utils::SimpleSingleton<EntitiesManager> {
public:
    struct Drop {
        UI::Slots::SlotModel_t record;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    std::vector<Drop> droppedItems;

    // In front of the local player's view.
    void DropItemGround(const UI::Slots::SlotModel_t& record);
    void DropItemGround(const UI::Slots::SlotModel_t& record, const engine::Vector3& position,
                        const engine::Quaternion& rotation);
};

}  // namespace Torvane
