#pragma once

#include "engine/core/Object.hpp"
#include "game/building/pieces/BaseBuildingDamagable.hpp"
#include "game/saveload/SavingBuildableItem.hpp"

namespace Torvane::Building {

// A piece type with health: the damagable among its parts is restored with the piece, reset in
// the pool and copied into the record's `health` before a save.
template <class Piece>
class DamagablePiece : public Piece {
public:
    engine::Ref<BaseBuildingDamagable> damagable;

    void Fill() override {
        Piece::Fill();
        damagable = this->template GetComponentInChildren<BaseBuildingDamagable>(true);
        if (damagable) damagable->baseBuilding = this;
    }

    void OnDeactivated() override {
        Piece::OnDeactivated();
        if (damagable) damagable->OnDeactivated();
    }

    void Load(const SavingBuildableItem& record) override {
        Piece::Load(record);
        const auto* own = dynamic_cast<const typename Piece::RecordType*>(&record);
        if (damagable && own) damagable->SetHP(own->health);
    }

    void WriteSavingData(SavingBuildableItem& record) const override {
        Piece::WriteSavingData(record);
        auto* own = dynamic_cast<typename Piece::RecordType*>(&record);
        if (damagable && own) own->health = damagable->health;
    }
};

}  // namespace Torvane::Building
