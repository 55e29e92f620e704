#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/player/camera/CameraViewType.hpp"
#include "game/utils/assets/GameplayConst.hpp"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine
namespace Torvane::Building {
class ZipLineBaseBuilding;
}
class FirstPersonController;
class ZipLineHook;

// A cable's ride object: the local rider slides on a hook toward the lower post; the other peers
// show a copy of the hook on the rider's body.
class ZipLineInteractionTrigger : public InteractionObject {
public:
    static constexpr float kSamePointDistance = 0.00001f;

    bool _zipping = false;  // the local client's rider is on the ride
    engine::Ref<engine::Rigidbody> _localZip;
    engine::Ref<FirstPersonController> _playerFpsController;
    engine::Ref<Torvane::Building::ZipLineBaseBuilding> _zipLine1;
    engine::Ref<Torvane::Building::ZipLineBaseBuilding> _zipLine2;
    engine::Vector3 _startPoint{0.0f};
    engine::Vector3 _endPoint{0.0f};
    engine::Ref<const GameplayConst> _gameplayConst;
    engine::Ref<ZipLineHook> _zipHookObject;
    // Hook copies of other riders, one per rider's controller.
    std::vector<std::pair<engine::Ref<FirstPersonController>, engine::Ref<engine::SceneObject>>> player2zip;

    void SetData(Torvane::Building::ZipLineBaseBuilding& from, Torvane::Building::ZipLineBaseBuilding& to,
                 const GameplayConst& gameplayConst);
    // The cable joins exactly these two posts, in this order.
    bool CheckZipLines(const Torvane::Building::ZipLineBaseBuilding* from,
                       const Torvane::Building::ZipLineBaseBuilding* to) const;

    void Interact(Player& instigator, bool forceAction) override;

    // The point of the cable nearest to the position.
    engine::Vector3 GetStartPoint(const engine::Vector3& playerPos) const;
    // The lower post's cable point by rounded heights; at equal heights the one the rider faces.
    engine::Vector3 GetEndPoint(const FirstPersonController& controller) const;
    // False at the lower post, within the arrival distance of its cable point.
    bool CanAttach(const engine::Vector3& playerPosition) const;
    void AttachZipline(Player& player, const engine::Vector3& playerPos);
    // Ends the ride: the rider back on its player object, the hook gone.
    void ResetZipline();
    // Ends the ride; a local rider tells the others.
    void DetachPlayer(Player& player);
    void SetZippingNextFrame(bool value);
    void SetZipping(bool value) { _zipping = value; }
    // The rider hangs from the hook's first- or third-person attach point.
    void UpdateViewHookedObject(bool isFpsCamera);

    // Another peer's rider: a hook copy on its body, and its removal.
    void SpawnZipline(Player& player, const engine::Vector3& playerPos);
    void DestroyZipline(Player& player);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    const GameplayConst& Gameplay() const;
    // The hook copy of the rider's controller, none when it has none.
    engine::SceneObject* CopyOf(const FirstPersonController& controller) const;
    engine::SceneObject* MakeHook(const engine::Vector3& position, const engine::Quaternion& rotation);
    void OnPlayerCameraChanged(CameraViewType view);
    static void SendAnimation(Player& player, bool zipping, const ZipLineInteractionTrigger& line);

    mutable std::optional<GameplayConst> defaults_;
    int32_t zippingAtFrame_ = -1;  // the frame from which `_zipping` takes the pending value
    bool pendingZipping_ = false;
};
