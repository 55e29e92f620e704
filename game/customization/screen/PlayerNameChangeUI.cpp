/*
 * Shows and changes the name of the current customization model, either by typing in the rename
 * window or by drawing a random name. Both ways end in SetNewName, which cuts the text before the
 * label and the model take it. Opening the window switches the game state to DialogWindow, and
 * both of its answers pass through CancelRename, which switches it back and returns the focus.
 */
#include "game/customization/screen/PlayerNameChangeUI.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/ui/windows/TextInputWindow.hpp"
#include "game/utils/extensions/z_UiExtension.hpp"
#include "game/utils/legacy/NameGenerator.hpp"

using Torvane::GameState;

namespace {

CustomizationPlayer* CurrentModel() {
    const CustomizationManager* manager = CustomizationManager::Instance();
    return manager ? manager->CurrentCustomizationPlayer() : nullptr;
}

}  // namespace

// In UTF-8 a continuation byte has 10 as its top bits, so the other bytes start a character. The
// cut falls on the start of the first character too many: "aéb" with a count of 2 stops at byte 3
// and returns "aé", never half of a character.
std::string PlayerNameChangeUI::FirstCharacters(const std::string& text, size_t count) {
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
        if (starts && characters++ == count) return text.substr(0, at);
    }
    return text;
}

// Any type other than Male, None included, gets a female name.
std::string PlayerNameChangeUI::RandomName() {
    const CustomizationPlayer* model = CurrentModel();
    if (!model) return {};
    return model->sexPlayerType == ::SexPlayerType::Male
               ? Torvane::Utils::NameGenerator::GenerateMaleName()
               : Torvane::Utils::NameGenerator::GenerateFemaleName();
}

void PlayerNameChangeUI::Init(const std::string& text) {
    if (!currentPlayerNameView) return;
    // With rich text off, tags typed into a name appear as characters instead of formatting the
    // label.
    currentPlayerNameView->SetSupportRichText(false);
    currentPlayerNameView->SetText(text);
}

void PlayerNameChangeUI::SetNewName(const std::string& text) {
    const std::string name = FirstCharacters(text, kMaxNameLength);
    Init(name);
    if (name.empty()) return;
    if (CustomizationPlayer* model = CurrentModel()) model->playerName = name;
}

void PlayerNameChangeUI::Button_OpenChangeWindow() {
    customization_screen::PlayUiClick();
    // Checked before the state changes, because only the window's answers lead back from
    // DialogWindow.
    if (!PlayerRenameWindow) return;
    customization_screen::SetGameState(GameState::DialogWindow);
    PlayerRenameWindow->SetTitle(customization_screen::Localized("Customization/RenamePlayer/Title"))
        .SetButtonText(customization_screen::Localized("ChestRenameWindow/Button/Ok"))
        .SetCharacterLimit(kMaxNameLength);
    if (_generateButtonNameRenameForm) {
        // Each opening subscribes again, so the handler of the last one is removed first;
        // otherwise a third opening would draw three names per click.
        _generateButtonNameRenameForm->onClick().UnsubscribeOwner(this);
        _generateButtonNameRenameForm->onClick().Subscribe(
            [window = PlayerRenameWindow] {
                customization_screen::PlayUiClick();
                const std::string name = RandomName();
                if (window && !name.empty()) window->SetText(name);
            },
            this);
    }
    // The window's answers may come after this component is gone, so they hold a reference that
    // can be tested.
    const engine::Ref<PlayerNameChangeUI> self(*this);
    const std::string current =
        currentPlayerNameView ? std::string(currentPlayerNameView->text()) : std::string();
    PlayerRenameWindow->OpenWindow(
        current,
        [self](const std::string& text) {
            if (self) self->Rename(text);
        },
        [self] {
            if (self) self->CancelRename();
        });
}

void PlayerNameChangeUI::Button_GenerateName() {
    customization_screen::PlayUiClick();
    const std::string name = RandomName();
    if (!name.empty()) SetNewName(name);
}

void PlayerNameChangeUI::Rename(const std::string& text) {
    SetNewName(text);
    // Accepting shares its ending with cancelling: click sound, game state and focus. The name is
    // already stored by then.
    CancelRename();
}

void PlayerNameChangeUI::CancelRename() {
    customization_screen::PlayUiClick();
    customization_screen::SetGameState(GameState::Customization);
    if (defaultSelectable) z_UiExtension::SetUiFocus(*defaultSelectable);
}
