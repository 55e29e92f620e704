#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "game/core/GameState.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"

// During play, outside rooms and the intro cutscene, counts down on screen whenever its placement
// is ready and then pauses the game and shows the ad; scene changes and leaving the menus restart
// the placement's timeout.
class z_AdAutorunManager : public engine::Behaviour {
public:
    static constexpr const char* kNotificationKey = "AdsManager/AutorunAds/NotificationAds";

    int32_t showNotificationBeforeInSeconds = 5;
    z_AdPlacementRef adPlacement;
    bool isCutsceneScene = false;
    float countdownTimer = 0.0f;
    bool countdownStarted = false;
    bool isAdShowing = false;
    int32_t prevLeftTimeNotification = 0;

    bool CanShow() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnSceneChanged(const std::string& sceneName);
    void OnGameStateChanged(Torvane::GameState previous, Torvane::GameState next);
    void ShowCountdownToast();
    void ShowAd();
};
