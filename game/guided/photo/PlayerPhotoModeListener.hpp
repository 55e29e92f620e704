#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/player/EmotionPose.hpp"

class Player;

namespace Torvane {

// The player's side of photo mode: the body in the third person in a pose, the tools put away, the
// photo camera, and the head that may follow the camera.
class PlayerPhotoModeListener : public engine::Behaviour {
public:
    // The head's parent turns this share of the way to the head's look each frame.
    static constexpr float kNeckFollow = 0.35f;

    engine::Ref<::Player> _player;
    bool inPhotoMode = false;
    EmotionPose defaultPose = EmotionPose::Pose;
    EmotionPose _currentPose = EmotionPose::Pose;
    bool lookAtCamera = false;
    // Zero: no look-at point since photo mode was entered.
    engine::Vector3 lastLookAtCameraPosition{0.0f};

    void PhotoModeOnEnterMode();
    void PhotoModeOnExitMode();
    void PhotoModeOnPropertiesChanged(PhotoModeProperty property);
    void NextPhotoModePose();
    // The crossbow shows only for the crossbow poses, the katana only for the katana poses.
    void ApplyWeapon(EmotionPose pose);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // A player of the remote side keeps its own view; only the local one reacts.
    bool Reacts() const;
    bool Seated() const;
    void TurnHead();
};

}  // namespace Torvane
