/*
 * Sets the canvas scaler's match to 1 or 0 from the ratio of width to height. The first value
 * comes from the saved settings on Awake, if they are loaded; later ones come from resolution
 * events, which arrive only while the component is enabled.
 */
#include "game/ui/layout/MenuScalerMobile.hpp"

#include "engine/render/Screen.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsResolutionOption.hpp"

void MenuScalerMobile::Awake() {
    SettingsGameManager* settings = SettingsGameManager::Instance();
    if (settings && settings->loaded())
        UpdateMatch(static_cast<float>(settings->model().currentResolutionWidth),
                    static_cast<float>(settings->model().currentResolutionHeight));
    // Records the screen size at Awake; the match is computed from the saved resolution and not
    // from these fields.
    resolutionX = engine::Screen::width();
    resolutionY = engine::Screen::height();
}

void MenuScalerMobile::OnEnable() {
    SettingsResolutionOption::ResolutionChanged().Subscribe(
        [this](float width, float height) { OnResolutionChanged(width, height); }, this);
}

void MenuScalerMobile::OnDisable() {
    SettingsResolutionOption::ResolutionChanged().UnsubscribeOwner(this);
}

void MenuScalerMobile::UpdateMatch(float width, float height) {
    // Written as a negated comparison, so that a NaN height is turned away along with zero and
    // negative ones.
    if (!canvasScaler || !(height > 0.0f)) return;
    // 2400 by 1080 is about 2.22 and gives 1; 1920 by 1080 is about 1.78 and gives 0.
    canvasScaler->SetMatchWidthOrHeight(width / height >= kWideRatio ? 1.0f : 0.0f);
}
