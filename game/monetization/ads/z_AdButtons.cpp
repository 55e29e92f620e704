/*
 * Provides three ad controls: one that requests an ad, one that presses its own button after a
 * delay, and one that mirrors a placement's availability. The last two poll the ad manager each
 * frame and share the "mm:ss" formatter for their labels.
 */
#include "game/monetization/ads/z_AdButtons.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/monetization/z_AdManager.hpp"

std::string MinutesAndSeconds(float seconds) {
    // Negative input counts as 0 and fractions are cut: 75.9 gives "01:15". The minutes are taken
    // modulo 100 to stay at two digits.
    const int whole = static_cast<int>(std::max(0.0f, seconds));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (whole / 60) % 100, whole % 60);
    return text;
}

void z_ShowAdButton::Start() {
    if (!autoSubscribe) return;
    engine::ui::Button* own = GetComponent<engine::ui::Button>();
    if (!own) {
        engine::LogError("z_ShowAdButton: Button not found", this);
        return;
    }
    own->onClick().Subscribe([this] { TryShowAd(); }, this);
}

void z_ShowAdButton::TryShowAd() const {
    TryShowAdWithCallback({});
}

void z_ShowAdButton::TryShowAdWithCallback(std::function<void(bool)> callback) const {
    if (z_AdManager* ads = z_AdManager::Instance()) ads->TryShow(placement, std::move(callback));
}

void z_AdButtonWithAutoClick::OnEnable() {
    // Each enable starts a fresh countdown with the full delay, even after an earlier press or
    // stop.
    clicked = false;
    timer = delay;
    if (button) button->onClick().Subscribe([this] { clicked = true; }, this);
}

void z_AdButtonWithAutoClick::Stop() {
    if (label) label->gameObject().SetActive(false);
    // Reuses the pressed flag to end the countdown, so Update returns early and the button is not
    // raised.
    clicked = true;
}

void z_AdButtonWithAutoClick::Update() {
    if (clicked) return;
    const z_AdManager* ads = z_AdManager::Instance();
    if (ads && ads->isAnyAdShowing()) return Stop();
    timer = std::max(0.0f, timer - engine::App::Current().time().deltaTime());
    if (label) {
        label->SetText(MinutesAndSeconds(timer));
        label->gameObject().SetActive(true);
    }
    if (timer > 0.0f) return;
    // Set before the press, so the countdown is over whatever the handlers do, and also when no
    // button is assigned.
    clicked = true;
    if (button) button->onClick().Raise();
}

void z_AdButtonWithCooldown::Update() {
    z_AdManager* ads = z_AdManager::Instance();
    if (!ads || !placement) return;
    // Unavailability outranks the timer: the label then reads "Not available" even if time is
    // left. The two conditions below are exact opposites, so one object is shown at a time.
    const bool available = ads->IsPlacementAvailable(*placement);
    const float left = ads->GetTimeout(*placement).timeLeft();
    if (labelWithTimer) {
        if (!available)
            labelWithTimer->SetText("Not available");
        else if (left > 0.0f)
            labelWithTimer->SetText(MinutesAndSeconds(left));
    }
    if (whenAvailable) whenAvailable->SetActive(available && left <= 0.0f);
    if (whenTimeout) whenTimeout->SetActive(!available || left > 0.0f);
}
