/*
 * Assembles the male and female body models in code and gives a player the transforms its bodies,
 * hands and hook rely on. RegisterPlayerBodies ties a catalog address to a named template whose
 * builder runs BuildBody, and AddPlayerBodyPoints writes the same addresses onto the player, so
 * the two sides meet through the address constants and not through pointers. AddPlayerBodyPoints
 * has to run before AddPlayerNetBody, which puts its network views on the spawn points created
 * there.
 */
#include "content/player/PlayerBodies.hpp"

#include <memory>
#include <string>

#include "content/ContentFolder.hpp"
#include "content/player/CustomizationLooks.hpp"
#include "content/player/PlayerAnimators.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/render/WorldText.hpp"
#include "game/core/assets/ContentCatalog.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/guided/photo/z_CharacterBonesList.hpp"
#include "game/network/PlayerNickNameNameplate.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"
#include "game/network/chat/ChatMessageNameplate.hpp"
#include "game/player/Player.hpp"
#include "game/player/body/BoneReparent.hpp"
#include "game/player/body/ThirdPersonBoneSpineRotator.hpp"
#include "game/player/body/ThirdPersonItems.hpp"

namespace content {
namespace {

using Anchor = engine::Ref<engine::Transform> ThirdPersonItems::*;

// The right hand's anchors by name, from the thumb side outwards.
constexpr std::pair<Anchor, const char*> kRightHandAnchors[] = {
    {&ThirdPersonItems::hook, "HookAnchor"},
    {&ThirdPersonItems::axe, "AxeAnchor"},
    {&ThirdPersonItems::hammer, "HammerAnchor"},
    {&ThirdPersonItems::spear, "SpearAnchor"},
    {&ThirdPersonItems::metalSpear, "MetalSpearAnchor"},
    {&ThirdPersonItems::fishingRod, "FishingRodAnchor"},
    {&ThirdPersonItems::metalMetalFishingRod, "MetalFishingRodAnchor"},
    {&ThirdPersonItems::signalPistol, "SignalPistolAnchor"},
    {&ThirdPersonItems::bow, "BowAnchor"},
    {&ThirdPersonItems::extinguisher, "ExtinguisherAnchor"},
    {&ThirdPersonItems::compas, "CompasAnchor"},
    {&ThirdPersonItems::flashlight, "FlashlightAnchor"},
    {&ThirdPersonItems::bait, "BaitAnchor"},
    {&ThirdPersonItems::baitPoison, "BaitPoisonAnchor"},
    {&ThirdPersonItems::Crossbow, "CrossbowAnchor"},
    {&ThirdPersonItems::Katana, "KatanaAnchor"},
    {&ThirdPersonItems::Knukle, "KnukleAnchor"},
    {&ThirdPersonItems::Mace, "MaceAnchor"},
    {&ThirdPersonItems::ThrowingAxe, "ThrowingAxeAnchor"},
    {&ThirdPersonItems::Whip, "WhipAnchor"},
    {&ThirdPersonItems::Brush, "BrushAnchor"},
    {&ThirdPersonItems::Pickaxe, "PickaxeAnchor"},
    {&ThirdPersonItems::bottleWater, "BottleWaterAnchor"},
    {&ThirdPersonItems::cannedFoodHand, "CannedFoodAnchor"},
    {&ThirdPersonItems::CoockedPotato, "CoockedPotatoAnchor"},
    {&ThirdPersonItems::bread, "BreadAnchor"},
    {&ThirdPersonItems::SharkMeet, "SharkMeetAnchor"},
    {&ThirdPersonItems::CoconatOpen, "CoconatOpenAnchor"},
    {&ThirdPersonItems::Carrot, "CarrotAnchor"},
    {&ThirdPersonItems::Cabbage, "CabbageAnchor"},
    {&ThirdPersonItems::FishMeet, "FishMeetAnchor"},
    {&ThirdPersonItems::bucket, "BucketAnchor"},
    {&ThirdPersonItems::cupWater, "CupWaterAnchor"},
    {&ThirdPersonItems::bandage, "BandageAnchor"},
};

// The position is local to the parent, so offsets add up along a chain: Spine at y 1.2 with Head
// at 0.45 puts the head 1.65 above an unrotated, unscaled root.
engine::Transform& AddChild(engine::Transform& parent, const std::string& name, const engine::Vector3& at) {
    engine::Transform& child = engine::SceneObject::Create(name, &parent).transform();
    child.SetLocalPosition(at);
    return child;
}

// One hand of a body: its bone for the first-person hand views and its item anchors.
ThirdPersonItems& AddBodyHand(engine::Transform& spine, bool rightHand) {
    // The hands mirror each other in x only, 0.35 to either side of the spine, and share the same
    // height and forward offset.
    engine::Transform& hand =
        AddChild(spine, rightHand ? "HandR" : "HandL", {rightHand ? 0.35f : -0.35f, 0.2f, 0.3f});
    hand.gameObject().AddComponent<BoneReparent>().IsRightHand = rightHand;
    ThirdPersonItems& items = hand.gameObject().AddComponent<ThirdPersonItems>();
    items.IsRightHand = rightHand;
    // The left hand gets a single anchor, Knukle, and returns here; its other anchor members are
    // left as the component created them, so code reading them has to allow for that.
    if (!rightHand) {
        items.Knukle = AddChild(hand, "KnukleAnchor", {0.0f, 0.0f, 0.05f});
        return items;
    }
    // Each table entry pairs a member pointer with a child name, so a new right-hand item needs
    // one more row and no change here. All anchors start at the same spot, 0.05 in front of the
    // hand.
    for (const auto& [anchor, name] : kRightHandAnchors)
        items.*anchor = AddChild(hand, name, {0.0f, 0.0f, 0.05f});
    // Has to follow the loop, since items.hook is dereferenced here and is assigned there from the
    // HookAnchor row.
    items.hookRopePosZ = AddChild(*items.hook, "HookRopeEnd", {0.0f, -0.3f, 0.0f});
    return items;
}

// Fills an empty template root with one body: model, animator, spine with both hands and the head,
// legs, then the looks. Both sexes share the skeleton and differ in sexPlayerType and the looks
// file.
void BuildBody(engine::SceneObject& root, ::SexPlayerType sex) {
    CustomizationPlayer& model = root.AddComponent<CustomizationPlayer>();
    model.sexPlayerType = sex;
    model.playerName = BSIPlayerCustomization::kDefaultPlayerName;
    AddPlayerBodyAnimator(root);
    // The animator is fetched after AddPlayerBodyAnimator has put it on the root. The net view on
    // the next line takes the same reference, so the model and the network view work on one
    // animator.
    model.animator = root.GetComponent<engine::Animator>();
    root.AddComponent<SimpleNetAnimatorView>().Animator = model.animator;
    engine::Transform& spine = AddChild(root.transform(), "Spine", {0.0f, 1.2f, 0.0f});
    spine.gameObject().AddComponent<ThirdPersonBoneSpineRotator>();
    AddBodyHand(spine, true);
    AddBodyHand(spine, false);
    root.AddComponent<z_CharacterBonesList>().head = AddChild(spine, "Head", {0.0f, 0.45f, 0.0f});
    AddChild(root.transform(), "LegL", {-0.11f, 0.45f, 0.0f});
    AddChild(root.transform(), "LegR", {0.11f, 0.45f, 0.0f});
    // The parentheses around the choice are needed because / binds tighter than ?:. Male gives
    // data/customization/male.json under the content folder, and any other value gives
    // female.json.
    BuildCustomizationLooks(model, ContentFolder(engine::App::Current()) / "data" / "customization" /
                                       (sex == ::SexPlayerType::Male ? "male.json" : "female.json"));
}

}  // namespace

// The templates hold the builders, while the catalog entries hold just a template name. An address
// therefore resolves in two steps: kMaleBodyAddress to a GameTemplate for kMaleBodyTemplate, and
// that name to the BuildBody call for the male body.
void RegisterPlayerBodies(engine::App& app) {
    app.templates().Register(kMaleBodyTemplate,
                             [](engine::SceneObject& root) { BuildBody(root, ::SexPlayerType::Male); });
    app.templates().Register(kFemaleBodyTemplate,
                             [](engine::SceneObject& root) { BuildBody(root, ::SexPlayerType::Female); });
    ContentCatalog& catalog = ContentCatalog::Current();
    catalog.Register(kMaleBodyAddress, std::make_shared<GameTemplate>(kMaleBodyTemplate));
    catalog.Register(kFemaleBodyAddress, std::make_shared<GameTemplate>(kFemaleBodyTemplate));
}

std::vector<DownloableEntity> PlayerBodyAssets() {
    // Sized up front and filled by index, so another body means raising the count as well as
    // adding its lines. The references have to match the addresses registered in the catalog
    // above.
    std::vector<DownloableEntity> assets(2);
    assets[0].assetReference = kMaleBodyAddress;
    assets[0].assetName = kMaleBodyTemplate;
    assets[1].assetReference = kFemaleBodyAddress;
    assets[1].assetName = kFemaleBodyTemplate;
    for (DownloableEntity& asset : assets) asset.bundleName = "customization";
    return assets;
}

void AddPlayerBodyPoints(Player& player, engine::Transform& body, engine::Transform& arms) {
    player.MaleCustomizationPlayerRef = kMaleBodyAddress;
    player.FemaleCustomizationPlayerRef = kFemaleBodyAddress;
    const engine::Vector3 feet{0.0f, -0.9f, 0.0f};
    // Under the third-person view when the body has one, whose switch shows and hides the models.
    engine::Transform* thirdPerson = body.Find("ThirdPersonView");
    // The spawn points hang under the third-person view if a child of that name is found,
    // otherwise directly under the body. It has to exist before this call to be used.
    engine::Transform& models = thirdPerson ? *thirdPerson : body;
    player.pointSpawnMale = AddChild(models, "PointSpawnMale", feet);
    player.pointSpawnFemale = AddChild(models, "PointSpawnFemale", feet);
    player.Parent_R_Bone = AddChild(arms, "HandBoneR", {0.25f, -0.2f, 0.4f});
    player.Parent_L_Bone = AddChild(arms, "HandBoneL", {-0.25f, -0.2f, 0.4f});
    // Without a hook the spawn points and hand bones are already in place, and just the rope setup
    // is skipped. A hook assigned to the player later gets no RopeEnd from here.
    if (!player.hook) return;
    ::Hook& hook = *player.hook;
    hook.ropePosZ = AddChild(hook.transform(), "RopeEnd", hook.RopePosZInit);
    // The rope end is created first because this bundle takes hook.ropePosZ along with the hand
    // and the two rope positions.
    hook.firstLookHookData = {hook.hand, hook.ropePosZ, hook.RopePosZInit, hook.RopePosZRopeCatch};
}

void AddPlayerNetBody(Player& player, engine::Transform& body) {
    // Both spawn points are dereferenced unchecked, so they must already be set. The views sit on
    // the points and not on the body models.
    player.MaleAnimatorSync = player.pointSpawnMale->gameObject().AddComponent<engine::NetworkView>();
    player.FemaleAnimatorSync = player.pointSpawnFemale->gameObject().AddComponent<engine::NetworkView>();
    engine::SceneObject& label = engine::SceneObject::Create("Nameplate", &body);
    label.transform().SetLocalPosition({0.0f, 1.1f, 0.0f});
    // The label starts inactive and is listed in remoteObjects, as is the chat message below, so
    // whoever shows a remote player's objects finds both there.
    label.SetActive(false);
    PlayerNickNameNameplate& plate = label.AddComponent<PlayerNickNameNameplate>();
    plate.nameText = label.AddComponent<engine::WorldText>();
    plate.nameText->SetCharacterSize(0.15f);
    plate.PlayerOwner = player;
    player.NickNameNameplate = plate;
    player.remoteObjects.emplace_back(label);
    // The player's last chat message, over its name.
    engine::SceneObject& message = engine::SceneObject::Create("ChatMessage", &body);
    // Sits 0.25 above the name label, 1.35 against 1.1, with smaller characters, so the two texts
    // stack without sharing a line.
    message.transform().SetLocalPosition({0.0f, 1.35f, 0.0f});
    message.SetActive(false);
    ChatMessageNameplate& bubble = message.AddComponent<ChatMessageNameplate>();
    bubble.messageText = message.AddComponent<engine::WorldText>();
    bubble.messageText->SetCharacterSize(0.12f);
    bubble.PlayerOwner = player;
    player.remoteObjects.emplace_back(message);
}

}  // namespace content
