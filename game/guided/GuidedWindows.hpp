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

// A chest puzzle, opened with what to do when it is solved and when it closes unsolved.
class BasePuzzleWindow : public WindowPopup {
public:
    std::function<void()> onSolved;
    std::function<void()> onClosed;

    using WindowPopup::OpenWindow;
    void OpenWindow(std::function<void()> solved, std::function<void()> closed) {
        onSolved = std::move(solved);
        onClosed = std::move(closed);
        WindowPopup::OpenWindow();
    }
};
class BarelyBreakPuzzleWindow : public BasePuzzleWindow {};
class JigsawPuzzleWindow : public BasePuzzleWindow {};
class OneLinePuzzleWindow : public BasePuzzleWindow {};
