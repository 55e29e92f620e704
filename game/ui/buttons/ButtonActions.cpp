/*
 * Handlers for menu buttons: three open a link after the click sound, and the fourth moves the
 * player and resumes the game. A link handler whose reference is unset logs a warning and opens
 * nothing.
 */
#include "game/ui/buttons/ButtonActions.hpp"

#include "engine/core/Log.hpp"
#include "game/core/links/WebLinks.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace Torvane::UI::ButtonActions {
namespace {

void Open(const GameRemoteURL* link) {
    if (link)
        link->Open();
    else
        engine::LogWarning("A link button has no link");
}

}  // namespace

const GameRemoteURL* ButtonAppOpenSocialLangURL::Chosen() const {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    // Without a settings instance the English link is taken. The pick has no fallback to the other
    // language: an unset Russian link gives null, which Open() logs.
    return (settings && settings->IsRu() ? RemoteURL_ru : RemoteURL_en).get();
}

void ButtonAppOpenSocialLangURL::Button_OpenURL() {
    Slots::PlayUiClick();
    Open(Chosen());
}

void ButtonAppOpenSocialURL::Button_OpenURL() {
    Slots::PlayUiClick();
    Open(RemoteURL.get());
}

void ButtonAppOpenURL::Button_OpenURL() {
    Slots::PlayUiClick();
    if (GameUrl)
        OpenWebLink(GameUrl->GetURL());
    else
        engine::LogWarning("A link button has no link");
}

void ButtonIamStuck::DropPlayerFromSky() {
    Player* player = Player::Instance();
    if (!player) return;
    // The player's own x and z are dropped: the default height gives (0, 100, 0) wherever they
    // were stuck.
    if (player->fpsController) player->fpsController->SetPosition(engine::Vector3{0.0f, height, 0.0f});
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->PauseWindow) ui->PauseWindow->Button_Continue();
}

}  // namespace Torvane::UI::ButtonActions
