#pragma once

#include "engine/core/SceneObject.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace Torvane::Building {

// The piece steps every fire device shares over the piece pattern: its sounds stop with a new
// game, a trip and the piece's return to the pool, where its state is emptied too.
template <Enums::BuildItemId T, class Record, auto List>
class FireDevicePiece : public PoolingPiece<T, Record, List> {
public:
    void OnDeactivated() override {
        PoolingPiece<T, Record, List>::OnDeactivated();
        ResetDevice();
        StopSounds();
    }
    void OnTravelIsland() override {
        PoolingPiece<T, Record, List>::OnTravelIsland();
        StopSounds();
    }

protected:
    // The object the device's sounds are bound to; none while it has no model.
    virtual engine::SceneObject* SoundObject() = 0;
    virtual void ResetDevice() = 0;

    void OnEnable() override {
        PoolingPiece<T, Record, List>::OnEnable();
        GameManager::StartedNewGame().Subscribe([this] { StopSounds(); }, this);
    }
    void OnDisable() override {
        GameManager::StartedNewGame().UnsubscribeOwner(this);
        PoolingPiece<T, Record, List>::OnDisable();
    }
    // Every sound bound to the sound object stops at once.
    virtual void StopSounds() {
        AudioManager* audio = AudioManager::Instance();
        engine::SceneObject* object = SoundObject();
        if (audio && object) audio->StopAll(*object, engine::StopMode::Immediate);
    }
};

}  // namespace Torvane::Building
