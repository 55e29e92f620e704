#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/player/buffs/BaseBuff.hpp"

// The buffs of one entity by type, ticked every frame while play runs (or in a PvP room).
class BuffableEntity : public engine::Behaviour {
public:
    std::vector<engine::Ref<BaseBuff>> buffList;  // set on the template; one buff per type

    void AddBuff(BuffType type);
    void RemoveBuff(BuffType type);
    void RemoveBuffAll();

protected:
    // Builds the table; a type listed twice is a configuration error and throws.
    void Awake() override;
    void Update() override;

private:
    std::map<BuffType, engine::Ref<BaseBuff>> _buffsDict;
};
