#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/ui/hud/InGameWindow.hpp"

// On the playing HUD: in play the inventory and crafting keys (Tab and C, the gamepad's Back, the
// HUD's own buttons), O for the shop and, in a PvP room, L for the match's scores open their windows
// as the HUD's buttons do. It acts after every frame's Update
// and only when the game was in play the frame before too, so a key that closed a window or left a
// placing mode in this frame does not open one again.
class HudMenuKeys final : public engine::Behaviour {
public:
    engine::Ref<InGameWindow> hud;

protected:
    void LateUpdate() override;
    void OnDisable() override { inPlayBefore_ = false; }

private:
    bool inPlayBefore_ = false;
};
