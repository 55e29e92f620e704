/*
 * Provides the child-object helpers that the other part builders share, and uses them to give
 * device pieces their use points. AddDeviceParts goes from special to general: the water maker
 * first, then the water and farming builders, where a match ends the work. Other pieces then get a
 * storage use point if they hold a chest, the parts tied to their class, and the sleeping or
 * sitting places chosen by item id. These last steps add up, so one piece can receive several.
 */
#include "content/building/DeviceParts.hpp"

#include "content/building/FarmingParts.hpp"
#include "content/building/WaterDeviceParts.hpp"

#include <bit>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/pieces/DecorPieces.hpp"
#include "game/building/pieces/FlagPieces.hpp"
#include "game/devices/BedInteractionObject.hpp"
#include "game/devices/KayakInteractionObject.hpp"
#include "game/devices/LetterInteractionTrigger.hpp"
#include "game/devices/SittingInteractionObject.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/devices/storage/ChestInteractionObject.hpp"
#include "game/devices/watermaker/WaterMakerBaseBuilding.hpp"
#include "game/devices/watermaker/WaterMakerInteractionObject.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace content {
namespace {

using Torvane::Building::Enums::BuildItemId;

const engine::Vector3 kUseBoxSize{1.0f, 0.8f, 1.0f};
// Half the box height, so the box stands on the use point and reaches from 0 to 0.8 above it.
const engine::Vector3 kUseBoxCenter{0.0f, 0.4f, 0.0f};

}  // namespace

engine::SceneObject& Part(engine::SceneObject& parent, const std::string& name, const engine::Vector3& at) {
    engine::SceneObject& part = engine::SceneObject::Create(name, &parent.transform());
    // Set after parenting and in local space, so a part of a part adds up its offsets from the
    // root.
    part.transform().SetLocalPosition(at);
    return part;
}

engine::SceneObject& UsePoint(engine::SceneObject& root, const std::string& name, const engine::Vector3& at) {
    engine::SceneObject& use = Part(root, name, at);
    // The enum holds a bit mask and SetLayer takes an index, hence the count of trailing zero
    // bits: a mask of 16 gives layer 4.
    use.SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmInteractions)));
    use.SetTag("Interactable");
    auto& box = use.AddComponent<engine::BoxCollider>();
    box.SetSize(kUseBoxSize);
    box.SetCenter(kUseBoxCenter);
    // A trigger, so the use box doesn't block movement as a solid collider would.
    box.SetIsTrigger(true);
    return use;
}

engine::Ref<engine::SceneObject> Shown(engine::SceneObject& parent, const std::string& name,
                                       const engine::Vector3& at) {
    engine::SceneObject& part = Part(parent, name, at);
    // Created inactive; the returned reference is what lets the device switch the part on later.
    part.SetActive(false);
    return engine::Ref<engine::SceneObject>(part);
}

