#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RpcTable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/ToolDataSaves.hpp"

namespace engine {
class NetworkView;
}

// The flare pistol: loaded flares kept in its cell, a scripted shot that every peer replays.
class SignalPistol final : public Torvane::Weapons::PlayerBaseWeapon, public engine::RpcReceiver {
public:
    using SignalPistolDataSave = ::SignalPistolDataSave;
    static constexpr const char* SIGNAL_SHOOT_SEQ_ID = "SignalPistol_Shoot";
    static constexpr const char* SIGNAL_RELOAD_SEQ_ID = "ReloadSignalPistol";
    static constexpr float kReadyDelay = 0.5f;

    int32_t capacity = 1;
    bool infiniteAmmo = false;
    SignalPistolDataSave signalPistolModel;
    engine::Ref<engine::Animator> pistolAnimator;
    engine::Ref<engine::Transform> AimTargetTransform;  // the view's orientation for a shot
    engine::Ref<engine::Transform> aimTransform;        // the muzzle
    std::string bulletTemplate;
    float bulletForce = 32.0f;
    bool isShootingNow = false;
    bool isReloadingNow = false;
    bool canUse = false;
    float canUseTimeDelay = 0.0f;
    engine::Ref<Torvane::UI::Slots::SlotModel> currentSlotModel;
    engine::Ref<engine::NetworkView> netView;

    int32_t CurrentAmmo() const { return signalPistolModel.currentAmmo; }
    // Stores the count and writes it into the cell while that still holds a pistol.
    void SetCurrentAmmo(int32_t ammo);

    SignalPistol();
    void OnActivate() override;
    void OnDeactivate() override;
    void LoadingDataFrom(Torvane::UI::Slots::SlotModel* cell);
    void UpdateView();
    bool HasAmmo();
    bool CanShoot() const { return signalPistolModel.currentAmmo >= 1 && !isShootingNow; }
    bool NeedReloading() const { return signalPistolModel.currentAmmo <= 0; }
    void Shoot();
    void Reload();
    void RPC_SpawningBullet();
    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Fire();
    void WearPistol();
    void SetControls(bool enabled);
    void SetShootAnim(bool shoot);
    void SetReloadAnim(bool reload);
};
