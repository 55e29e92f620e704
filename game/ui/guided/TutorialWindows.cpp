/*
 * Reports tutorial windows to the tutorial manager and runs their stored actions. Opening is
 * reported at once, closing at the end of the frame, after the close action. Each action is moved
 * out of its field before it runs, so it runs once and may store a successor.
 */
#include "game/ui/guided/TutorialWindows.hpp"

#include <utility>

#include "engine/tasks/Waits.hpp"
#include "game/guided/TutorialManager.hpp"

namespace {

// Takes a single-use action out of its field.
std::function<void()> Take(std::function<void()>& action) {
    std::function<void()> taken = std::move(action);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    action = nullptr;
    return taken;
}

}  // namespace

void TutorialWindow::OnOpen() {
    WindowPopup::OnOpen();
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->OnOpenTutorialWindow();
}

void TutorialWindow::OnClose() {
    WindowPopup::OnClose();
    if (std::function<void()> closed = Take(windowClosed)) closed();
    if (isActiveAndEnabled()) StartRoutine(NotifyClosedAtEndOfFrame());
}

engine::Routine TutorialWindow::NotifyClosedAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->OnCloseTutorialWindow();
}

void SkipableTutorialWindow::OpenWindow(std::function<void()> okAction) {
    // Stored even if the window is already open, when the base call does nothing.
    _okAction = std::move(okAction);
    WindowPopup::OpenWindow();
}

void SkipableTutorialWindow::Button_Ok() {
    // Taken before closing, because the close action may reopen the window with a new
    // confirmation.
    std::function<void()> ok = Take(_okAction);
    CloseWindow();
    if (ok) ok();
}

void ChooseModeTutorialWindow::OpenWindow(std::function<void()> start, std::function<void()> skip) {
    startTutorAction = std::move(start);
    skipTutorAction = std::move(skip);
    WindowPopup::OpenWindow();
}

void ChooseModeTutorialWindow::Button_StartTutorial() {
    // Unlike in Button_Ok, the action runs while the window is still open.
    if (std::function<void()> start = Take(startTutorAction)) start();
    CloseWindow();
}

void ChooseModeTutorialWindow::Button_SkipTutorStartGame() {
    if (std::function<void()> skip = Take(skipTutorAction)) skip();
    CloseWindow();
}

void ChooseModeTutorialWindow::OnClose() {
    // Drops the choice not made, before the base runs a close action that could store new ones.
    startTutorAction = nullptr;
    skipTutorAction = nullptr;
    TutorialWindow::OnClose();
}
