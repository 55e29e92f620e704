#pragma once

#include <functional>

#include "game/ui/WindowPopup.hpp"

// Photo mode and raft sharing.
class PhotoModeWindow : public WindowPopup {};
class ScreenshotCapturedWindow : public WindowPopup {};
class ShareDovoWindow : public WindowPopup {};
class ShareDovoInfoWindow : public WindowPopup {};

// A Christmas route list.
class ChristmasRouteListWindow : public WindowPopup {};

// A chest puzzle, opened with what to do when it is solved and when it closes unsolved. The game
// itself is left to each kind; `Button_Solve` ends it solved.
class BasePuzzleWindow : public WindowPopup {
public:
    std::function<void()> onSolved;
    std::function<void()> onClosed;

    using WindowPopup::OpenWindow;
    void OpenWindow(std::function<void()> solved, std::function<void()> closed);
    // The solved action runs and the window closes without the closed action.
    void Button_Solve();

protected:
    void OnClose() override;
};
class BarelyBreakPuzzleWindow : public BasePuzzleWindow {};
class JigsawPuzzleWindow : public BasePuzzleWindow {};
class OneLinePuzzleWindow : public BasePuzzleWindow {};
