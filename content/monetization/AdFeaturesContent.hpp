#pragma once

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

class BaseUIManager;

namespace content {

// The templates of the day cards, their reward cells and the speed-up badge.
void RegisterAdFeatureTemplates(engine::App& app);
// The daily-bonus window, the speed-up badges with their confirmation, and the watch-ads offers'
// controller, banners and popup.
void AddAdFeatureWindows(BaseUIManager& ui, engine::SceneObject& hud, engine::ui::RectTransform& canvas);
// The daily-bonus window alone.
void AddDailyBonusWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas);
void AddSpeedUpBadges(BaseUIManager& ui, engine::SceneObject& hud, engine::ui::RectTransform& canvas);
void AddWatchAdsOffers(engine::SceneObject& hud, engine::ui::RectTransform& canvas);
void RegisterDailyBonusTemplates(engine::App& app);
void RegisterSpeedUpTemplates(engine::App& app);
// A speed-up component on a device piece that makes a product over time; nothing on other pieces.
void AddSpeedUpPart(engine::SceneObject& root);

}  // namespace content
