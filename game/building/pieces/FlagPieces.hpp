#pragma once

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"

class WaveObjectMover;

namespace Torvane::Building {

// A piece whose flag flaps with a sound from its build or load until it is pooled, removed or the
// scene is left for a trip.
template <Enums::BuildItemId T, class Record, auto List>
class FlagSoundPiece : public PoolingPiece<T, Record, List> {
    using Base = PoolingPiece<T, Record, List>;

public:
    engine::EventInstance _eventInstance;

    // The flag's sound starts on the piece's object at a fifth of full volume.
    void PlayFlagSound();

    // One flag sound per piece: what played on its object stops before the flag's starts.
    void OnBuildHammer() override {
        StopSounds();
        PlayFlagSound();
        Base::OnBuildHammer();
    }
    void Load(const SavingBuildableItem& record) override {
        PlayFlagSound();
        Base::Load(record);
    }
    void OnDeactivated() override {
        Base::OnDeactivated();
        StopSounds();
    }
    void OnTravelIsland() override {
        Base::OnTravelIsland();
        StopSounds();
    }
    void OnRemove() override {
        StopSounds();
        Base::OnRemove();
    }

protected:
    // Every sound on the piece's object stops at once.
    void StopSounds();
};

// The pirate flag, an attached piece.
class PirateFlagBaseBuilding
    : public FlagSoundPiece<Enums::BuildItemId::PirateFlag, SBIPirateFlag, &SavingDataLists::pirateFlags> {};

// The kayak players travel to islands on: a root on the water, saved with its world pose and
// whether it carried the last trip.
class KayakBaseBuilding
    : public FlagSoundPiece<Enums::BuildItemId::Kayak, SBIKayak, &SavingDataLists::kayaks> {
public:
    engine::Ref<::WaveObjectMover> WaveObjectMover;
    bool isTraveled = false;

    void Fill() override;
    void OnBuildHammer() override;
    void Load(const SavingBuildableItem& record) override;
    void PlaceFromRecord(const SavingBuildableItem& record) override;
    void WriteRecordPose(SavingBuildableItem& record) const override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBIKayak& record) override;
};

}  // namespace Torvane::Building
