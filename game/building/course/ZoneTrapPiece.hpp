#pragma once

#include "engine/core/SceneObject.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// Every sound playing on the object stops at once.
void StopSoundsOn(engine::SceneObject& object);

// A thorn trap piece of type T: its zone (with Init and OnDeactivate) runs from the piece's
// activation to its deactivation, and the piece falls silent whenever it is built, removed,
// deactivated or left behind by an island trip.
template <Enums::BuildItemId T, class Record, auto List, class Zone>
class ZoneTrapPiece : public PoolingPiece<T, Record, List> {
    using Base = PoolingPiece<T, Record, List>;

public:
    void OnActivated() override {
        Base::OnActivated();
        if (Zone* zone = DamageZone()) zone->Init();
    }
    void OnDeactivated() override {
        Base::OnDeactivated();
        if (Zone* zone = DamageZone()) zone->OnDeactivate();
        StopSoundsOn(this->gameObject());
    }
    void OnTravelIsland() override {
        Base::OnTravelIsland();
        StopSoundsOn(this->gameObject());
    }
    void OnBuildHammer() override {
        StopSoundsOn(this->gameObject());
        Base::OnBuildHammer();
    }
    void OnRemove() override {
        StopSoundsOn(this->gameObject());
        Base::OnRemove();
    }

protected:
    virtual Zone* DamageZone() const = 0;
};

}  // namespace Torvane::Building
