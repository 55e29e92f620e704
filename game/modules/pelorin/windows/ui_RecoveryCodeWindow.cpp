/*
 * Shows the account's recovery code in groups of four, and copies or resets it. OnEnable starts
 * LoadCode, and both it and ResetCode await the sign-in API and pass the answer to ShowCode, which
 * keeps the code member and the visible text equal. Copy reads that member, so what lands on the
 * clipboard is what was last shown. The awaiting methods hold a Ref to the window and stop if it
 * was destroyed meanwhile.
 */
#include "game/modules/pelorin/windows/ui_RecoveryCodeWindow.hpp"

#include <stdexcept>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "game/modules/z_TaskExtension.hpp"

namespace Pelorin {
namespace {

Auth::z_AuthApi& RequiredApi() {
    Auth::z_AuthService* auth = CurrentAuth();
    // Called inside LoadCode and ResetCode, which are coroutines, so this exception ends up in
    // their task, where the callers' IgnoreErrors handles it.
    if (!auth || !auth->api) throw std::runtime_error("The sign-in service has not started");
    return *auth->api;
}

}  // namespace

std::string ui_RecoveryCodeWindow::FormatCode(const std::string& code) {
    std::string formatted;
    for (size_t i = 0; i < code.size(); ++i) {
        formatted += code[i];
        // For ten characters, spaces follow i = 3 and i = 7, giving "ABCD EFGH IJ". For eight, i =
        // 7 fails the second test, so no space trails.
        if ((i + 1) % 4 == 0 && i + 1 < code.size()) formatted += ' ';
    }
    return formatted;
}

engine::Task<> ui_RecoveryCodeWindow::ShowTextForSeconds(engine::Ref<engine::SceneObject> target,
                                                         std::string text, float seconds) {
    if (!target) co_return;
    const std::vector<engine::ui::Text*> texts = target->GetComponentsInChildren<engine::ui::Text>(true);
    if (texts.empty()) co_return;
    // The text can be destroyed during the wait, so a Ref is kept instead of the raw pointer and
    // tested before the old text is put back.
    const engine::Ref<engine::ui::Text> shown(texts.front());
    // Must be read before the next line overwrites it, as this is what returns when the time is
    // up.
    const std::string previous = shown->text();
    shown->SetText(text);
    co_await engine::WaitForSeconds(seconds);
    if (shown) shown->SetText(previous);
}

void ui_RecoveryCodeWindow::Awake() {
    ui_Window::Awake();
    const engine::Ref<ui_RecoveryCodeWindow> self(*this);
    if (copyCodeButton)
        copyCodeButton->onClick().Subscribe([self] {
            if (self) self->Copy();
        });
    if (resetCodeButton)
        resetCodeButton->onClick().Subscribe([self] {
            // ResetCode turns the button off while it runs, so this test drops a click that still
            // arrives during a reset. Without it two resets could overlap.
            if (self && self->resetCodeButton->interactable())
                z_TaskExtension::IgnoreErrors(self->ResetCode()).Forget();
        });
}

void ui_RecoveryCodeWindow::OnEnable() {
    // Undoes the disabled state that a failed reset in an earlier opening leaves behind.
    if (resetCodeButton) resetCodeButton->SetInteractable(true);
    z_TaskExtension::IgnoreErrors(LoadCode()).Forget();
}

void ui_RecoveryCodeWindow::ShowCode(const std::string& answer) {
    code = FormatCode(answer);
    if (codeText) codeText->SetText(code);
}

engine::Task<> ui_RecoveryCodeWindow::LoadCode() {
    if (codeText) codeText->SetText(kLoadingText);
    const engine::Ref<ui_RecoveryCodeWindow> self(*this);
    const std::string answer = co_await RequiredApi().GetRecoveryCode();
    if (!self) co_return;
    if (answer.empty()) {
        // Clears the code of an earlier load, so Copy cannot hand out a code that is no longer
        // shown.
        self->code.clear();
        if (self->codeText) self->codeText->SetText(kNoCodeText);
        co_return;
    }
    self->ShowCode(answer);
}

void ui_RecoveryCodeWindow::Copy() {
    // The grouping spaces are copied along; the recovery-code login removes them again before it
    // sends the code.
    engine::App::Current().application().CopyToClipboard(code);
    // A copy while the notice shows keeps it: a second notice would bring the first one back.
    if (!messageText || (copiedNotice_ && !copiedNotice_->IsCompleted())) return;
    // The task is kept as well as detached, so that the next Copy can ask whether the notice is
    // still showing.
    copiedNotice_ = ShowTextForSeconds(engine::Ref<engine::SceneObject>(messageText->gameObject()),
                                       kCopiedText, kCopiedSeconds);
    copiedNotice_->Forget();
}

engine::Task<> ui_RecoveryCodeWindow::ResetCode() {
    // Turned off before the request starts, so the player cannot ask for a second reset while the
    // first is pending.
    if (resetCodeButton) resetCodeButton->SetInteractable(false);
    if (codeText) codeText->SetText(kLoadingText);
    const engine::Ref<ui_RecoveryCodeWindow> self(*this);
    const std::string answer = co_await RequiredApi().ResetRecoveryCode();
    if (!self) co_return;
    self->ShowCode(answer);
    if (self->resetCodeButton) self->resetCodeButton->SetInteractable(true);
}

}  // namespace Pelorin
