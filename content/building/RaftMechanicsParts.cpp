/*
 * Fits a raft mechanism piece with the child objects and components it works with, and writes
 * references to them into the piece's fields. AddRaftMechanicsParts is the way in: it picks the
 * helper by the piece's class through dynamic_cast, or by buildItemId for the clock and the bell.
 * The helpers build under the piece's root, and many end with a use point whose component refers
 * back to the piece. The piece needs its buildItemId before the call, and one that matches no test
 * gets no parts.
 */
#include "content/building/RaftMechanicsParts.hpp"

#include "content/building/DeviceParts.hpp"

#include <memory>
#include <string>

#include "engine/physics/Colliders.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/WorldText.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/pieces/AnchorFloorBaseBuilding.hpp"
#include "game/building/pieces/EdgePieces.hpp"
#include "game/devices/anchors/AnchorInteractionObjects.hpp"
#include "game/devices/clock/Clock.hpp"
#include "game/devices/clock/ClockInteractionObject.hpp"
#include "game/devices/music/MusicPlayerInteractionObjects.hpp"
#include "game/devices/music/MusicPlayers.hpp"
#include "game/devices/music/SoundPlayInteractionObject.hpp"
#include "game/devices/scanner/IslandScannerBaseBuilding.hpp"
#include "game/devices/scanner/IslandScannerInteractionObject.hpp"
#include "game/devices/signs/SignInteractionObjects.hpp"
#include "game/devices/thunder/ThunderChargerBaseBuilding.hpp"
#include "game/devices/thunder/ThunderChargerInteractionObject.hpp"
#include "game/devices/thunder/ThunderTargetBaseBuilding.hpp"

