#pragma once

#include "game/weapons/BaseWeapon.hpp"

namespace Torvane::Weapons {

// A tool whose activation only takes it into the hand and whose deactivation puts it away.
class ShownWeapon : public PlayerBaseWeapon {
public:
    void OnActivate() override {
        PlayerBaseWeapon::OnActivate();
        ActiveObject();
    }
    void OnDeactivate() override {
        PlayerBaseWeapon::OnDeactivate();
        if (!wasActivate) return;
        wasActivate = false;
        DeactiveObject();
    }
};

}  // namespace Torvane::Weapons
