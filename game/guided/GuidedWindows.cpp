#include "game/guided/GuidedWindows.hpp"

void BasePuzzleWindow::OpenWindow(std::function<void()> solved, std::function<void()> closed) {
    onSolved = std::move(solved);
    onClosed = std::move(closed);
    WindowPopup::OpenWindow();
}

void BasePuzzleWindow::Button_Solve() {
    std::function<void()> solved = std::move(onSolved);
    onSolved = nullptr;
    onClosed = nullptr;
    CloseWindow();
    if (solved) solved();
}

void BasePuzzleWindow::OnClose() {
    WindowPopup::OnClose();
    std::function<void()> closed = std::move(onClosed);
    onClosed = nullptr;
    if (closed) closed();
}
