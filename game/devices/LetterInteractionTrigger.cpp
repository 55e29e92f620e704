/*
 * Lets the local player read a letter in the letter window and, when the user ids match, replace
 * its text. Interact opens the window and hands it two callbacks: one leads through the text entry
 * to Rename or CancelRename, the other returns to play through CloseLetterCor. Rename and
 * RPC_Interact meet in ChangeText, which stores the text and refreshes the saved records. Rename
 * alone sends the text on, so a received text is not sent again.
 */
#include "game/devices/LetterInteractionTrigger.hpp"

#include "engine/core/Log.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/ui/windows/GiftWindows.hpp"
#include "game/ui/windows/RenameTextEntry.hpp"
#include "game/utils/extensions/z_StringExtension.hpp"

using Torvane::GameState;

namespace {

void SetState(GameState state) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->ChangeState(state);
}

}  // namespace

bool LetterInteractionTrigger::CanEditText(Player& player) const {
    return CanEdit(player.GetNetUserId());
}

void LetterInteractionTrigger::Interact(Player& instigator, bool forceAction) {
    if (!instigator.IsLocal()) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    DeviceUse::MarkActionFrame(instigator);
    DeviceUse::HideButton(instigator);
    SetState(GameState::DialogWindow);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->LetterWindow) return;
    // The callbacks can run after this call has returned, so they hold a Ref and test it before
    // touching the letter.
    engine::Ref<LetterInteractionTrigger> self = *this;
    ui->LetterWindow->OpenWindow(
        _text, LetterType::Letter1, CanEditText(instigator),
        [self] {
            if (self) self->EditLetterTextAction();
        },
        [self] {
            if (self) self->StartRoutine(self->CloseLetterCor());
        });
}

void LetterInteractionTrigger::EditLetterTextAction() {
    const engine::Ref<LetterInteractionTrigger> self = *this;
    OpenRenameTextEntry(
        "TextInputWindow/Title", kTextLimit, _text,
        [self](const std::string& newText) {
            if (self) self->Rename(newText);
        },
        [self] {
            if (self) self->CancelRename();
        });
}

void LetterInteractionTrigger::Rename(const std::string& newText) {
    Torvane::UI::Slots::PlayUiClick();
    SetState(GameState::DialogWindow);
    // ChangeText comes before the window and the message, since both take the text from _text.
    ChangeText(newText);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->LetterWindow) ui->LetterWindow->SetText(_text);
    Player* local = Player::Instance();
    if (local && local->AdditionalRPCs)
        local->AdditionalRPCs->UpdateInteractionObject(id, {z_StringExtension::GetBytes(_text)});
}

void LetterInteractionTrigger::CancelRename() {
    Torvane::UI::Slots::PlayUiClick();
    SetState(GameState::DialogWindow);
}

engine::Routine LetterInteractionTrigger::CloseLetterCor() {
    // The wait keeps the dialog state for the rest of the frame in which the window closes.
    co_await engine::WaitForNextFrame();
    SetState(GameState::InGame);
}

void LetterInteractionTrigger::Load(const SBILetter& record) {
    _text = record.text.value_or("");
    _createdUser = record.creatorUserId.value_or("");
}

void LetterInteractionTrigger::Clear() {
    _text.clear();
    _createdUser.clear();
}

void LetterInteractionTrigger::ChangeText(const std::string& text) {
    // Set before the records are refreshed; without a save manager the letter still keeps the new
    // text.
    _text = text;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) return;
    for (SBILetter& record : saves->SavingData.letters) record.UpdateSavingData();
}

void LetterInteractionTrigger::RPC_Interact(const engine::ObjectArray& data) {
    // The emptiness test guards data[0]; an empty array and a first element of another type both
    // give null and leave the old text in place.
    const engine::Bytes* bytes = data.empty() ? nullptr : data[0].As<engine::Bytes>();
    if (!bytes) {
        engine::LogWarning("A letter text message without the text's bytes; dropped", this);
        return;
    }
    ChangeText(z_StringExtension::ToStringFromBytes(*bytes));
}