namespace {

void AddWaterMaker(engine::SceneObject& root, Torvane::Building::WaterMakerBaseBuilding& piece) {
    engine::SceneObject& body = Part(root, "WaterMaker", engine::Vector3{0.0f, 0.3f, 0.0f});
    WaterMaker& model = body.AddComponent<WaterMaker>();
    model.fire = Shown(body, "Fire", engine::Vector3{0.0f, -0.2f, 0.0f});
    model.planks = Shown(body, "Planks", engine::Vector3{0.0f, -0.25f, 0.0f});
    model.seaWater = Shown(body, "SeaWater", engine::Vector3{0.0f, 0.1f, 0.0f});
    model.cup = Shown(body, "Cup", engine::Vector3{0.0f, 0.4f, 0.0f});
    // Needs model.cup to be set already, as the water is parented to the cup and not to the body.
    // Its height over the root is 0.3 + 0.4 + 0.05 = 0.75.
    model.waterInCup = Shown(*model.cup, "WaterInCup", engine::Vector3{0.0f, 0.05f, 0.0f});
    // The piece and the use point get the same model, so both work on one state.
    piece.model = model;
    auto& use = UsePoint(root, "Use", engine::Vector3{0.0f}).AddComponent<WaterMakerInteractionObject>();
    use.wmScript = model;
    use.bucketAnimTarget = Part(root, "BucketTarget", engine::Vector3{0.0f, 0.5f, 0.0f}).transform();
}

void AddBed(engine::SceneObject& root, ArmsAnimator::SleepItemInteract pose, int places) {
    for (int place = 0; place < places; ++place) {
        // Places are stacked upwards 0.9 apart, so a bunk bed has them at heights 0.5 and 1.4.
        const engine::Vector3 at{0.0f, 0.5f + 0.9f * static_cast<float>(place), 0.0f};
        auto& bed = UsePoint(root, "Sleep" + std::to_string(place), at).AddComponent<BedInteractionObject>();
        bed._sleepItemInteract = pose;
        // Camera and body targets are children of the place itself, so they follow its height.
        bed.targetCamPos = Part(bed.gameObject(), "Camera", engine::Vector3{0.0f, 0.3f, -0.6f}).transform();
        bed.ThirdPersonAnimatorPosition = Part(bed.gameObject(), "Body", engine::Vector3{0.0f}).transform();
    }
}

void AddSeat(engine::SceneObject& root, ArmsAnimator::SitItemInteract pose, int seats) {
    for (int seat = 0; seat < seats; ++seat) {
        // Seats run along +x from the piece's origin, so two seats are at x = 0 and x = 0.7 and
        // the row isn't centred.
        const engine::Vector3 at{0.7f * static_cast<float>(seat), 0.0f, 0.0f};
        auto& use =
            UsePoint(root, "Seat" + std::to_string(seat), at).AddComponent<SittingInteractionObject>();
        use.sitItemInteractAnimationType = pose;
        use.targetCamPos = Part(use.gameObject(), "Camera", engine::Vector3{0.0f, 1.1f, 0.0f}).transform();
        // Shares the camera's transform, so this line must come after targetCamPos is set.
        use.containerParent = use.targetCamPos;
        use.ThirdPersonAnimatorPosition = Part(use.gameObject(), "Body", engine::Vector3{0.0f}).transform();
    }
}

// The storage's use point, which opens it.
void AddStorageUse(engine::SceneObject& root, ::Chest& storage) {
    UsePoint(root, "Open", engine::Vector3{0.0f}).AddComponent<ChestInteractionObject>().Chest =
        engine::Ref<::Chest>(storage);
}

// The pieces' own use parts: the kayak's use object, the letter's reading zone and which deer
// carpet a template is.
void AddPieceUseParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece) {
    if (auto* kayak = dynamic_cast<Torvane::Building::KayakBaseBuilding*>(&piece))
        UsePoint(root, "Kayak", engine::Vector3{0.0f}).AddComponent<KayakInteractionObject>().kayak = kayak;
    if (auto* letter = dynamic_cast<Torvane::Building::LetterBaseBuilding*>(&piece))
        letter->_interactionTrigger =
            UsePoint(root, "Letter", engine::Vector3{0.0f}).AddComponent<LetterInteractionTrigger>();
    // Both carpets are the same class, so the item id decides, and the flag is written for either
    // outcome.
    if (auto* carpet = dynamic_cast<Torvane::Building::DeerCarpetBaseBuilding*>(&piece))
        carpet->isSantaDeerCarpet = piece.buildItemId == BuildItemId::SantaDeerCarpet;
}

}  // namespace

void AddDeviceParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece) {
    using Sleep = ArmsAnimator::SleepItemInteract;
    using Sit = ArmsAnimator::SitItemInteract;
    // Handled before the general steps, and the return keeps the water maker from getting further
    // use points from them.
    if (auto* waterMaker = dynamic_cast<Torvane::Building::WaterMakerBaseBuilding*>(&piece)) {
        AddWaterMaker(root, *waterMaker);
        return;
    }
    // The farming builder runs only if the water device builder reports no match; a true result
    // from either means the piece is done.
    if (AddWaterDeviceParts(root, piece) || AddFarmingParts(root, piece)) return;
    // The chest has to be on the root or below it by now, otherwise no use point for opening it is
    // made.
    if (auto* storage = root.GetComponentInChildren<::Chest>(true)) AddStorageUse(root, *storage);
    AddPieceUseParts(root, piece);
    switch (piece.buildItemId) {
        case BuildItemId::Bed:
        case BuildItemId::BedDouble:
            AddBed(root, Sleep::Bed, 1);
            break;
        case BuildItemId::BunkBed:
            // The only bed here with two places, one above the other.
            AddBed(root, Sleep::Bed, 2);
            break;
        case BuildItemId::Hammock:
            AddBed(root, Sleep::Hammock, 1);
            break;
        case BuildItemId::Armchair:
        case BuildItemId::ArmchairSmall:
            AddSeat(root, Sit::None, 1);
            break;
        case BuildItemId::Sofa:
            AddSeat(root, Sit::None, 2);
            break;
        case BuildItemId::Table:
            AddSeat(root, Sit::Table, 2);
            break;
        case BuildItemId::Jacuzzi:
            AddSeat(root, Sit::Jacuzzi, 2);
            break;
        // Pieces without a place to sleep or sit keep just what the steps above gave them.
        default:
            break;
    }
}

}  // namespace content
