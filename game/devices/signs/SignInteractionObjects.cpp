/*
 * Carries a sign's rename from the press, through a gesture, to the text input window and its two
 * callbacks. Confirming shows the caption, refreshes the saved records and sends the bytes; a
 * caption that arrives from elsewhere goes through the same show and refresh steps without the
 * send. The game state is RenameChest while the user types, and both confirm and cancel set it
 * back to InGame.
 */
#include "game/devices/signs/SignInteractionObjects.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/signs/SignCaption.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/TextInputWindow.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::InteractionSystem::Building {
namespace {

void SetState(GameState state) {
    if (GameManager* game = GameManager::Instance()) game->SetGameState(state);
}

void PlayUIClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}

std::string Localized(std::string_view key) {
    return engine::Localization::Current().GetText(key);
}

}  // namespace

bool SignInteractionObject::CanInteract(float distanceHit, Player& player) const {
    // A player without an Interactions component is treated as not painting.
    return InteractionObject::CanInteract(distanceHit, player) &&
           !(player.Interactions && player.Interactions->paintingMode);
}

void SignInteractionObject::Interact(Player& instigator, bool forceAction) {
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // The callbacks can run after this call has returned, so they hold references that can be
    // tested again instead of the arguments themselves.
    const engine::Ref<SignInteractionObject> self = *this;
    const engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, false,
        [self, user] {
            if (!self || !user) return;
            // Only the player at this machine gets the sound, the state change and the window; the
            // action frame below is marked for any user.
            if (user->IsLocal()) {
                DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_open_storage);
                SetState(GameState::RenameChest);
                BaseUIManager* ui = BaseUIManager::Instance();
                if (ui && ui->TextInputWindow)
                    ui->TextInputWindow->SetTitle(Localized("TextInputWindow/Title"))
                        .SetButtonText(Localized("ChestRenameWindow/Button/Ok"))
                        .SetCharacterLimit(self->CaptionLimit())
                        .OpenWindow(
                            self->Caption(),
                            [self](const std::string& caption) {
                                if (self) self->Rename(caption);
                            },
                            [self] {
                                if (self) self->CancelRename();
                            });
            }
            DeviceUse::MarkActionFrame(*user);
        },
        [] {});
}

void SignInteractionObject::Rename(const std::string& newCaption) {
    SetState(GameState::InGame);
    PlayUIClick();
    ShowCaption(newCaption);
    // The records read their captions from the pieces, so the new caption has to be shown before
    // this call.
    RefreshRecords();
    const Player* local = Player::Instance();
    if (local && local->AdditionalRPCs)
        local->AdditionalRPCs->UpdateInteractionObject(id, SignCaption::Encode(newCaption));
}

void SignInteractionObject::CancelRename() {
    // Nothing was written to the sign while the user typed, so there is no caption to restore.
    SetState(GameState::InGame);
    PlayUIClick();
}

void SignInteractionObject::RPC_Interact(const engine::ObjectArray& data) {
    InteractionObject::RPC_Interact(data);
    const std::optional<std::string> caption = SignCaption::Decode(data);
    // An empty array or a first element that is not bytes leaves the shown caption and the records
    // as they were.
    if (!caption) {
        engine::LogWarning("A caption for use object " + std::to_string(id) + " without bytes; dropped");
        return;
    }
    ShowCaption(*caption);
    RefreshRecords();
}

}  // namespace Torvane::InteractionSystem::Building
