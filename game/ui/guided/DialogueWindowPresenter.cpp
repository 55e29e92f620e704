/*
 * Connects the dialogue system's events to windows, the cursor and the game state. Each prompt
 * starts its own ShowLine task, which fills a window, waits for the answer and hands it back to
 * the dialogue system. The end event closes the open window and undoes what the first prompt set
 * up, with talking_ marking that there is something to undo.
 */
#include "game/ui/guided/DialogueWindowPresenter.hpp"

#include "engine/core/Log.hpp"
#include "engine/tasks/Task.hpp"
#include "game/core/GameManager.hpp"
#include "game/ui/CursorManager.hpp"
#include "game/ui/guided/DialogueWindow.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"

namespace {

using engine::DialogueSystem;

// One line in its window; the answer goes on with the conversation unless it ended meanwhile.
engine::Task<> ShowLine(engine::DialoguePrompt prompt, engine::Ref<DialogueWindow> windowTemplate) {
    // Both parameters are copies kept by the coroutine, since nobody awaits the task and it can
    // outlive the event call that supplied the prompt.
    ui_WindowManager* windows = ui_WindowManager::Instance();
    DialogueWindow* window = windows && windowTemplate
                                 ? dynamic_cast<DialogueWindow*>(windows->CreateWindow(*windowTemplate))
                                 : nullptr;
    if (!window) {
        engine::LogError("Dialogue: \"" + prompt.title + "\" has no window to show its line; ended");
        // No window means no answer could ever arrive, so the conversation is ended instead of
        // left waiting.
        DialogueSystem::Current().StopConversation();
        co_return;
    }
    window->Fill(prompt);
    const int32_t choice = co_await window->ShowAndWaitResult();
    DialogueSystem& dialogue = DialogueSystem::Current();
    // OnEnded also closes the window, which ends the wait with kClosed. By then the prompt is gone
    // or has another title, and this answer must not stop or advance anything.
    if (!dialogue.prompt() || dialogue.prompt()->title != prompt.title) co_return;
    // kClosed is tested first, so -1 never reaches Continue(); a choice that Continue() rejects
    // ends the conversation as well.
    if (choice == DialogueWindow::kClosed || !dialogue.Continue(choice)) dialogue.StopConversation();
}

}  // namespace

void DialogueWindowPresenter::Awake() {
    DialogueSystem& dialogue = DialogueSystem::Current();
    dialogue.SetLinesShown(true);
    promptSubscription_ = dialogue.promptShown().Subscribe(
        [this](const engine::DialoguePrompt& prompt) { OnPrompt(prompt); }, this);
    endSubscription_ =
        dialogue.conversationEnded().Subscribe([this](const std::string& title) { OnEnded(title); }, this);
}

void DialogueWindowPresenter::OnDestroy() {
    DialogueSystem& dialogue = DialogueSystem::Current();
    dialogue.promptShown().Unsubscribe(promptSubscription_);
    dialogue.conversationEnded().Unsubscribe(endSubscription_);
    dialogue.SetLinesShown(false);
}

void DialogueWindowPresenter::OnPrompt(const engine::DialoguePrompt& prompt) {
    // Later lines skip this block, so one cursor unlock is matched by one restore in OnEnded.
    if (!talking_) {
        talking_ = true;
        if (Torvane::GameManager* game = Torvane::GameManager::Instance())
            game->ChangeState(Torvane::GameState::Talk);
        if (CursorManager* cursor = CursorManager::Instance()) cursor->SetCursorLock(false);
    }
    ShowLine(prompt, windowTemplate).Forget();
}

void DialogueWindowPresenter::OnEnded(const std::string& /*title*/) {
    if (ui_WindowManager* windows = ui_WindowManager::Instance())
        if (const engine::Ref<DialogueWindow> open = windows->GetLastOpenedWindow<DialogueWindow>())
            open->Close();
    if (!talking_) return;
    talking_ = false;
    if (CursorManager* cursor = CursorManager::Instance()) cursor->RestoreCursorState();
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    // Only Talk is turned back into InGame; a state set by something else in the meantime is kept.
    if (game && game->gameState() == Torvane::GameState::Talk) game->ChangeState(Torvane::GameState::InGame);
}
