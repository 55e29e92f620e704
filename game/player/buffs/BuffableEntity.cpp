/*
 * Indexes the entity's listed buffs by type once, then passes doses, removals and frame ticks to
 * them. The buffs keep their own active flag and timers, so the table itself does not change after
 * Awake.
 */
#include "game/player/buffs/BuffableEntity.hpp"

#include <stdexcept>

#include "engine/core/App.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"

void BuffableEntity::Awake() {
    for (const auto& buff : buffList) {
        if (!buff) continue;
        // emplace refuses a key that is already present, so a second buff of one type is reported
        // instead of being silently ignored.
        if (!_buffsDict.emplace(buff->type, buff).second)
            throw std::logic_error("BuffableEntity: the buff type " + engine::EnumName(buff->type) +
                                   " is listed twice");
    }
}

void BuffableEntity::Update() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (!manager || !(manager->InGame() || LobbyController::IsPvPRoom())) return;
    const float deltaTime = engine::App::Current().time().deltaTime();
    // Inactive buffs are ticked too; each must check its own flag.
    for (const auto& [type, buff] : _buffsDict)
        if (buff) buff->OnUpdate(deltaTime);
}

void BuffableEntity::AddBuff(BuffType type) {
    // A type that is not in the table is ignored.
    const auto it = _buffsDict.find(type);
    if (it != _buffsDict.end() && it->second) it->second->OnAdded();
}

void BuffableEntity::RemoveBuff(BuffType type) {
    const auto it = _buffsDict.find(type);
    if (it != _buffsDict.end() && it->second) it->second->OnEnd();
}

void BuffableEntity::RemoveBuffAll() {
    for (const auto& [type, buff] : _buffsDict)
        if (buff) buff->OnEnd();
}
