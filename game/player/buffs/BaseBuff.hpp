#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "game/player/buffs/BuffType.hpp"

struct BaseBuffSaveData {
    virtual ~BaseBuffSaveData() = default;
    bool active = false;
};

// A timed effect on a creature or a player, held by the entity's `BuffableEntity`.
class BaseBuff : public engine::Behaviour {
public:
    BuffType type = BuffType::None;
    bool active = false;

    virtual void OnAdded() { active = true; }
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnEnd() { active = false; }
    virtual std::unique_ptr<BaseBuffSaveData> GetSaveData() const {
        return std::make_unique<BaseBuffSaveData>();
    }
    virtual void SetSaveData(const BaseBuffSaveData& /*data*/) {}
};
