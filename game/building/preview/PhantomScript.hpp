/*
 * Declares the preview of a piece: its pose, its colours, and the overlap test that decides
 * whether it may be built. BaseBuildTriggerCollider activates it, gives it the piece to ignore and
 * a pose, then asks for the matching scale. The overlap casts share the collider array and hit
 * count, so a new cast replaces the results of the one before. Callers read the outcome through
 * the stored flag and need not repeat the test.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/RotateBuildingType.hpp"

namespace engine {
class BoxCollider;
class Collider;
class Renderer;
class Transform;
}  // namespace engine

namespace Torvane::Building {

// Named here only through pointers, references and Ref, so a source file that looks inside these
// types has to include their own headers.
class BasePoolingBuilding;
class CeilBaseBuilding;
class TransformScaleExpandByRotation;

// The see-through copy of a piece that shows where it would go, coloured by whether it may be
// built there. Its box is the overlap test of the placement.
class PhantomScript : public engine::Behaviour {
public:
    // Two separate refusals are kept apart: a ceiling already at the place, and no base for one.
    // Unknow is 0, the value a zero-initialised status has.
    enum class CeilBuildingStatus { Unknow = 0, Yes_CanBuild = 1, No_HasCeilAtPosition = 2, No_Base = 3 };

    static constexpr float SOME_POSITION_EPS_SQR = 0.2f;
    static constexpr float SOME_TRIANGLES_ROTATION_EPS = 91.0f;
    // The array below is part of the object, so on a 64-bit build each preview carries 200
    // pointers of 8 bytes, 1600 bytes in all.
    static constexpr int kMaxColliders = 200;

    Enums::BuildItemId itemId = Enums::BuildItemId::None;
    RotateBuildingType rotateType = RotateBuildingType::None;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::Renderer>> phantomColorRenders;
    std::vector<engine::Ref<engine::SceneObject>> additionalObjects;
    // The member has the same name as its type, so inside this class the type must be written
    // engine::BoxCollider.
    engine::Ref<engine::BoxCollider> BoxCollider;
    std::vector<engine::Ref<engine::BoxCollider>> AdditionalBoxCollider;
    // BaseBuildTriggerCollider::ShowingPhantom treats a preview with false here as not showing at
    // all.
    bool isEnabled = false;
    engine::Ref<TransformScaleExpandByRotation> _transformScaleExpandByRotation;
    int collidersHitCount = 0;
    std::array<engine::Collider*, kMaxColliders> colliders{};  // results of the last overlap test
    bool checkIntersection = true;
    std::vector<Enums::BuildItemId> ignoreIntersectionWith;
    // Free placement needs this flag or the next one together with the matching permission of the
    // snap collider; one side alone is not enough.
    bool freePlacementOnHorizontal = false;
    bool freePlacementOnVertical = false;
    engine::Ref<BasePoolingBuilding> parentBuild;  // never blocks
    bool clearParentBuild = true;

    // Either direction is enough to leave the fixed snap pose and follow the surface the ray hit.
    bool FreePlacement() const { return freePlacementOnHorizontal || freePlacementOnVertical; }
    // Returns the stored flag and runs no test of its own.
    bool intersected() const { return intersected_; }
    bool afterInit() const { return afterInit_; }
    void MarkFreshlyShown() { afterInit_ = true; }

    void Activate();
    void Deactivate();
    void ToggleRenderer(bool enabled);
    void ToggleRenderers(bool enabled);
    // Both shorthands go to ToggleRenderer, the singular one, and not to ToggleRenderers.
    void EnableRenderers() { ToggleRenderer(true); }
    void DisableRenderers() { ToggleRenderer(false); }
    void SetColorRenderer(const engine::Color& colour);
    void UpdateView(const engine::Color& colour);
    void SetVisibleAdditional(bool visible);
    void UpdateScaleModel();

    // The overlap test: true in `intersected` when something blocks.
    void CheckInter();
    bool CanBuild();
    int DoOverlapCast();
    int DoOverlapCast(const engine::Vector3& position);
    int DoOverlapCast(int32_t layerMask);
    int DoOverlapCast(const engine::Vector3& position, const engine::Quaternion& rotation, int32_t layerMask);
    int DoOverlapCast(const engine::BoxCollider& box);

    bool CanBuildLadder(const engine::Vector3& position);
    CeilBuildingStatus CanBuildCeilAtPos(const engine::Vector3& position, const engine::Quaternion& rotation,
                                         bool ignoreExistCeil, int32_t layerMask);
    bool CanBuildCeil(const engine::Vector3& position, const engine::Quaternion& rotation,
                      bool isAddNewCeilAtPosition);
    bool Has2FloorsBuildings(const engine::Vector3& position, const engine::Quaternion& rotation,
                             int32_t layerMask);
    std::vector<engine::Transform*> GetCeilNeiborhood(const engine::Vector3& position,
                                                      const engine::Quaternion& rotation);
    std::vector<CeilBaseBuilding*> GetNeighboringCells(const engine::Vector3& position);
    bool CheckNeedToRemoveCeil(const engine::Vector3& position, int32_t layerMask);
    bool CheckNeedToRemoveCeil(const CeilBaseBuilding& ceiling);

    // The water maker turns to face away from the player, in 45-degree steps, while it moves.
    engine::Quaternion FindRelativeRotaion_WaterMaker(const engine::Quaternion& sourceRotation,
                                                      const engine::Vector3& playerPosition);

    // Set-up step: the test box, the tag "Phantom" and the renderers below.
    void Fill();

protected:
    void Update() override;

private:
    int Overlap(const engine::Vector3& center, const engine::Vector3& halfExtents,
                const engine::Quaternion& rotation, int32_t layerMask);
    engine::Vector3 BoxCenter(const engine::BoxCollider& box) const;
    engine::Vector3 BoxHalfExtents(const engine::BoxCollider& box) const;
    static int32_t BlockerMask();

    engine::Vector3 lastPos_{0.0f};
    bool afterInit_ = true;
    bool intersected_ = false;
};

}  // namespace Torvane::Building
