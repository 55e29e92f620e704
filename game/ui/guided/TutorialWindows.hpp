#pragma once

#include <functional>

#include "engine/tasks/Routine.hpp"
#include "game/ui/WindowPopup.hpp"

// A tutorial window: it frees the cursor while open and runs its close action once when it closes.
class TutorialWindow : public WindowPopup {
public:
    std::function<void()> windowClosed;

    void SetCloseAction(std::function<void()> action) { windowClosed = std::move(action); }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Routine NotifyClosedAtEndOfFrame();
};

// A numbered step window of the tutorial, confirmed with its OK button.
class SkipableTutorialWindow : public TutorialWindow {
public:
    std::function<void()> _okAction;

    using WindowPopup::OpenWindow;
    void OpenWindow(std::function<void()> okAction);
    // Closes the window, then runs the confirmation once.
    void Button_Ok();
};

// Offers to start or to skip the tutorial.
class ChooseModeTutorialWindow : public TutorialWindow {
public:
    std::function<void()> startTutorAction;
    std::function<void()> skipTutorAction;

    using WindowPopup::OpenWindow;
    void OpenWindow(std::function<void()> start, std::function<void()> skip);
    void Button_StartTutorial();
    void Button_SkipTutorStartGame();

protected:
    void OnClose() override;
};
