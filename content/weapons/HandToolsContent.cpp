/*
 * Fits out the hand tools a player already owns: two fishing rods, flashlight, extinguisher,
 * compass and brush. The rods come first, and their order is strict: the cast marker and catch
 * circle are stored on the player, then rod setup copies those two references into the rod's
 * float. Both floats therefore share one marker and one circle, while the catch tables, float
 * body, joint and line are built per rod. Network views come last, because they reach the float
 * through the rod's own reference to it. The compass also adds a marker template to the app's
 * shared registry, which is done once however many players are built.
 */
#include "content/weapons/HandToolsContent.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/utils/LayerOfMask.hpp"
#include "content/weapons/BrushContent.hpp"
#include "content/weapons/ChildObject.hpp"
#include "engine/core/App.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SpringJoint.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/compass/CompasMarker.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "game/weapons/fishing/FishCatchZone.hpp"
#include "game/weapons/fishing/FishingRod.hpp"
#include "game/weapons/fishing/FishingZone.hpp"

namespace content {
namespace {

using Torvane::DifficultyFishingConfig;
using Torvane::ItemType;

// One row of a rod's catch table. SetUpRod turns it into a FishData: the weight goes to
// pValueTaken and the two speeds go into a difficulty config of its own. The item's number also
// ends up in the names of the row's two fish objects, so a fish should appear once per table to
// keep those names distinct.
struct CatchEntry {
    ItemType fish;
    int32_t weight;
    float movementSpeed;  // the catch circle's slide
    float fishSpeed;      // the fish's pull on the float
};

// The wooden rod brings up small fish and now and then an old shoe; the metal rod bigger fish.
const std::vector<CatchEntry> kWoodenRodCatch{
    {ItemType::RawFish, 40, 0.0f, 0.6f},        {ItemType::RawFishSmall_2, 25, 0.0f, 0.7f},
    {ItemType::RawFishSmall_3, 15, 0.3f, 0.8f}, {ItemType::RawPoisonFish, 5, 0.3f, 0.8f},
    {ItemType::OldShoe, 15, 0.0f, 0.3f},
};
// These weights add up to 100 (25 + 20 + 20 + 15 + 10 + 10), as the wooden rod's do (40 + 25 + 15
// + 5 + 15). Keeping that sum when a row is added lets the weights of the two tables be compared
// directly: the old shoe has 10 here against 15 there.
const std::vector<CatchEntry> kMetalRodCatch{
    {ItemType::RawFish, 25, 0.0f, 0.6f},          {ItemType::RawFishSmall_2, 20, 0.3f, 0.7f},
    {ItemType::RawFishSmall_3, 20, 0.3f, 0.8f},   {ItemType::RawFishBig_1, 15, 0.6f, 1.0f},
    {ItemType::RawBeautifulFish, 10, 0.8f, 1.2f}, {ItemType::OldShoe, 10, 0.0f, 0.3f},
};
// The wait before a bite differs by rod and is passed to SetUpRod, while kBiteTime below is shared
// by both rods.
constexpr engine::Vector2 kWoodenBiteWait{4.0f, 10.0f};
constexpr engine::Vector2 kMetalBiteWait{3.0f, 7.0f};
constexpr engine::Vector2 kBiteTime{0.5f, 1.5f};

const engine::Vector3 kRodTop{0.0f, 0.9f, 0.6f};
// Used three times in SetUpRod: as the float's starting position, as the rest position its script
// remembers, and as the place of the fish shown on the float. Changing it here moves all three
// together.
const engine::Vector3 kCorkOnRod{0.0f, 0.5f, 0.65f};
constexpr float kCorkMass = 0.05f;
constexpr float kCorkRadius = 0.15f;
constexpr float kLineWidth = 0.005f;
const engine::Vector3 kMarkerRest{0.0f, -0.85f, 3.0f};
const engine::Color kMarkerBlue{0.25f, 0.6f, 1.0f, 0.8f};
const engine::Color kMarkerRed{1.0f, 0.2f, 0.2f, 0.8f};
const engine::Color kMarkerGreen{0.3f, 1.0f, 0.3f, 0.8f};
const engine::Color kCircleBlue{0.25f, 0.6f, 1.0f, 0.6f};

// Makes a new config on every call, so no two rows share one, even when both rods list the same
// fish. The side time and the direction change speed are the same for all fish; the row supplies
// the other two speeds. The result is handed out as const, so it cannot be changed through the
// rod's table.
std::shared_ptr<const DifficultyFishingConfig> Difficulty(const CatchEntry& entry) {
    auto config = std::make_shared<DifficultyFishingConfig>();
    config->info = "catch of item " + std::to_string(static_cast<int>(entry.fish));
    config->movementSpeed = entry.movementSpeed;
    config->timeMoveAtSide = 4.0f;
    config->fishSpeed = entry.fishSpeed;
    config->fishDirectionChangeSpeed = 0.05f;
    return config;
}

// The cast marker and the catch circle of both rods, kept hidden until a rod shows them.
void AddFishingZones(Player& player, engine::Transform& arms) {
    // The marker hangs under the arms, so its rest position, 0.85 down and 3 ahead, is relative to
    // them and not to the player's root.
    engine::SceneObject& marker = Child(arms, "FishingZone", kMarkerRest, false);
    engine::SpriteRenderer& markerSprite = marker.AddComponent<engine::SpriteRenderer>();
    markerSprite.SetColor(kMarkerBlue);
    FishingZone& zone = marker.AddComponent<FishingZone>();
    zone.sr = markerSprite;
    zone.colorBlue = kMarkerBlue;
    zone.colorRed = kMarkerRed;
    zone.colorGreen = kMarkerGreen;
    zone.playerOwner = player;
    // SetUpRod reads this field, and fishCatchZone below, when it wires a float, so both must be
    // filled before the first rod is set up.
    player.fishingZone = zone;

    // The circle belongs to the player's root and not to the arms. It is switched off before it is
    // attached, so it is never an active child of the player.
    engine::SceneObject& circle = engine::SceneObject::Create("FishCatchZone");
    circle.SetActive(false);
    circle.transform().SetParent(&player.transform(), false);
    engine::SpriteRenderer& circleSprite = circle.AddComponent<engine::SpriteRenderer>();
    auto& catchZone = circle.AddComponent<Torvane::UI::FishCatchZone>();
    catchZone.sr = circleSprite;
    catchZone.colorBlue = kCircleBlue;
    // The inner zone keeps its own active flag on. It is hidden just because its parent is, and
    // appears along with the circle.
    catchZone.movingZone = Child(circle.transform(), "MovingZone").transform();
    player.fishCatchZone = catchZone;
}

// Builds everything below one rod: model, line, fish objects and float. FishDatas is appended to
// and never cleared, and the children are created anew, so a second call on the same rod would
// double them. The player must already hold the marker and the circle.
void SetUpRod(FishingRod& rod, Player& player, ItemType item, const std::vector<CatchEntry>& catches,
              const engine::Vector2& biteWait) {
    rod.itemType = item;
    rod.rodView = Child(rod.transform(), "RodModel");
    rod.rodTop = Child(rod.transform(), "RodTop", kRodTop).transform();
    engine::LineRenderer& line = Child(rod.transform(), "Line").AddComponent<engine::LineRenderer>();
    line.SetStartWidth(kLineWidth);
    line.SetEndWidth(kLineWidth);
    rod.lr = line;
    rod.fishAttackWaitTimer = biteWait;
    rod.fishAttackTimer = kBiteTime;
    for (const CatchEntry& entry : catches) {
        const std::string name = std::to_string(static_cast<int>(entry.fish));
        FishData data;
        data.fishType = entry.fish;
        // Both fish objects are made up front and hidden, one pair per table row, so the wooden
        // rod gets five pairs and the metal rod six. FishData keeps the references by which they
        // can be shown later.
        data.fishInHand = Child(rod.transform(), "FishInHand" + name, engine::Vector3{0.0f}, false);
        data.fishInCork = Child(rod.transform(), "FishInCork" + name, kCorkOnRod, false);
        data.pValueTaken = entry.weight;
        data.difficultyConfig = Difficulty(entry);
        rod.FishDatas.push_back(data);
    }

    engine::SceneObject& floatObject = Child(rod.transform(), "Cork", kCorkOnRod);
    floatObject.SetLayer(LayerOf(z_Layers::lmHandWeapon));
    floatObject.transform().SetLocalScale(engine::Vector3{0.27189f});
    engine::Rigidbody& body = floatObject.AddComponent<engine::Rigidbody>();
    body.SetMass(kCorkMass);
    // A kinematic body is not moved by gravity or by the spring joint added below, so the float
    // stays where the rod holds it until this is turned off.
    body.SetIsKinematic(true);
    // The radius is given in the float's local units, so it is divided by the object's scale: 0.15
    // / 0.27189 is about 0.552, which the scale brings back to 0.15. The same scale is written out
    // in SetLocalScale above, and the two must change together.
    floatObject.AddComponent<engine::SphereCollider>().SetRadius(kCorkRadius / 0.27189f);
    engine::SpringJoint& joint = floatObject.AddComponent<engine::SpringJoint>();
    joint.SetAnchor(engine::Vector3{0.0f, 0.001f, 0.0f});
    Cork& cork = floatObject.AddComponent<Cork>();
    // Parent and local position together record the float's place on the rod, matching how the
    // object was created above, so the script has what it needs to put it back.
    cork.corkParent = rod.transform();
    cork.corkInitPos = kCorkOnRod;
    cork.FishingRod = rod;
    cork.cachedRigidbody = body;
    cork.joint = joint;
    cork.corkTop = Child(floatObject.transform(), "CorkTop", engine::Vector3{0.0f, 0.5f, 0.0f}).transform();
    cork.idleWaves = Child(floatObject.transform(), "IdleWaves", engine::Vector3{0.0f}, false);
    cork.activeWaves = Child(floatObject.transform(), "ActiveWaves", engine::Vector3{0.0f}, false);
    cork.splash = Child(floatObject.transform(), "Splash", engine::Vector3{0.0f}, false);
    cork.fishZone = player.fishingZone;
    cork.CatchZone = player.fishCatchZone;
    cork.playerOwner = player;
    cork.randomizeHeight = true;
    cork.randomizeRotation = true;
    // AddNetViews finds the float's object through this reference, so it must be set before the
    // views are added.
    rod.cork = floatObject.transform();
}

void AddLightAndSpray(Player& player) {
    // The light sits on a child of its own, starting hidden, so it can be switched without
    // touching the flashlight object. The extinguisher's spray below is arranged the same way.
    engine::SceneObject& light =
        Child(player.flashlight->transform(), "Light", engine::Vector3{0.0f, 0.0f, 0.3f}, false);
    light.AddComponent<engine::Light>();
    player.flashlight->lightObject = light;
    player.flashlight->itemType = ItemType::Flashlight;
    player.extinguisher->fxExtinguisher =
        Child(player.extinguisher->transform(), "Spray", engine::Vector3{0.0f, 0.0f, 0.5f}, false);
    player.extinguisher->itemType = ItemType::Extinguisher;
}

void AddCompasDial(Compas& compas) {
    compas.itemType = ItemType::Compas;
    compas.containerMarkers =
        Child(compas.transform(), "Dial", engine::Vector3{0.0f, 0.02f, 0.0f}).transform();
    compas.compasArrow = Child(compas.transform(), "Needle", engine::Vector3{0.0f, 0.03f, 0.0f}).transform();
    compas.compasRadius = 0.05f;
    compas.speedRotation = 10.0f;
    compas.markerOnCompasTemplate = kCompasMarkerTemplate;
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    // The registry belongs to the app and not to the player, so a second player's compass finds
    // the template in place and stops here. Per-player setup must stay above this line, or it
    // would be skipped for every compass after the first.
    if (templates.Has(kCompasMarkerTemplate)) return;
    templates.Register(kCompasMarkerTemplate, [](engine::SceneObject& root) {
        auto& marker = root.AddComponent<Torvane::Weapons::CompasMarker>();
        marker.spriteRenderer = root.AddComponent<engine::SpriteRenderer>();
    });
}

// Online: each rod and float has its own view for its messages; the light and the spray follow the
// root's stream after what it carried before.
void AddNetViews(Player& player, engine::NetworkView& root) {
    // The casts give both entries one pointer type, which the braced list needs for its element
    // type to be deduced.
    for (FishingRod* rod : {static_cast<FishingRod*>(player.fishingRod.get()),
                            static_cast<FishingRod*>(player.metalMetalFishingRod.get())}) {
        rod->netView = rod->gameObject().AddComponent<engine::NetworkView>();
        rod->cork->gameObject().AddComponent<engine::NetworkView>();
        rod->CorkScript()->netView = *rod->cork->GetComponent<engine::NetworkView>();
    }
    // The present observers are collected first and the two tools appended, so the earlier entries
    // keep their order and the tools follow them. An observer that is not a Component fails the
    // cast and is left out of the new list. Anything else the root should stream must be observed
    // before this runs.
    std::vector<engine::Component*> observed;
    for (engine::StreamObserver* observer : root.observers())
        if (auto* component = dynamic_cast<engine::Component*>(observer)) observed.push_back(component);
    observed.push_back(player.flashlight.get());
    observed.push_back(player.extinguisher.get());
    root.SetObserved(observed);
}

}  // namespace

// The tools are dereferenced without a check, so the player must already hold both rods, the
// flashlight, the extinguisher, the compass and the brush. A network view on the player's own
// object is what marks it as online; without one the last step is skipped.
void AddHandTools(Player& player, engine::Transform& arms) {
    AddFishingZones(player, arms);
    SetUpRod(*player.fishingRod, player, ItemType::FishingRod, kWoodenRodCatch, kWoodenBiteWait);
    SetUpRod(*player.metalMetalFishingRod, player, ItemType::MetalFishingRod, kMetalRodCatch, kMetalBiteWait);
    AddLightAndSpray(player);
    AddCompasDial(*player.compas);
    SetUpBrush(*player.brush);
    if (auto* view = player.GetComponent<engine::NetworkView>()) AddNetViews(player, *view);
}

}  // namespace content
