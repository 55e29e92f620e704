/*
 * Lists the accounts known on this device and returns the one to log in to. Init rebuilds the rows
 * from the sign-in service's state, and runs at each opening and after each change made here to
 * the list. Choosing a row asks for confirmation and then sets the result; logging in by recovery
 * code sets it directly with the account found. Deleting or creating an account only refreshes the
 * rows, so the window keeps waiting for a choice.
 */
#include "game/modules/pelorin/windows/ui_SelectLoginAccountWindow.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "game/modules/pelorin/windows/ui_AccountToLogin.hpp"
#include "game/modules/pelorin/windows/ui_ConfirmWindow.hpp"
#include "game/modules/pelorin/windows/ui_LoginWithRecoveryCodeWindow.hpp"
#include "game/modules/z_TaskExtension.hpp"

namespace Pelorin::Auth {
namespace {

z_AuthService& RequiredAuth() {
    z_AuthService* auth = CurrentAuth();
    if (!auth) throw std::runtime_error("The sign-in service has not started");
    return *auth;
}

// The player's answer to a confirm window; false when there is none to ask with.
engine::Task<bool> Confirm(bool isYesPositive, const std::string& title, const std::string& message,
                           const std::string& yesText) {
    ui_WindowManager* manager = ui_WindowManager::Instance();
    ui_ConfirmWindow* window = manager ? manager->CreateWindow<ui_ConfirmWindow>() : nullptr;
    // Without a window to ask with, the answer counts as a refusal, so a deletion never runs
    // unconfirmed.
    if (!window) co_return false;
    window->SetUi(isYesPositive, title, message, "Cancel", yesText);
    co_return co_await window->ShowAndWaitResult();
}

}  // namespace

void ui_SelectLoginAccountWindow::Awake() {
    ui_WindowWithResult::Awake();
    const engine::Ref<ui_SelectLoginAccountWindow> self(*this);
    if (addNewAccountBtn)
        z_TaskExtension::AddAsyncListener(*addNewAccountBtn, [self] {
            return self ? self->LoginToNewAccountAsync() : engine::CompletedTask();
        });
    if (createNewAccountBtn)
        createNewAccountBtn->onClick().Subscribe([self] {
            if (self) self->CreateNewAccount();
        });
}

void ui_SelectLoginAccountWindow::OnEnable() {
    Init();
}

void ui_SelectLoginAccountWindow::Init() {
    // The window can be opened again, so an answer from an earlier opening is dropped before a new
    // one is awaited.
    hasResult = false;
    result.reset();
    if (!content) return;
    // The rows are gathered first because destroying one changes the child list that the loop
    // would be walking.
    std::vector<engine::SceneObject*> rows;
    for (engine::Transform* child : content->transform().children()) rows.push_back(&child->gameObject());
    for (engine::SceneObject* row : rows) engine::DestroyImmediate(*row);
    const z_AuthService* auth = CurrentAuth();
    // The old rows are already gone at this point, so without a service or saved state the list is
    // empty rather than outdated.
    if (!auth || !auth->state->data) return;
    // A copy: a row's action may change the list.
    const std::vector<z_LoginAccount> accounts = auth->state->data->accounts;
    for (const z_LoginAccount& account : accounts) AddRow(account);
}

void ui_SelectLoginAccountWindow::AddRow(const z_LoginAccount& account) {
    engine::SceneObject* object =
        engine::App::Current().templates().Instantiate(accountToLoginTemplate, &content->transform());
    ui_AccountToLogin* row = object ? object->GetComponent<ui_AccountToLogin>() : nullptr;
    // A template that cannot be built and one that lacks the row component are treated alike: the
    // error is logged, any half-usable object is removed, and the remaining accounts still get
    // their rows.
    if (!row) {
        engine::LogError("The account row template " + accountToLoginTemplate + " builds no row", this);
        if (object) engine::DestroyImmediate(*object);
        return;
    }
    if (row->playerAvatarImage) row->playerAvatarImage->SetUrl(account.playerAvatarUrl.value_or(""));
    if (row->playerNameText) {
        row->playerNameText->SetSupportRichText(false);
        // An account without a name shows its ID: an empty name with the ID "p17" appears as
        // "p17". Rich text is turned off first, so markup in a name stays literal.
        row->playerNameText->SetText(account.playerName.empty() ? account.playerId : account.playerName);
    }
    row->SetActiveStatus(account.active);
    // The row is switched on only after its contents are set.
    object->SetActive(true);
    // The active account gets no listeners, so it can be neither selected nor deleted from this
    // list.
    if (account.active) return;
    const engine::Ref<ui_SelectLoginAccountWindow> self(*this);
    if (row->selectBtn)
        z_TaskExtension::AddAsyncListener(*row->selectBtn, [self, account] {
            return self ? self->SelectAccount(account) : engine::CompletedTask();
        });
    if (row->deleteBtn)
        z_TaskExtension::AddAsyncListener(*row->deleteBtn, [self, account] {
            return self ? self->DeleteAccount(account) : engine::CompletedTask();
        });
}

// The account is taken by value because the coroutine outlives the click: the row and its listener
// may be gone before the player answers.
engine::Task<> ui_SelectLoginAccountWindow::SelectAccount(z_LoginAccount account) {
    const engine::Ref<ui_SelectLoginAccountWindow> self(*this);
    const bool confirmed =
        co_await Confirm(true, "Change Account", "Are you sure you want to login to this account?", "Login");
    // A refusal sets nothing, so the list stays open for another choice.
    if (confirmed && self) self->SetResult(std::move(account));
}

engine::Task<> ui_SelectLoginAccountWindow::DeleteAccount(z_LoginAccount account) {
    const engine::Ref<ui_SelectLoginAccountWindow> self(*this);
    // Passing false puts the negative picture on "Delete" and the positive one on "Cancel".
    const bool confirmed = co_await Confirm(
        false, "Delete account",
        "Are you sure you want to delete this account?\nAll not synced saves will be deleted.", "Delete");
    // Both are needed: the player must have agreed, and the window must still exist for the
    // refresh below.
    if (!confirmed || !self) co_return;
    RequiredAuth().DeleteAccountFromDevice(account.playerId);
    // Rebuilds the rows from the service's state after the removal, including the one whose button
    // started this task.
    self->Init();
}

engine::Task<> ui_SelectLoginAccountWindow::LoginToNewAccountAsync() {
    const engine::Ref<ui_SelectLoginAccountWindow> self(*this);
    ui_WindowManager* manager = ui_WindowManager::Instance();
    ui_LoginWithRecoveryCodeWindow* window =
        manager ? manager->CreateWindow<ui_LoginWithRecoveryCodeWindow>() : nullptr;
    // The exception goes to the async listener that started this task; this window gets no result
    // and stays open.
    if (!window) throw std::runtime_error("There is no recovery-code login window");
    std::optional<z_LoginAccount> account = co_await window->ShowAndWaitResult();
    // An empty account means the login window was closed without success, and the player is back
    // at this list.
    if (account && self) self->SetResult(std::move(account));
}

void ui_SelectLoginAccountWindow::CreateNewAccount() {
    // Creating comes before Init, so the rebuilt rows are read from the list after the service has
    // added to it. No result is set here, so the player still has to choose an account.
    RequiredAuth().CreateOfflineAccountAndAddToList();
    Init();
}

}  // namespace Pelorin::Auth
