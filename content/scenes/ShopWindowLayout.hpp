#pragma once

#include "engine/ui/RectTransform.hpp"

class BaseUIManager;
class PauseWindow;

namespace content {

// The shop window with its four pages, the purchase cover and the counters.
void AddShopWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas);
// The pause menu's offer frames, each with its countdown badge.
void AddPauseOfferFrames(engine::SceneObject& pauseWindow);
// The HUD's banner that offers creative mode, and the notice that creative mode is locked, whose ok
// opens the creative-mode purchase.
void AddCreativeOffers(BaseUIManager& ui, engine::SceneObject& hud, engine::ui::RectTransform& canvas);

}  // namespace content
