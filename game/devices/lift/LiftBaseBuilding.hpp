#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/tween/Tweener.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// A lift piece: the base lift (`Lift`), whose platform moves, or a section stacked on it
// (`LiftExpand`), which adds a floor of travel; one class serves both, the template sets the type.
// Heights are the platform's, taken in the base lift's frame: 0 is the bottom floor and floor k lies
// at k x FLOOR_HEIGHT. Every peer moves its own platform; its height is neither saved nor sent.
class LiftBaseBuilding : public PoolingPiece<Enums::BuildItemId::Lift, SBILift, &SavingDataLists::lifts> {
public:
    static constexpr float FLOOR_HEIGHT = 2.5f;
    static constexpr float EPS_HEIGHT = 0.2f;  // a target closer than this starts no move

    engine::Ref<engine::Rigidbody> movablePart;  // the platform (hidden on sections)
    int32_t lastFloorIndex = 0;                  // where the last move ended
    float speedMove = 2.0f;                      // units per second
    float maxY = FLOOR_HEIGHT;                   // the platform's highest height
    int32_t parenLiftId = -1;                    // the base lift's id on a section
    engine::TweenerHandle<float> moveTween;      // the running move, if any
    bool IsStoped = false;                       // stop at the next floor
    engine::Vector3 lastPos{0.0f};               // the platform's world position at the last step

    // Raised after a section's removal has been handled.
    static engine::Event<>& Remove();
    // Raised when any lift piece has appended its record.
    static engine::Event<>& Build();
    // Raised with the floor index the platform passes or reaches.
    static engine::Event<int32_t>& LiftFloorChanged();

    // The template sets the type: `Lift` or `LiftExpand`.
    void Fill() override { BasePoolingBuilding::Fill(); }
    // A base lift: one floor high, no parent lift, its platform shown.
    void SetAsParent();
    // Stacks this section on the parent lift, which reaches one floor higher.
    void SetParentId(LiftBaseBuilding& parentLift);

    void OnBuildHammer() override;
    void Load(const SavingBuildableItem& record) override;
    void OnDeactivated() override;

    // `i` plus the number of records below `parentId` in the tree of `parentLiftId` links; each
    // record counts once, so links that loop end.
    static int32_t GetFloors(int32_t parentId, int32_t i, const std::vector<SBILift>& records);

    // Moves the platform to the height (clamped to the travel) at `speedMove`, or at once; a target
    // within EPS_HEIGHT does nothing. A running move is replaced without being stopped.
    void MoveToFloor(float newY, bool immediately);
    // MoveToFloor unless a move runs.
    void TryMove(float floorHeight);
    void MoveToFirstFloor() { TryMove(0.0f); }
    void MoveToMaxFloor() { TryMove(maxY); }
    void MoveUpFloor();
    void MoveDownFloor();
    // The running move turns into one to the next floor on its way.
    void StopMove();
    bool IsMoving() const { return moveTween.IsActive(); }
    int32_t GetCurrentFloorIndex() const;
    // The platform's height in this lift's frame.
    float PlatformHeight() const;
    // The height in this lift's frame of a world point.
    float HeightOf(const engine::Vector3& world) const;

    // This stacked section was removed from the world position `sectionPosition` (taken before the
    // removal moved it to its pool): its base lift reaches to one floor below that height, at least
    // one floor, and its platform drops to the new top at once; `Remove` is raised in every case.
    void AssignLiftNewFloorRemove(const engine::Vector3& sectionPosition);

protected:
    void FillOwnFields(SBILift& record) override;

private:
    void SetPlatformShown(bool shown);
    // The world height of the platform at the height, its x and z kept.
    float WorldHeightAt(float height) const;
    // The platform at the height at once.
    void PlacePlatform(float height);
    void OnMoveStep(engine::Tweener<float>& move, float& aim);
    void OnMoveComplete(float height);
    void StopLoopSound();

    engine::EventInstance loopSound_;
};

}  // namespace Torvane::Building
