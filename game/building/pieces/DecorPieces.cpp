/*
 * Carries the extra state of the deer carpet and the letter between the pieces and their records.
 * A letter's text is held by its interaction trigger: building clears it, TakeNewRecord or Load
 * fills it, and WriteSavingData reads it back.
 */
#include "game/building/pieces/DecorPieces.hpp"

#include <string>

#include "game/devices/LetterInteractionTrigger.hpp"
#include "game/player/Player.hpp"

namespace Torvane::Building {

void DeerCarpetBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    if (const auto* own = dynamic_cast<const SBIDeerCarpet*>(&record)) isSantaDeerCarpet = own->isSantaCarpet;
}

void LetterBaseBuilding::OnBuildHammer() {
    // Pooled pieces are reused, so the trigger may still hold the text of an earlier letter.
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
    // The match is by id, so this has an effect only once the record with this letter's id is in
    // the list.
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
    // Without a trigger the record keeps the text it already has.
    if (own && _interactionTrigger) own->text = _interactionTrigger->Text();
}

}  // namespace Torvane::Building
