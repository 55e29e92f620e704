#include "game/devices/LetterInteractionTrigger.hpp"

#include "game/saveload/SaveLoadManager.hpp"

void LetterInteractionTrigger::Load(const SBILetter& record) {
    text_ = record.text.value_or("");
    creatorUserId_ = record.creatorUserId.value_or("");
}

void LetterInteractionTrigger::Clear() {
    text_.clear();
    creatorUserId_.clear();
}

void LetterInteractionTrigger::ChangeText(const std::string& text) {
    text_ = text;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return;
    for (SBILetter& record : saves->SavingData.letters) record.UpdateSavingData();
}
