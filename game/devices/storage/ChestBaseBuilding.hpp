#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/storage/Chest.hpp"

namespace Torvane::Building {

// "DefaultChestName" with the world's next storage number: the counter goes up first.
std::string NextDefaultStorageName();

// The storage piece pattern: a new piece is named from the world's storage counter and records
// its cells and name; a rebuilt one takes them back; one returned to the pool is empty.
template <Enums::BuildItemId T, class Record, auto List>
class StoragePiece : public PoolingPiece<T, Record, List> {
public:
    // The piece's storage component, kept in the kind's own field.
    virtual ::Chest* Storage() const = 0;

    void Load(const SavingBuildableItem& record) override {
        PoolingPiece<T, Record, List>::Load(record);
        const auto* own = dynamic_cast<const Record*>(&record);
        if (::Chest* storage = Storage(); storage && own) storage->Load(*own);
    }
    void OnDeactivated() override {
        PoolingPiece<T, Record, List>::OnDeactivated();
        if (::Chest* storage = Storage()) storage->Reset();
    }

protected:
    void FillOwnFields(Record& record) override {
        ::Chest* storage = Storage();
        if (!storage) return;
        storage->SetNewName(NextDefaultStorageName());
        storage->UpdateData();
        storage->WriteTo(record);
    }
};

class ChestBaseBuilding : public StoragePiece<Enums::BuildItemId::Chest, SBIChest, &SavingDataLists::chests> {
public:
    engine::Ref<::Chest> Chest;

    void Fill() override;
    ::Chest* Storage() const override { return Chest.get(); }
};

class BigChestBaseBuilding
    : public StoragePiece<Enums::BuildItemId::BigChest, SBIBigChest, &SavingDataLists::bigChests> {
public:
    engine::Ref<::BigChest> BigChest;

    void Fill() override;
    ::Chest* Storage() const override { return BigChest.get(); }
};

class CommodeBaseBuilding
    : public StoragePiece<Enums::BuildItemId::Commode, SBICommode, &SavingDataLists::commodes> {
public:
    engine::Ref<::Commode> commode;

    void Fill() override;
    ::Chest* Storage() const override { return commode.get(); }
};

// Its storage is set on its template.
class NightstandBaseBuilding
    : public StoragePiece<Enums::BuildItemId::Nightstand, SBINightstand, &SavingDataLists::nightstands> {
public:
    engine::Ref<::Nightstand> nightstand;

    ::Chest* Storage() const override { return nightstand.get(); }
};

// Its storage is set on its template.
class RefrigeratorBaseBuilding : public StoragePiece<Enums::BuildItemId::Refrigerator, SBIRefrigerator,
                                                     &SavingDataLists::refrigerators> {
public:
    engine::Ref<::RefrigeratorChest> refrigeratorChest;

    ::Chest* Storage() const override { return refrigeratorChest.get(); }
};

}  // namespace Torvane::Building
