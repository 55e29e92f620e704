#pragma once

#include "engine/core/Object.hpp"
#include "game/player/buffs/BaseBuff.hpp"
#include "game/player/buffs/PoisonBuffConfig.hpp"

class AbstractDamagable;
class PoisonBuffView;

struct PoisonBuffSaveData : BaseBuffSaveData {
    float duration = 0.0f;
    float tick = 0.0f;
    float damage = 0.0f;
};

// Poison: a flat hurt every `tickTime` seconds until its time runs out; a dose while poisoned adds
// its duration to the time left.
class PoisonBuff : public BaseBuff {
public:
    PoisonBuff() { type = BuffType::Poison; }

    engine::Ref<PoisonBuffConfig> config;     // outside PvP rooms
    engine::Ref<PoisonBuffConfig> pvpConfig;  // in a PvP room
    engine::Ref<AbstractDamagable> damagable;
    engine::Ref<PoisonBuffView> view;
    float duration = 0.0f;  // seconds left
    float tick = 0.0f;      // seconds to the next tick
    float damage = 0.0f;
    engine::Ref<PoisonBuffConfig> currentConfig;  // chosen at the last dose

    void OnAdded() override;
    void OnUpdate(float deltaTime) override;
    void OnEnd() override;
    std::unique_ptr<BaseBuffSaveData> GetSaveData() const override;
    // A restored poison takes its configuration by the room, as a dose does.
    void SetSaveData(const BaseBuffSaveData& data) override;

private:
    void ChooseConfig();
    void ShowView(bool hasPoison);
};
