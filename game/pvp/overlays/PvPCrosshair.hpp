#pragma once

#include "engine/anim/Animator.hpp"
#include "game/ui/WindowPopup.hpp"

// The PvP crosshair: a hit animation and the shield icon's pulse.
class PvPCrosshair : public WindowPopup {
public:
    void OnHit() { Trigger("Hit"); }
    // The shield icon scales to 1.3 and back.
    void OnBlockDamage() { Trigger("Block"); }

private:
    void Trigger(const char* name) {
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(name);
    }
};
