/*
 * Renames the player from a text field whose length decides whether the save button is on. Start
 * turns the button off and subscribes to the field, and from then on each edit runs
 * IsAllowedLength. OnEnable refreshes the placeholder with the current name, and Save sends the
 * typed text and closes the window once the profile service has accepted it.
 */
#include "game/modules/pelorin/windows/ui_ChangePlayerNameWindow.hpp"

#include <stdexcept>

#include "game/modules/pelorin/profile/z_ProfileService.hpp"
#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "game/modules/z_TaskExtension.hpp"

namespace Pelorin {
namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
int CharacterCount(const std::string& text) {
    int count = 0;
    // Continuation bytes look like 10xxxxxx, so masking with 0xC0 gives 0x80 for them alone. For
    // the bytes C3 A9 (one accented letter), C3 gives C0 and counts, A9 gives 80 and does not, so
    // the result is 1.
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void ui_ChangePlayerNameWindow::Awake() {
    ui_Window::Awake();
    if (saveButton)
        z_TaskExtension::AddAsyncListener(*saveButton,
                                          [self = engine::Ref<ui_ChangePlayerNameWindow>(*this)] {
                                              return self ? self->Save() : engine::CompletedTask();
                                          });
}

void ui_ChangePlayerNameWindow::Start() {
    if (inputField) inputField->SetCharacterLimit(maxNameLength);
    if (saveButton) saveButton->SetInteractable(false);
    if (!inputField) return;
    inputField->onValueChanged().Subscribe(
        [self = engine::Ref<ui_ChangePlayerNameWindow>(*this)](const std::string& text) {
            // Runs on every change, so deleting characters below the minimum turns the button off
            // again.
            if (self && self->saveButton) self->saveButton->SetInteractable(self->IsAllowedLength(text));
        });
}

void ui_ChangePlayerNameWindow::OnEnable() {
    if (inputField) inputField->SetCharacterLimit(maxNameLength);
    const Profile::z_PlayerProfile* profile = CurrentProfile();
    if (placeholder && profile) {
        // Without rich text, markup typed into a name shows as plain characters instead of styling
        // the placeholder.
        placeholder->SetSupportRichText(false);
        placeholder->SetText(profile->name.value_or(""));
    }
}

bool ui_ChangePlayerNameWindow::IsAllowedLength(const std::string& name) const {
    const int length = CharacterCount(name);
    // Both bounds are included: with the defaults, 3 and 20 characters pass, 2 and 21 do not.
    return length >= minNameLength && length <= maxNameLength;
}

engine::Task<> ui_ChangePlayerNameWindow::Save() {
    Profile::z_ProfileService* profile = CurrentProfileService();
    if (!profile || !inputField) throw std::runtime_error("There is no profile to rename");
    const engine::Ref<ui_ChangePlayerNameWindow> self(*this);
    co_await profile->SetName(inputField->text());
    // Reached only if SetName did not throw, so after a failure the window stays open with the
    // typed text.
    if (self) self->Close();
}

}  // namespace Pelorin
