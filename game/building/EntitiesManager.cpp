#include "game/building/EntitiesManager.hpp"

#include "engine/core/Transform.hpp"
#include "game/player/Player.hpp"

namespace Torvane {

void EntitiesManager::DropItemGround(const UI::Slots::SlotModel_t& record) {
    const Player* player = Player::Instance();
    engine::Vector3 position{};
    if (player) {
        const engine::Transform& view = player->transform();
        position = view.position() + view.forward() * 0.5f + engine::Vector3{0.0f, 0.5f, 0.0f};
    }
    DropItemGround(record, position, engine::kIdentityRotation);
}

void EntitiesManager::DropItemGround(const UI::Slots::SlotModel_t& record, const engine::Vector3& position,
                                     const engine::Quaternion& rotation) {
    droppedItems.push_back(Drop{record, position, rotation});
}

}  // namespace Torvane
