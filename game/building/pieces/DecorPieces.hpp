#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/PoolingPiece.hpp"

class LetterInteractionTrigger;

namespace Torvane::Building {

// How a carpet keeps its height above its parent: kCentred puts it on the parent's centre,
// kFixedOnLoad applies the height when it is rebuilt too, not only when its place is refreshed.
template <Enums::BuildItemId T, class Record, auto List, float kHeight, bool kCentred, bool kFixedOnLoad>
class FixedHeightCarpet : public PoolingPiece<T, Record, List> {
public:
    void PlaceFromRecord(const SavingBuildableItem& record) override {
        PoolingPiece<T, Record, List>::PlaceFromRecord(record);
        if constexpr (kFixedOnLoad) this->transform().SetLocalPosition(Fixed(record.position.ToVector()));
    }
    void WriteRecordPose(SavingBuildableItem& record) const override {
        PoolingPiece<T, Record, List>::WriteRecordPose(record);
        record.position = Vector3Record::From(Fixed(this->transform().localPosition()));
    }

private:
    static engine::Vector3 Fixed(const engine::Vector3& at) {
        return kCentred ? engine::Vector3{0.0f, kHeight, 0.0f} : engine::Vector3{at.x, kHeight, at.z};
    }
};

class CarpetBaseBuilding : public FixedHeightCarpet<Enums::BuildItemId::Carpet, SBICarpet,
                                                    &SavingDataLists::carpets, 0.096f, true, true> {};
class CarpetTextureBaseBuilding
    : public FixedHeightCarpet<Enums::BuildItemId::CarpetTexture, SBICarpetTexture,
                               &SavingDataLists::carpetTextures, 0.096f, false, true> {};
class CabanCarpetBaseBuilding
    : public FixedHeightCarpet<Enums::BuildItemId::CabanCarpet, SBICabanCarpet,
                               &SavingDataLists::cabanCarpets, 0.092f, false, false> {};

// One piece class for the deer carpet and the Santa deer carpet; the record says which.
class DeerCarpetBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::DeerCarpet, SBIDeerCarpet, &SavingDataLists::deerCarpets> {
public:
    bool isSantaDeerCarpet = false;  // set on the Santa carpet's template

    void Load(const SavingBuildableItem& record) override;

protected:
    void FillOwnFields(SBIDeerCarpet& record) override { record.isSantaCarpet = isSantaDeerCarpet; }
};

// A readable letter: its record holds the text and the one player who may edit it.
class LetterBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::Letter, SBILetter, &SavingDataLists::letters> {
public:
    engine::Ref<LetterInteractionTrigger> _interactionTrigger;

    void OnBuildHammer() override;
    // On the builder's own peer the letter takes its new record's text and creator at once.
    void TakeNewRecord();
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBILetter& record) override;
};

}  // namespace Torvane::Building
