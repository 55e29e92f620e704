#pragma once

#include <map>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/player/body/TransformLocalView.hpp"

// Moves the held-item views between a first-person hand bone and this third-person hand bone.
class BoneReparent : public engine::Behaviour {
public:
    static constexpr int kThirdPersonLayer = 0;
    static constexpr int kHandWeaponLayer = 21;

    bool IsRightHand = false;
    engine::Ref<engine::Transform> Bone;  // the first-person bone whose children are the views

    // Every child of the first-person bone comes here, its first-person view recorded.
    void ReparentToThirdPerson();
    // Every recorded child goes back to its first-person view; others stay.
    void ReparentToFirstPerson();
    TransformLocalView SaveView(engine::Transform& moved);
    void ApplyView(engine::Transform& moved) const;

private:
    std::map<const engine::Transform*, TransformLocalView> transform2view_;
};
