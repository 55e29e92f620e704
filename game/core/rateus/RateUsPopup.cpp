/*
 * Holds the two callbacks of one opening and passes the chosen rating to the first. They run
 * before the window is closed, because OnClose drops both.
 */
#include "game/core/rateus/RateUsPopup.hpp"

void RateUsPopup::OpenWindow(std::function<void(int32_t)> rate, std::function<void()> cancel) {
    rateAction = std::move(rate);
    cancelAction = std::move(cancel);
    if (rateButton) rateButton->SetActive(false);
    WindowPopup::OpenWindow();
}

void RateUsPopup::SetRate(int32_t stars) {
    currentRating = stars;
    for (size_t i = 0; i < starButtons.size(); ++i) {
        if (!starButtons[i]) continue;
        const engine::Transform& star = starButtons[i]->transform();
        // A rating of 3 lights indexes 0, 1 and 2 and darkens the rest, so a lower choice undoes a
        // higher one.
        if (star.childCount() > 1) star.GetChild(1).gameObject().SetActive(static_cast<int32_t>(i) < stars);
    }
    if (rateButton) rateButton->SetActive(true);
}

void RateUsPopup::Rate() {
    if (rateAction) rateAction(currentRating);
    CloseWindow();
}

void RateUsPopup::Button_Close() {
    if (cancelAction) cancelAction();
    CloseWindow();
}

void RateUsPopup::OnClose() {
    WindowPopup::OnClose();
    rateAction = nullptr;
    cancelAction = nullptr;
}