namespace content {
namespace {

using Torvane::Building::Enums::BuildItemId;

const engine::Vector3 kClockFace{0.0f, 0.5f, 0.05f};
// The strike point lies 0.1 under the top of the full rod's collision box, which ends at 2.7.
const engine::Vector3 kRodTop{0.0f, 2.6f, 0.0f};
const engine::Vector3 kChargerBattery{0.0f, 0.35f, 0.0f};

// A collision shape of the size of the box between the two corners.
std::shared_ptr<engine::Mesh> CollisionMesh(const std::string& name, const engine::Vector3& low,
                                            const engine::Vector3& high) {
    // Two opposite corners are the only vertices and no triangles are set, so the mesh describes
    // an extent and not a surface. The full rod's corners span 0.3 x 2.7 x 0.3.
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices({low, high});
    return mesh;
}

void AddLightningRod(engine::SceneObject& root, Torvane::Building::ThunderTargetBaseBuilding& rod) {
    rod.fullModel = Part(root, "FullModel", engine::Vector3{0.0f});
    rod.brokenModel = Shown(root, "BrokenModel", engine::Vector3{0.0f});
    rod.thunderTransform = Part(root, "ThunderPoint", kRodTop).transform();
    rod._fullMesh = CollisionMesh("RodFull", {-0.15f, 0.0f, -0.15f}, {0.15f, 2.7f, 0.15f});
    rod._brokenMesh = CollisionMesh("RodBroken", {-0.15f, 0.0f, -0.15f}, {0.15f, 1.2f, 0.15f});
    // No shape is given to the collider directly. The full and the broken mesh are kept on the
    // piece, which also holds the collider.
    rod._meshCollider = root.AddComponent<engine::MeshCollider>();
    rod._meshCollider->SetConvex(true);
    // This stays last: by now both models, both meshes and the collider are set, while an earlier
    // call would run on a half-filled piece.
    rod.UpdateView();
}

void AddLightningCharger(engine::SceneObject& root, Torvane::Building::ThunderChargerBaseBuilding& charger) {
    // The battery and its phantom share one position, so the phantom marks exactly the place the
    // battery takes. Move them together through the constant.
    charger._battery = Shown(root, "Battery", kChargerBattery);
    charger._batteryPhantom = Shown(root, "BatteryPhantom", kChargerBattery);
    UsePoint(root, "ChargerUse", engine::Vector3{0.0f})
        .AddComponent<ThunderChargerInteractionObject>()
        ._thunderChargerBaseBuilding = charger;
}

void AddWallClock(engine::SceneObject& root) {
    // Both hands are children of the face, so moving the face moves them with it, while the Clock
    // component itself sits on the root.
    engine::SceneObject& face = Part(root, "Face", kClockFace);
    auto& clock = root.AddComponent<Clock>();
    clock.hoursArrow = Part(face, "HoursArrow", engine::Vector3{0.0f}).transform();
    // The offset of 0.01 keeps the minute hand out of the hour hand's plane.
    clock.minutesArrow = Part(face, "MinutesArrow", engine::Vector3{0.0f, 0.0f, 0.01f}).transform();
    UsePoint(root, "ClockUse", engine::Vector3{0.0f}).AddComponent<ClockInteractionObject>();
}

// A bar that grows in ten steps from the left.
engine::Ref<ProgressBarSprite> Bar(engine::SceneObject& parent, const std::string& name,
                                   const engine::Vector3& at) {
    engine::SceneObject& bar = Part(parent, name, at);
    auto& progress = bar.AddComponent<ProgressBarSprite>();
    // The fill is a child of its own, so it can change without touching the bar object that
    // carries the component.
    progress.fillBar = Part(bar, "Fill", engine::Vector3{0.0f}).transform();
    progress.count = 10;
    return progress;
}

// Uses one number for the top speed and for both rates of change, so a faster spinner also speeds
// up and slows down faster in proportion. The scanner's arrow gets 6 for all three, the radar 4.
engine::Ref<RotateTransform> Spinner(engine::SceneObject& parent, const std::string& name,
                                     const engine::Vector3& at, AxisRotateType axis, float maxSpeed) {
    auto& spinner = Part(parent, name, at).AddComponent<RotateTransform>();
    spinner.axisRotateType = axis;
    spinner.speedRotationMax = maxSpeed;
    spinner.speedIncrease = maxSpeed;
    spinner.speedDecrease = maxSpeed;
    return spinner;
}

// Builds the scanner from the screen outwards. The off, active, printing and low-energy views are
// siblings under one screen object, so each can be switched without the others. The order matters
// where a part is the parent of a later one or where a field is read back.
void AddIslandScanner(engine::SceneObject& root, Torvane::Building::IslandScannerBaseBuilding& scanner) {
    engine::SceneObject& screen = Part(root, "Screen", engine::Vector3{0.0f, 0.6f, 0.2f});
    scanner.screenOff = Part(screen, "ScreenOff", engine::Vector3{0.0f});
    scanner.screenActive = Shown(screen, "ScreenActive", engine::Vector3{0.0f});
    scanner.screenWaitPrint = Shown(screen, "ScreenWaitPrint", engine::Vector3{0.0f});
    scanner.screenLowEnergy = Shown(screen, "ScreenLowEnergy", engine::Vector3{0.0f});
    // The bar and the text below hang on the active view, so that view has to exist before it is
    // dereferenced here.
    scanner.findingIslandProgress = Bar(*scanner.screenActive, "FindingIslandProgress", {0.0f, -0.05f, 0.0f});
    scanner.detectIslandText = Shown(*scanner.screenActive, "DetectIslandText", engine::Vector3{0.0f});
    // The battery bar hangs on the screen itself and not on one of the four views, so it does not
    // depend on which of them is on.
    scanner.batteryCapacityProgress = Bar(screen, "BatteryCapacityProgress", {0.0f, 0.1f, 0.0f});
    scanner.arrowScanner =
        Spinner(screen, "ArrowScanner", engine::Vector3{0.0f, 0.0f, 0.01f}, AxisRotateType::Z, 6.0f);
    // The arrow starts switched off, unlike the radar, which is left as Spinner made it.
    scanner.arrowScanner->gameObject().SetActive(false);
    scanner.radar = Spinner(root, "Radar", engine::Vector3{0.0f, 1.0f, 0.0f}, AxisRotateType::Y, 4.0f);
    // Set before the sheet is created, because the sheet takes its starting place from this field.
    // Printing has 0.4 - 0.1 = 0.3 of travel along z and none in height.
    scanner.initRouteSheetPos = engine::Vector3{0.0f, 0.3f, 0.1f};
    scanner.printRouteSheetPos = engine::Vector3{0.0f, 0.3f, 0.4f};
    scanner.routeSheet = Shown(root, "RouteSheet", scanner.initRouteSheetPos);
    scanner.battery = Shown(root, "Battery", engine::Vector3{0.25f, 0.3f, 0.0f});
    scanner.batteryPhantom = Shown(root, "BatteryPhantom", engine::Vector3{0.25f, 0.3f, 0.0f});
    UsePoint(root, "ScannerUse", engine::Vector3{0.0f})
        .AddComponent<IslandScannerInteractionObject>()
        .IslandScanner = scanner;
}

constexpr const char* kBoomboxMusic = "event:/Environment/env_mus_recorder_90s";
constexpr const char* kBellSound = "event:/Environment/Decor/env_decor_bell";
constexpr float kCaptionCharacterSize = 0.08f;
const engine::Color kCaptionColor{0.12f, 0.08f, 0.04f, 1.0f};

// Gives both kinds of sign the same lettering, so a change of size, colour or place here affects
// the callboard and the pointer alike.
engine::Ref<engine::WorldText> Caption(engine::SceneObject& root) {
    auto& text = Part(root, "Caption", engine::Vector3{0.0f, 0.5f, -0.06f}).AddComponent<engine::WorldText>();
    text.SetCharacterSize(kCaptionCharacterSize);
    text.SetColor(kCaptionColor);
    return text;
}

void AddSignParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece) {
    using namespace Torvane::InteractionSystem::Building;
    // The two sign classes are tested one after the other, and a piece of neither class passes
    // through with nothing added. Each branch stores the caption in the piece and then links the
    // use point to that piece.
    if (auto* board = dynamic_cast<Torvane::Building::CallboardBaseBuilding*>(&piece)) {
        board->caption = Caption(root);
        UsePoint(root, "SignUse", engine::Vector3{0.0f})
            .AddComponent<CallboardInteractionObject>()
            .callboard = *board;
    }
    if (auto* pointer = dynamic_cast<Torvane::Building::PointerBaseBuilding*>(&piece)) {
        pointer->caption = Caption(root);
        UsePoint(root, "SignUse", engine::Vector3{0.0f}).AddComponent<PointerInteractionObject>().pointer =
            *pointer;
    }
}

void AddMusicParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece) {
    if (auto* boombox = dynamic_cast<Torvane::Building::BoomboxBaseBuilding*>(&piece)) {
        // The boombox piece holds its music event itself, and the use point gets just a reference
        // to the boombox.
        boombox->musicEventRef = kBoomboxMusic;
        UsePoint(root, "MusicUse", engine::Vector3{0.0f}).AddComponent<BoomboxInteractionObject>().boombox =
            *boombox;
    }
    if (auto* gramophone = dynamic_cast<Torvane::Building::GramaphoneBaseBuilding*>(&piece))
        UsePoint(root, "MusicUse", engine::Vector3{0.0f})
            .AddComponent<Torvane::InteractionSystem::Building::GramaphoneInteractionObject>()
            .gramaphone = *gramophone;
    // The bell is told by its id and not by a class. Its use point carries the sound event
    // directly and has no link to the piece.
    if (piece.buildItemId == BuildItemId::Bell)
        UsePoint(root, "BellUse", engine::Vector3{0.0f}).AddComponent<SoundPlayInteractionObject>().eventRef =
            kBellSound;
}

