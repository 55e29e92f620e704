#include "game/building/pieces/DecorPieces.hpp"

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/text/Localization.hpp"
#include "game/devices/LetterInteractionTrigger.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/player/Player.hpp"

namespace Torvane::Building {

namespace {

// "DefaultChestName" with the counter in its "{0}".
std::string DefaultStorageName(int32_t counter) {
    std::string name = engine::Localization::Current().GetText("DefaultChestName");
    const std::string value = std::to_string(counter);
    for (size_t at = name.find("{0}"); at != std::string::npos; at = name.find("{0}", at + value.size()))
        name.replace(at, 3, value);
    return name;
}

// The storage's cells as the record's parallel lists.
void WriteCells(const ::Chest& storage, SBIBaseChest& record) {
    record.conds.emplace();
    record.IDs.emplace();
    record.quants.emplace();
    record.stacks.emplace();
    record.data.emplace();
    for (const auto& holder : storage.slots) {
        const ::Chest::Cell cell =
            holder ? holder->GetSlotModelAt(0).value_or(::Chest::Cell{}) : ::Chest::Cell{};
        record.conds->push_back(cell.propCond);
        record.IDs->push_back(cell.propID);
        record.quants->push_back(cell.quantity);
        record.stacks->push_back(cell.maxStack);
        record.data->push_back(cell.data.value_or(""));
    }
}

template <class List>
bool Covers(const std::optional<List>& list, size_t cells) {
    return list && list->size() >= cells;
}

}  // namespace

void DeerCarpetBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    if (const auto* own = dynamic_cast<const SBIDeerCarpet*>(&record)) isSantaDeerCarpet = own->isSantaCarpet;
}

void LetterBaseBuilding::OnBuildHammer() {
    if (_interactionTrigger) _interactionTrigger->Clear();
    PoolingPiece::OnBuildHammer();
}

void LetterBaseBuilding::FillOwnFields(SBILetter& record) {
    record.text = std::string();
    Player* local = Player::Instance();
    record.creatorUserId = local ? local->GetNetUserId() : std::string();
}

void LetterBaseBuilding::TakeNewRecord() {
    if (!_interactionTrigger) return;
    if (std::vector<SBILetter>* list = RecordList(false))
        for (const SBILetter& record : *list)
            if (record.id == id) {
                _interactionTrigger->Load(record);
                return;
            }
}

void LetterBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBILetter*>(&record);
    if (_interactionTrigger && own) _interactionTrigger->Load(*own);
}

void LetterBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    auto* own = dynamic_cast<SBILetter*>(&record);
    if (own && _interactionTrigger) own->text = _interactionTrigger->Text();
}

void NightstandBaseBuilding::FillOwnFields(SBINightstand& record) {
    SavingData* world = WorldDocument();
    const int32_t counter = world ? ++world->chestLastId : 1;
    record.humanName = DefaultStorageName(counter);
    if (nightstand) WriteCells(*nightstand, record);
}

void NightstandBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBINightstand*>(&record);
    if (!own || !nightstand) return;
    const size_t cells = nightstand->slots.size();
    if (!Covers(own->IDs, cells) || !Covers(own->conds, cells) || !Covers(own->quants, cells) ||
        !Covers(own->stacks, cells) || !Covers(own->data, cells)) {
        engine::LogError("Nightstand " + std::to_string(id) + " has a record with fewer cells than its " +
                             std::to_string(cells) + "; its storage stays empty",
                         this);
        return;
    }
    std::vector<::Chest::ChangedCell> restored;
    for (size_t i = 0; i < cells; ++i)
        restored.push_back(
            {static_cast<int32_t>(i), ::Chest::Cell{(*own->IDs)[i], (*own->conds)[i], (*own->stacks)[i],
                                                    (*own->quants)[i], (*own->data)[i]}});
    nightstand->LoadData(restored);
}

void NightstandBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    if (!nightstand) return;
    std::vector<::Chest::ChangedCell> empty;
    for (size_t i = 0; i < nightstand->slots.size(); ++i) empty.push_back({static_cast<int32_t>(i), {}});
    nightstand->LoadData(empty);
}

}  // namespace Torvane::Building
