/*
 * Runs the poison as a countdown with a second timer for the hurts inside it. A dose or a restored
 * save picks the configuration and shows the tint; updates then spend the time until OnEnd clears
 * both timers and the tint.
 */
#include "game/player/buffs/PoisonBuff.hpp"

#include "game/network/LobbyController.hpp"
#include "game/player/buffs/PoisonBuffView.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

void PoisonBuff::ChooseConfig() {
    currentConfig = LobbyController::IsPvPRoom() ? pvpConfig : config;
}

void PoisonBuff::ShowView(bool hasPoison) {
    if (view) view->UpdateView(hasPoison, damagable.get());
}

void PoisonBuff::OnAdded() {
    BaseBuff::OnAdded();
    ChooseConfig();
    if (currentConfig) {
        // Time adds up while damage is replaced: a 10 second dose with 3 seconds left gives 13.
        // The tick timer is left alone, so a new dose does not bring the next hurt forward.
        duration += currentConfig->duration;
        damage = currentConfig->damage;
    }
    ShowView(true);
}

void PoisonBuff::OnUpdate(float deltaTime) {
    if (!active) return;
    duration -= deltaTime;
    // Expiry is tested before the tick, so the update that uses up the time deals no damage.
    if (duration <= 0.0f) {
        OnEnd();
        return;
    }
    if (tick <= 0.0f) {
        if (damagable) damagable->TakeFlatDamage(damage, AbstractDamagable::DamageType::PoisonTick);
        tick = currentConfig ? currentConfig->tickTime : 0.0f;
    } else {
        tick -= deltaTime;
    }
}

void PoisonBuff::OnEnd() {
    BaseBuff::OnEnd();
    duration = 0.0f;
    // A zero timer makes the first update of the next poisoning hurt at once.
    tick = 0.0f;
    ShowView(false);
}

std::unique_ptr<BaseBuffSaveData> PoisonBuff::GetSaveData() const {
    auto data = std::make_unique<PoisonBuffSaveData>();
    data->active = active;
    data->duration = duration;
    data->tick = tick;
    data->damage = damage;
    return data;
}

void PoisonBuff::SetSaveData(const BaseBuffSaveData& data) {
    if (const auto* poison = dynamic_cast<const PoisonBuffSaveData*>(&data)) {
        damage = poison->damage;
        duration = poison->duration;
        tick = poison->tick;
    }
    active = data.active;
    if (!active) return;
    // The save holds no configuration, yet later ticks need its tickTime. OnAdded is not used here
    // because it would add a whole dose to the restored time.
    ChooseConfig();
    ShowView(true);
}
