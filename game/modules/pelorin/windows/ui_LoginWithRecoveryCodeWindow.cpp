/*
 * Turns a typed recovery code into a login account and returns it as the window's result. Login
 * strips the spaces, rejects an empty code locally, and otherwise passes it to TryLogin, which
 * reduces every failure to an empty optional. Only an account found sets the result; both failure
 * paths show a popup and leave the window open for another try.
 */
#include "game/modules/pelorin/windows/ui_LoginWithRecoveryCodeWindow.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "engine/core/Log.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "game/modules/z_TaskExtension.hpp"
#include "game/ui/windowkit/ui_InteractionBlockerExtensions.hpp"

namespace Pelorin::Auth {
namespace {

// The code without the spaces it is shown and copied with.
std::string WithoutSpaces(std::string code) {
    // A code typed as "ABCD EFGH" becomes "ABCDEFGH". The cast matters because isspace is
    // undefined for negative char values, which non-ASCII bytes can have.
    std::erase_if(code, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    return code;
}

engine::Task<std::optional<z_LoginAccount>> TryLogin(std::string code) {
    // A missing service, a failed request and an exception from the service all end in the same
    // catch, so Login has a single failure case to handle and the cause is still logged.
    try {
        z_AuthService* auth = CurrentAuth();
        if (!auth) throw std::runtime_error("The sign-in service has not started");
        co_return co_await auth->LoginWithRecoveryCode(std::move(code));
    } catch (...) {
        engine::LogException(std::current_exception());
    }
    co_return std::nullopt;
}

}  // namespace

void ui_LoginWithRecoveryCodeWindow::Awake() {
    ui_WindowWithResult::Awake();
    if (loginBtn)
        z_TaskExtension::AddAsyncListener(*loginBtn,
                                          [self = engine::Ref<ui_LoginWithRecoveryCodeWindow>(*this)] {
                                              return self ? self->Login() : engine::CompletedTask();
                                          });
}

engine::Task<> ui_LoginWithRecoveryCodeWindow::Login() {
    const engine::Ref<ui_LoginWithRecoveryCodeWindow> self(*this);
    const std::string code =
        recoveryCodeInputField ? WithoutSpaces(recoveryCodeInputField->text()) : std::string();
    // Spaces are already gone here, so a field holding only blanks counts as empty too.
    if (code.empty()) {
        // Input is blocked while the popup is awaited. IgnoreErrors keeps a failing popup from
        // skipping the EnableInteraction call that lifts the block.
        ui_InteractionBlockerExtensions::DisableInteraction(*this, kBlockSeconds);
        if (ui_WindowManager* manager = ui_WindowManager::Instance())
            co_await z_TaskExtension::IgnoreErrors(manager->ShowPopupMessage(invalidCodePopupSettings));
        if (self) ui_InteractionBlockerExtensions::EnableInteraction(*self);
        co_return;
    }
    std::optional<z_LoginAccount> account = co_await TryLogin(code);
    // The window may have been closed and destroyed during the request, in which case the answer
    // is dropped.
    if (!self) co_return;
    if (account) {
        self->SetResult(std::move(account));
        co_return;
    }
    if (ui_WindowManager* manager = ui_WindowManager::Instance())
        co_await z_TaskExtension::IgnoreErrors(manager->ShowPopupMessage(self->wrongCodePopupSettings));
}

}  // namespace Pelorin::Auth
