/*
 * Turns a tool's aim into a flying arrow. AimDirection gives the direction from the launch point
 * to what the screen centre shows, and LaunchProjectile creates the arrow, over the network or
 * from the pool, and hands it to BowArrow::Shoot with the force. The two do not call each other:
 * the caller combines direction and strength into the force.
 */
#include "game/weapons/arrows/LaunchProjectile.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/Camera.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/weapons/BaseWeapon.hpp"
#include "game/weapons/arrows/BowArrow.hpp"

namespace Torvane::Weapons {
namespace {

constexpr float kAimReach = 1000.0f;
constexpr float kNearlyMet = 0.00001f;

}  // namespace

engine::Vector3 AimDirection(PlayerBaseWeapon& tool, const engine::Transform* from) {
    ::Player* owner = tool.PlayerOwner();
    PlayerCameraControl* view = owner ? owner->cameraControll.get() : nullptr;
    const LayerManager* layers = LayerManager::Instance();
    engine::RaycastHit hit;
    // The ray runs from the screen centre but the direction is taken from the launch point, which
    // corrects for the offset between the two. From (3, 0, 0) to a hit at (0, 0, 4) the difference
    // is (-3, 0, 4) with length 5, giving (-0.6, 0, 0.8).
    if (view && from && view->DoCenterScreenRaycast(hit, kAimReach, layers ? layers->bowArrowLayerMask : 0)) {
        const engine::Vector3 toHit = hit.point - from->position();
        return engine::Magnitude(toHit) > kNearlyMet ? engine::Normalized(toHit) : engine::Vector3(0.0f);
    }
    // Prefers the owner's own camera, then the global main camera, then plain +z, so a caller gets
    // a unit direction even without any camera.
    const engine::Camera* camera = view && view->mainCamera ? view->mainCamera.get() : engine::Camera::main();
    return camera ? camera->transform().forward() : engine::Vector3(0.0f, 0.0f, 1.0f);
}

BowArrow* LaunchProjectile(PlayerBaseWeapon& tool, engine::NetworkView* view, const std::string& templateName,
                           const engine::Transform* at, const engine::Vector3& force) {
    ::Player* owner = tool.PlayerOwner();
    const engine::Vector3 position = at ? at->position() : tool.transform().position();
    engine::SceneObject* object = nullptr;
    const bool online = LobbyController::InRoom() && view && view->IsMine();
    if (online) {
        // The identity rotation is temporary: Shoot turns the arrow along the force, unless the
        // force is almost zero.
        object = engine::RoomService::Get().Instantiate(templateName, position, engine::kIdentityRotation);
    } else if (engine::ObjectPool* pool = engine::ObjectPool::Instance()) {
        object =
            pool->SpawnTemplate(templateName, {.position = position,
                                               .rotation = at ? at->rotation() : engine::kIdentityRotation,
                                               .underPool = false});
        if (object) object->transform().SetLocalScale(engine::Vector3(1.0f));
    }
    BowArrow* arrow = object ? object->GetComponent<BowArrow>() : nullptr;
    // Covers a failed creation, a missing pool and a template without a BowArrow alike; callers
    // must expect null.
    if (!arrow) {
        engine::LogError("no projectile could be made from \"" + templateName + "\"");
        return nullptr;
    }
    // BowArrow lets an arrow strike players only when this is set, so arrows from the pool leave
    // players alone on that path.
    if (online && owner) arrow->playerOwner = *owner;
    arrow->Shoot(force, owner ? owner->GetComponentInChildren<PlayerDamagable>(true) : nullptr);
    return arrow;
}

}  // namespace Torvane::Weapons
