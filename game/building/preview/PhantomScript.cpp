/*
 * Drives a building preview: each frame it decides whether the piece may stand where the preview
 * is, colours the preview to match and passes the answer to the player's interactions and the UI.
 * The physical tests go through Overlap, which fills one shared collider buffer and its count, so
 * each check must finish with its hits before another query runs. Ceilings have their own checks,
 * which look for a supporting piece at a spot and, failing that, at a neighbouring ceiling. Update
 * does its work only between Activate and Deactivate.
 */
#include "game/building/preview/PhantomScript.hpp"

#include <cmath>
#include <span>

#include "engine/core/Transform.hpp"
#include "engine/math/Rounding.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildBlockerTrigger.hpp"
#include "game/building/pieces/CeilBaseBuilding.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/TransformScaleExpandByRotation.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/components/LayerManager.hpp"

namespace Torvane::Building {

using Enums::BuildItemId;

namespace {

bool IsOneOf(BuildItemId type, std::initializer_list<BuildItemId> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsTriangleCeil(BuildItemId type) {
    return IsOneOf(type, {BuildItemId::CeilLogTriangle, BuildItemId::CeilTriangle});
}

bool IsCeil(BuildItemId type) {
    return IsOneOf(type, {BuildItemId::Ceil, BuildItemId::CeilLog}) || IsTriangleCeil(type);
}

// The piece behind a hit on the blocker mask, none for a collider that stands for no piece.
BaseBuilding* BlockerPiece(const engine::Collider& hit) {
    const auto* blocker = hit.GetComponent<BuildBlockerTrigger>();
    // Both a collider without the trigger component and a trigger with no piece assigned end up as
    // null, so callers test just once.
    return blocker && blocker->buildItem ? blocker->buildItem.get() : nullptr;
}

float SquaredDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d);
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

int32_t PhantomScript::BlockerMask() {
    const LayerManager* layers = LayerManager::Instance();
    // Without a layer manager the mask is 0, which selects no layer.
    return layers ? layers->buildBlockerLayerMask : 0;
}

// A repeated call returns at once, so an active preview keeps its current colour and blocked
// state.
void PhantomScript::Activate() {
    if (isEnabled) return;
    isEnabled = true;
    if (BoxCollider) BoxCollider->SetEnabled(true);
    ToggleRenderer(true);
    if (const PhantomManager* manager = PhantomManager::Instance()) SetColorRenderer(manager->canBuildColor);
    intersected_ = false;
}

void PhantomScript::Deactivate() {
    if (!isEnabled) return;
    isEnabled = false;
    if (BoxCollider) BoxCollider->SetEnabled(false);
    ToggleRenderer(false);
    if (const PhantomManager* manager = PhantomManager::Instance()) SetColorRenderer(manager->canBuildColor);
    intersected_ = false;
    // Update stops running its checks once the preview is disabled, so the player's permission to
    // build has to be withdrawn here or the last answer would stay in force.
    if (Player* player = Player::Instance(); player && player->Interactions)
        player->Interactions->canBuild = false;
    if (clearParentBuild) parentBuild.Reset();
}

void PhantomScript::ToggleRenderer(bool enabled) {
    for (const auto* list : {&renderers, &phantomColorRenders})
        for (const engine::Ref<engine::Renderer>& renderer : *list)
            if (renderer) renderer->SetEnabled(enabled);
}

void PhantomScript::ToggleRenderers(bool enabled) {
    ToggleRenderer(enabled);
    // Hiding the preview marks it as fresh, which makes the next FindRelativeRotaion_WaterMaker
    // call work out a rotation even if the preview has not moved.
    if (!enabled) afterInit_ = true;
}

void PhantomScript::SetColorRenderer(const engine::Color& colour) {
    for (const engine::Ref<engine::Renderer>& renderer : phantomColorRenders) {
        if (!renderer) continue;
        for (const auto& material : renderer->sharedMaterials())
            if (material) material->SetColor(colour);
    }
}

void PhantomScript::UpdateView(const engine::Color& colour) {
    if (IsOneOf(itemId, {BuildItemId::Wall, BuildItemId::Door, BuildItemId::Window, BuildItemId::WindowSmall,
                         BuildItemId::WallLogs, BuildItemId::WindowLogs, BuildItemId::DoorLogs,
                         BuildItemId::WindowSmallLogs})) {
        // Wall-like pieces must stand upright, so pitch and roll are dropped and only yaw stays:
        // local angles (10, 90, 5) become (0, 90, 0).
        transform().SetLocalEulerAngles(engine::Vector3{0.0f, transform().localEulerAngles().y, 0.0f});
    }
    ToggleRenderer(true);
    SetColorRenderer(colour);
}

void PhantomScript::SetVisibleAdditional(bool visible) {
    for (const engine::Ref<engine::SceneObject>& object : additionalObjects) SetShown(object, visible);
}

void PhantomScript::UpdateScaleModel() {
    if (_transformScaleExpandByRotation)
        _transformScaleExpandByRotation->UpdateScaleModel(transform().eulerAngles());
}

// The blocked flag covers two cases: something is in the way, or the inputs for a new piece are
// missing. Moving an existing piece skips the cost, so only the space matters then. With no
// player, inventory or database the inputs count as missing and the preview shows as blocked.
void PhantomScript::Update() {
    if (!isEnabled) return;
    Player* player = Player::Instance();
    const bool moving = player && player->Interactions && player->Interactions->moveMode;
    const auto* database = Database::DatabaseItem::Instance();
    const bool hasInputs = player && player->Inventory && database &&
                           player->Inventory->HasResources(database->GetBuildInputs(itemId));
    if (moving || hasInputs) {
        CheckInter();
    } else {
        intersected_ = true;
    }
    if (const PhantomManager* manager = PhantomManager::Instance())
        UpdateView(intersected_ ? manager->cantBuildColor : manager->canBuildColor);
    if (player && player->Interactions) player->Interactions->canBuild = !intersected_;
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        SetShown(ui->canNotBuilding, intersected_);
        SetShown(ui->canBuilding, !intersected_);
    }
}

// Goes through the hits until one blocks. A player blocks at once, pickable items do not count,
// and neither does the piece being built onto or a piece of a type on the ignore list. Anything
// else blocks, including a collider that belongs to no piece.
void PhantomScript::CheckInter() {
    intersected_ = false;
    // Previews with the check switched off count as free, and no query is made for them.
    if (!checkIntersection) return;
    DoOverlapCast();
    for (int i = 0; i < collidersHitCount; ++i) {
        const engine::Collider& hit = *colliders[static_cast<size_t>(i)];
        if (hit.gameObject().CompareTag("Player")) {
            intersected_ = true;
            return;
        }
        if (hit.gameObject().CompareTag("Pickable")) continue;
        if (const auto* blocker = hit.GetComponent<BuildBlockerTrigger>()) {
            const BaseBuilding* piece = blocker->buildItem.get();
            if (piece && parentBuild && piece == parentBuild.get()) continue;
            if (piece && !ignoreIntersectionWith.empty() &&
                std::find(ignoreIntersectionWith.begin(), ignoreIntersectionWith.end(), piece->buildItemId) !=
                    ignoreIntersectionWith.end())
                continue;
        }
        intersected_ = true;
        return;
    }
}

// Tests the space afresh instead of trusting the last frame's flag. Resources are not looked at
// here, and the flag is overwritten with the new result.
bool PhantomScript::CanBuild() {
    CheckInter();
    return !intersected_;
}

engine::Vector3 PhantomScript::BoxCenter(const engine::BoxCollider& box) const {
    const engine::Transform& boxTransform = box.transform();
    // The box's centre is an offset in its own space, so it is turned with the box before being
    // added: an offset of (0, 1, 0) on an unrotated box at (5, 0, 0) gives (5, 1, 0).
    return boxTransform.position() + boxTransform.rotation() * box.center();
}

engine::Vector3 PhantomScript::BoxHalfExtents(const engine::BoxCollider& box) const {
    // The query wants half sizes: a box of (2, 3, 4) at scale 1 gives (1, 1.5, 2). The scale is
    // that of the preview object.
    return box.size() * 0.5f * transform().localScale();
}

int PhantomScript::Overlap(const engine::Vector3& center, const engine::Vector3& halfExtents,
                           const engine::Quaternion& rotation, int32_t layerMask) {
    // At most as many hits are stored as the buffer has room for, and entries past the returned
    // count may be left from an earlier query. Trigger colliders are included.
    collidersHitCount = engine::Physics::OverlapBoxNonAlloc(
        center, halfExtents, std::span(colliders), rotation, layerMask, engine::Physics::Qti::Collide);
    return collidersHitCount;
}

int PhantomScript::DoOverlapCast() {
    return DoOverlapCast(BlockerMask());
}

// The given position is used as the centre of the box directly; the collider's own centre offset
// is not added.
int PhantomScript::DoOverlapCast(const engine::Vector3& position) {
    if (!BoxCollider) return collidersHitCount = 0;
    return Overlap(position, BoxHalfExtents(*BoxCollider), BoxCollider->transform().rotation(),
                   BlockerMask());
}

int PhantomScript::DoOverlapCast(int32_t layerMask) {
    // Setting the count to 0 as well as returning it keeps the callers' loops from reading the
    // hits of an earlier query.
    if (!BoxCollider) return collidersHitCount = 0;
    return Overlap(BoxCenter(*BoxCollider), BoxHalfExtents(*BoxCollider), BoxCollider->transform().rotation(),
                   layerMask);
}

int PhantomScript::DoOverlapCast(const engine::Vector3& position, const engine::Quaternion& rotation,
                                 int32_t layerMask) {
    if (!BoxCollider) return collidersHitCount = 0;
    return Overlap(position, BoxHalfExtents(*BoxCollider), rotation, layerMask);
}

int PhantomScript::DoOverlapCast(const engine::BoxCollider& box) {
    return Overlap(BoxCenter(box), BoxHalfExtents(box), box.transform().rotation(), BlockerMask());
}

// One standing wall or log wall touching the box is enough; other pieces neither help nor hinder.
bool PhantomScript::CanBuildLadder(const engine::Vector3& position) {
    DoOverlapCast(position);
    for (int i = 0; i < collidersHitCount; ++i) {
        const engine::Collider& hit = *colliders[static_cast<size_t>(i)];
        if (hit.gameObject().CompareTag("Player") || hit.gameObject().CompareTag("Pickable")) continue;
        const BaseBuilding* piece = BlockerPiece(hit);
        if (piece && !piece->removed &&
            IsOneOf(piece->buildItemId, {BuildItemId::Wall, BuildItemId::WallLogs}))
            return true;
    }
    return false;
}

// Looks at one spot for two things at once: a ceiling already there and a piece that can carry
// one. No hits at all gives Unknow, which callers treat as not buildable on its own. Pieces marked
// as removed are passed over, so they neither occupy the spot nor support it.
PhantomScript::CeilBuildingStatus PhantomScript::CanBuildCeilAtPos(const engine::Vector3& position,
                                                                   const engine::Quaternion& rotation,
                                                                   bool ignoreExistCeil, int32_t layerMask) {
    if (DoOverlapCast(position, rotation, layerMask) == 0) return CeilBuildingStatus::Unknow;
    bool ceilAtPosition = false;
    bool support = false;
    for (int i = 0; i < collidersHitCount; ++i) {
        const engine::Collider& hit = *colliders[static_cast<size_t>(i)];
        if (hit.gameObject().CompareTag("Pickable")) continue;
        const BaseBuilding* piece = BlockerPiece(hit);
        if (!piece || piece->removed) continue;
        const BuildItemId type = piece->buildItemId;
        const engine::Transform& blocker = hit.transform();
        const bool atPosition = SquaredDistance(blocker.position(), position) <= SOME_POSITION_EPS_SQR;
        if (IsCeil(type) && atPosition) {
            // Two triangles may share a position when they are turned differently, so only that
            // pairing needs the rotation test. If either one is not a triangle, the same position
            // alone means occupied.
            if (!IsTriangleCeil(type) || !IsTriangleCeil(itemId)) {
                ceilAtPosition = true;
            } else {
                // A quaternion and its negative describe the same rotation, hence the absolute
                // value. Nearly equal rotations are taken as angle 0, so rounding cannot produce a
                // small false angle; a dot of 0.866 goes on to Angle and comes out as about 60
                // degrees.
                const float dot = std::abs(glm::dot(rotation, blocker.rotation()));
                const float angle = dot > 0.999999f ? 0.0f : engine::Angle(rotation, blocker.rotation());
                if (angle <= SOME_TRIANGLES_ROTATION_EPS) ceilAtPosition = true;
            }
        }
        if (IsOneOf(type, {BuildItemId::Wall, BuildItemId::Door, BuildItemId::Window, BuildItemId::Column,
                           BuildItemId::WoodPlatform, BuildItemId::Console, BuildItemId::WindowSmall,
                           BuildItemId::WallLogs, BuildItemId::WindowLogs, BuildItemId::DoorLogs,
                           BuildItemId::WindowSmallLogs, BuildItemId::ColumnBeautiful}))
            support = true;
    }
    // An existing ceiling outranks support, so a supported but occupied spot still reports the
    // ceiling unless the caller asked to ignore it.
    if (ceilAtPosition && !ignoreExistCeil) return CeilBuildingStatus::No_HasCeilAtPosition;
    return support ? CeilBuildingStatus::Yes_CanBuild : CeilBuildingStatus::No_Base;
}

bool PhantomScript::Has2FloorsBuildings(const engine::Vector3& position, const engine::Quaternion& rotation,
                                        int32_t layerMask) {
    DoOverlapCast(position, rotation, layerMask);
    for (int i = 0; i < collidersHitCount; ++i) {
        const engine::Collider& hit = *colliders[static_cast<size_t>(i)];
        if (hit.gameObject().CompareTag("Pickable")) continue;
        const BaseBuilding* piece = BlockerPiece(hit);
        if (!piece ||
            !IsOneOf(piece->buildItemId, {BuildItemId::PalmBox, BuildItemId::ResourceNet,
                                          BuildItemId::PirateFlag, BuildItemId::Kamin, BuildItemId::FishNet}))
            continue;
        const engine::Vector3 there = hit.transform().position();
        // The two count as being in the same place when x and z agree after dropping the fraction:
        // 3.2 and 3.9 match, 2.9 and 3.1 do not. Height is not compared.
        if (std::trunc(there.x) == std::trunc(position.x) && std::trunc(there.z) == std::trunc(position.z))
            return true;
    }
    return false;
}

// The transforms are copied into a list of their own because the caller runs further overlap
// queries while walking it, and those overwrite the shared buffer. A ceiling at the position
// itself is included.
std::vector<engine::Transform*> PhantomScript::GetCeilNeiborhood(const engine::Vector3& position,
                                                                 const engine::Quaternion& rotation) {
    std::vector<engine::Transform*> neighbours;
    DoOverlapCast(position, rotation, BlockerMask());
    for (int i = 0; i < collidersHitCount; ++i) {
        engine::Collider& hit = *colliders[static_cast<size_t>(i)];
        const BaseBuilding* piece = BlockerPiece(hit);
        if (piece && IsCeil(piece->buildItemId)) neighbours.push_back(&hit.transform());
    }
    return neighbours;
}

// Certain tall or free-standing pieces rule the spot out first. After that the ceiling needs
// support of its own or from a touching ceiling that has direct support, so support reaches one
// ceiling outwards and no further. An occupied spot is refused only when a new ceiling is being
// added.
bool PhantomScript::CanBuildCeil(const engine::Vector3& position, const engine::Quaternion& rotation,
                                 bool isAddNewCeilAtPosition) {
    const int32_t mask = BlockerMask();
    if (Has2FloorsBuildings(position, rotation, mask)) return false;
    const CeilBuildingStatus status = CanBuildCeilAtPos(position, rotation, false, mask);
    if (status == CeilBuildingStatus::Yes_CanBuild) return true;
    if (status == CeilBuildingStatus::No_HasCeilAtPosition && isAddNewCeilAtPosition) return false;
    for (const engine::Transform* neighbour : GetCeilNeiborhood(position, rotation))
        if (CanBuildCeilAtPos(neighbour->position(), rotation, true, mask) ==
            CeilBuildingStatus::Yes_CanBuild)
            return true;
    return false;
}

std::vector<CeilBaseBuilding*> PhantomScript::GetNeighboringCells(const engine::Vector3& position) {
    std::vector<CeilBaseBuilding*> cells;
    if (!BoxCollider) return cells;
    DoOverlapCast(position, BoxCollider->transform().rotation(), BlockerMask());
    for (int i = 0; i < collidersHitCount; ++i) {
        const engine::Collider& hit = *colliders[static_cast<size_t>(i)];
        auto* ceiling = dynamic_cast<CeilBaseBuilding*>(BlockerPiece(hit));
        // The limit is on the squared distance, so a ceiling within about 0.00001 units of the
        // position is taken as the cell itself and left out.
        if (ceiling && SquaredDistance(hit.transform().position(), position) >= 1e-10f)
            cells.push_back(ceiling);
    }
    return cells;
}

// True means that the ceiling has lost its hold: it has no support of its own, and no neighbour is
// supported directly or already marked as staying.
bool PhantomScript::CheckNeedToRemoveCeil(const engine::Vector3& position, int32_t layerMask) {
    const engine::Quaternion rotation =
        BoxCollider ? BoxCollider->transform().rotation() : engine::kIdentityRotation;
    if (CanBuildCeilAtPos(position, rotation, true, layerMask) == CeilBuildingStatus::Yes_CanBuild)
        return false;
    const std::vector<CeilBaseBuilding*> neighbours = GetNeighboringCells(position);
    // All marks are read before any neighbour is tested, since one mark settles the answer without
    // another physics query.
    for (const CeilBaseBuilding* neighbour : neighbours)
        if (neighbour->NotNeedToRemoveCache) return false;
    for (CeilBaseBuilding* neighbour : neighbours) {
        if (CanBuildCeilAtPos(neighbour->transform().position(), rotation, true, layerMask) ==
            CeilBuildingStatus::Yes_CanBuild) {
            // The mark lets later checks of ceilings next to this neighbour stop early.
            neighbour->NotNeedToRemoveCache = true;
            return false;
        }
    }
    return true;
}

bool PhantomScript::CheckNeedToRemoveCeil(const CeilBaseBuilding& ceiling) {
    return CheckNeedToRemoveCeil(ceiling.transform().position(), BlockerMask());
}

// Turns the piece relative to the line from the player to the preview, a quarter turn further on,
// with yaw in steps of 45 degrees. While the preview stays within 0.01 of the last used position
// on each axis, the caller's rotation is returned unchanged.
engine::Quaternion PhantomScript::FindRelativeRotaion_WaterMaker(const engine::Quaternion& sourceRotation,
                                                                 const engine::Vector3& playerPosition) {
    const engine::Vector3 position = transform().position();
    const engine::Vector3 moved = glm::abs(position - lastPos_);
    if (!afterInit_ && moved.x <= 0.01f && moved.y <= 0.01f && moved.z <= 0.01f) return sourceRotation;
    // The position is stored only when a rotation is worked out, so small moves add up: two steps
    // of 0.006 along one axis pass the limit on the second.
    lastPos_ = position;
    afterInit_ = false;
    const engine::Vector3 direction = position - playerPosition;
    const engine::Quaternion heading =
        glm::dot(direction, direction) < 1e-10f ? engine::kIdentityRotation : engine::LookRotation(direction);
    const engine::Vector3 turned = engine::EulerAngles(heading * engine::AngleAxis(90.0f, engine::vec3::up));
    // Halves go to the even step: 110 gives 2.44 and snaps to 90, 112.5 gives 2.5 and also snaps
    // to 90, while 157.5 gives 3.5 and snaps to 180.
    const float snappedY = static_cast<float>(engine::RoundToEven(turned.y / 45.0) * 45.0);
    return engine::Euler(turned.x, snappedY, turned.z);
}

// Collects the box and the renderers from the children, inactive ones included, and empties the
// renderer list first so that running it again adds no duplicates. The list of coloured renderers
// is left alone.
void PhantomScript::Fill() {
    BoxCollider = GetComponentInChildren<engine::BoxCollider>(true);
    gameObject().SetTag("Phantom");
    renderers.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderers.emplace_back(renderer);
}

}  // namespace Torvane::Building