void AddAnchorUse(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece) {
    // The two anchor classes need different interaction components, and those name their link
    // differently, hence two branches of the same shape. The use point is raised by 0.5 in both.
    if (auto* floor = dynamic_cast<Torvane::Building::AnchorFloorBaseBuilding*>(&piece))
        UsePoint(root, "AnchorUse", engine::Vector3{0.0f, 0.5f, 0.0f})
            .AddComponent<AnchorFloorInteractionObject>()
            .anchorFloor = *floor;
    if (auto* metal = dynamic_cast<Torvane::Building::AnchorMetalBaseBuilding*>(&piece))
        UsePoint(root, "AnchorUse", engine::Vector3{0.0f, 0.5f, 0.0f})
            .AddComponent<AnchorMetalInteractionObject>()
            ._anchor = *metal;
}

}  // namespace

// The tests are independent and not an else chain, so every helper gets its look at the piece. A
// new mechanism with a class of its own needs one more cast here, and one known just by its id
// belongs in the switch.
void AddRaftMechanicsParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece) {
    if (auto* rod = dynamic_cast<Torvane::Building::ThunderTargetBaseBuilding*>(&piece))
        AddLightningRod(root, *rod);
    if (auto* charger = dynamic_cast<Torvane::Building::ThunderChargerBaseBuilding*>(&piece))
        AddLightningCharger(root, *charger);
    if (auto* scanner = dynamic_cast<Torvane::Building::IslandScannerBaseBuilding*>(&piece))
        AddIslandScanner(root, *scanner);
    AddSignParts(root, piece);
    AddMusicParts(root, piece);
    AddAnchorUse(root, piece);
    switch (piece.buildItemId) {
        case BuildItemId::Clocks:
            AddWallClock(root);
            break;
        default:
            break;
    }
}

}  // namespace content
