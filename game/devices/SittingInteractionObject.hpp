#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/player/ArmsAnimator.hpp"

// A seat: one player at a time sits with a fixed view; the use is replayed on every peer and
// getting up frees the seat everywhere.
class SittingInteractionObject : public InteractionObject {
public:
    static constexpr const char* SittingSeq = "SittingChair";
    static constexpr const char* StandUpSeq = "StandUpChair";
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kTurnSeconds = 0.7f;

    bool _lerpMoveAnim = true;                       // the camera glides to the seat instead of jumping
    engine::Ref<engine::Transform> containerParent;  // carries the sitter's camera pivot
    engine::Ref<engine::Transform> targetCamPos;
    engine::Ref<engine::Transform> ThirdPersonAnimatorPosition;
    ArmsAnimator::SitItemInteract sitItemInteractAnimationType = ArmsAnimator::SitItemInteract::None;
    bool IsCurrentlyInUse = false;

    void Interact(Player& instigator, bool forceAction) override;

private:
    engine::Routine HoldBodyWhileSitting(engine::Ref<Player> sitter);
};
