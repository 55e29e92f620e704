/*
 * Joins a RunningWater to a pooled piece, so that sinks and baths share one lifecycle and differ
 * in their template arguments only. Interact starts the water, Update counts it down while the
 * game is in play, and Load sets it from the record. The game's pause event pauses or resumes the
 * sound, and deactivation or island travel cuts it.
 */
#pragma once

#include "engine/core/App.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/sanitary/RunningWater.hpp"

namespace Torvane::Building {

// A piece of type T whose use runs its water (sink, bath); its record's `timerInteract` is never
// written after the record is made, so a loaded piece has its water off.
template <Enums::BuildItemId T, class Record, auto List, bool FlowOffOnLoad>
class RunningWaterBuilding : public PoolingPiece<T, Record, List> {
    using Base = PoolingPiece<T, Record, List>;

public:
    RunningWater water;

    void Interact() { water.Start(this->gameObject()); }
    void OnDeactivated() override {
        Base::OnDeactivated();
        // This leaves timeInteract alone, so water.Running() can still be true afterwards.
        water.DisableMusic(this->gameObject());
    }
    void OnTravelIsland() override {
        Base::OnTravelIsland();
        water.DisableMusic(this->gameObject());
    }
    void Load(const SavingBuildableItem& record) override {
        Base::Load(record);
        // A record of another type fails the cast and leaves the water as it was.
        if (const auto* own = dynamic_cast<const Record*>(&record))
            water.Load(this->gameObject(), own->timerInteract, FlowOffOnLoad);
    }

protected:
    void OnEnable() override {
        Base::OnEnable();
        // Paired with the unsubscribe by owner in OnDisable; without that the event would keep a
        // handler bound to a disabled piece.
        GameManager::GamePauseChanged().Subscribe(this, &RunningWaterBuilding::OnGamePauseChanged);
    }
    void OnDisable() override {
        GameManager::GamePauseChanged().UnsubscribeOwner(this);
        Base::OnDisable();
    }
    void Update() override {
        const GameManager* game = GameManager::Instance();
        // With no GameManager, or outside play, the water's time stands still.
        if (game && game->InGame()) water.Tick(this->gameObject(), engine::CurrentTime().deltaTime());
    }

private:
    void OnGamePauseChanged(bool paused) { water.PauseSound(this->gameObject(), paused); }
};

// The last argument makes a sink loaded with no time left also clear its Flow flag; the bath's
// false leaves its animator alone.
class SinkBaseBuilding
    : public RunningWaterBuilding<Enums::BuildItemId::Sink, SBISink, &SavingDataLists::sinks, true> {};
class BathBaseBuilding
    : public RunningWaterBuilding<Enums::BuildItemId::Bath, SBIBath, &SavingDataLists::bathes, false> {};

}  // namespace Torvane::Building
