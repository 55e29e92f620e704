#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/flowers/FlowerPlaces.hpp"

namespace Torvane::Building {

// A piece holding one flower place: built empty, its record takes every change of the flower and
// a loaded record's flower shows again.
template <Enums::BuildItemId T, class Record, auto List, class Place>
class FlowerPiece : public PoolingPiece<T, Record, List> {
    using Base = PoolingPiece<T, Record, List>;

public:
    engine::Ref<Place> flowerPlace;

    // The piece's record, when there is one, holds the flower.
    void UpdateSaveData(Interaction::FlowerType currentType) {
        std::vector<Record>* records = Base::RecordList(false);
        if (!records) return;
        auto own = std::find_if(records->begin(), records->end(),
                                [this](const Record& record) { return record.id == this->id; });
        if (own != records->end()) own->flowerType = currentType;
    }

    void Fill() override {
        Base::Fill();
        flowerPlace = this->template GetComponentInChildren<Place>(true);
    }
    void OnBuildHammer() override {
        Base::OnBuildHammer();
        if (flowerPlace) flowerPlace->Load(Interaction::FlowerType::None);
    }
    void Load(const SavingBuildableItem& record) override {
        Base::Load(record);
        const auto* own = dynamic_cast<const Record*>(&record);
        if (own && flowerPlace) flowerPlace->Load(own->flowerType);
    }
    void OnDeactivated() override {
        Base::OnDeactivated();
        if (flowerPlace) flowerPlace->OnPieceDeactivated();
    }
};

class PotBaseBuilding
    : public FlowerPiece<Enums::BuildItemId::Pot, SBIPot, &SavingDataLists::pots, PotFlowerPlace> {};
class VaseBaseBuilding
    : public FlowerPiece<Enums::BuildItemId::Vase, SBIVase, &SavingDataLists::vases, VaseFlowerPlace> {};

}  // namespace Torvane::Building
