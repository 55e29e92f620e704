#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "game/building/BuildItemId.hpp"

class Player;
namespace engine {
class SceneObject;
}
class WaveObjectMover;
namespace engine {
class Transform;
}

namespace Torvane::Building {

class BasePoolingBuilding;
class BuildTrigger;
class MovableBuildingTrigger;
class PhantomScript;

// Where a preview stands on a snap collider of a type, in the holder's space.
struct BuildOffset {
    Enums::BuildItemId buildId = Enums::BuildItemId::None;
    engine::Vector3 posOffset{0.0f};
    engine::Vector3 rotationOffset{0.0f};  // Euler degrees
};

// One place on a piece where another piece can be put: poses the preview at its holder, turns it
// on request and, on the action press or a forcing message, builds a new piece there or moves a
// carried one there.
class BaseBuildTriggerCollider : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> phantomParent;  // the preview holder
    engine::Ref<BuildTrigger> buildTrigger;
    std::vector<BuildOffset> BuildOffsets;
    bool allowFreePlacementHorizontal = true;
    bool allowFreePlacementVertical = true;

    // Raised after the local player built, or moved, a piece through a collider.
    static engine::Event<Enums::BuildItemId>& PlayerBuiltEvent();
    static engine::Event<Enums::BuildItemId>& PlayerMoveEvent();
    // The free-rotation angles shared by every collider.
    static engine::Vector3& phantomRotation();
    // Raised while a received building message is handled.
    static bool& nowUpdatePositionByNetwork();

    virtual BaseBuildTriggerCollider* HandleMoving(engine::RaycastHit& hit, bool forceMove,
                                                   Player* instigator, MovableBuildingTrigger& marker);
    virtual BaseBuildTriggerCollider* HandleBuilding(Enums::BuildItemId type, engine::RaycastHit& hit,
                                                     bool forceBuild, Player* instigator);
    virtual void OnBuildOut() {}

    void SetPhantomPos(Enums::BuildItemId type, engine::RaycastHit& hit);
    BuildOffset GetOffsetData(Enums::BuildItemId type);
    engine::Transform* GetParentBuild(Enums::BuildItemId type) const;
    void Rotate(Enums::BuildItemId type);
    engine::Vector3 initialPhantomRotation();

    // Set-up steps: the holder is the first child (or a new "PhantomParent"), the snap set the
    // closest above, the layer the snap-collider layer.
    void Fill();
    void Create();

protected:
    // Switches the sway of the collider's raft off for its life and back when it ends.
    class SwayPause {
    public:
        explicit SwayPause(const BaseBuildTriggerCollider& collider);
        ~SwayPause();
        SwayPause(const SwayPause&) = delete;
        SwayPause& operator=(const SwayPause&) = delete;

    private:
        engine::Ref<WaveObjectMover> mover_;
    };

    void UpdatePositionRotation(engine::RaycastHit& hit, PhantomScript& preview, const BuildOffset& offset);
    // The holder's local Euler angles back to where they were when the collider was made.
    void ResetHolder();
    // The action: forced, or pressed this frame while the instigator may build.
    static bool ActionTaken(bool force, const Player* instigator);
    static bool IsLocal(const Player* instigator);
    // The rotate buttons shown while the type's cached preview shows, hidden otherwise.
    void RotateIfShowing(Enums::BuildItemId type);
    static void HideRotateButtons();
    BasePoolingBuilding* ClosestPieceAbove() const;
    // The cached preview of the type when it shows.
    static PhantomScript* ShowingPhantom(Enums::BuildItemId type);
    // The root of the collider's raft at height 1 with the floor rotation.
    void RootToFloorPose() const;
    // A piece laid flat on the floor: the root turned to the floor rotation, the preview posed at the
    // hit (with the rotate buttons for the local player) and, when the action is taken, the root in
    // its floor pose. False when the action is not taken.
    bool StartFloorPlacement(Enums::BuildItemId type, engine::RaycastHit& hit, bool force,
                             Player* instigator);
    // A piece of the type from the pool, hung on the parent keeping its world pose.
    static BasePoolingBuilding* PieceFromPool(engine::SceneObject& object, engine::Transform* parent);
    static BasePoolingBuilding* PieceFromPool(Enums::BuildItemId type, engine::Transform* parent);
    static void TakePose(BasePoolingBuilding& piece, const engine::Transform& pose);
    void HolderToNoRotation();

    // What the builder's client does after a build or a move.
    static void BuildBookkeeping(Player* instigator, Enums::BuildItemId type);
    static void MoveBookkeeping(Player* instigator, Enums::BuildItemId type);
    static void SpendRecipe(Player* instigator, Enums::BuildItemId type);
    static void WearTool(Player& instigator);
    static void PlayBuildSound(const engine::Vector3& position);
    static void PlayBuildBurst(const engine::Transform& at, const BasePoolingBuilding& piece);

private:
    void EnsureCreated();

    bool created_ = false;
    engine::Vector3 initialPhantomRotation_{0.0f};
    std::map<Enums::BuildItemId, BuildOffset> buildOffsetsCache_;
};

}  // namespace Torvane::Building
