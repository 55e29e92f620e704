/*
 * Builds the player object, offline and online, and registers both builders under the names
 * PlayerSpawner uses. The offline builder creates the body, cameras, arms and hand items from an
 * empty root, and the online one wraps it, adding network components before and after. The order
 * of the steps matters throughout, because later helpers take references to components that
 * earlier ones added. Player is the hub: most of the hand items are stored in its fields.
 */
#include "content/scenes/PlayerTemplates.hpp"

#include <string>

#include "content/building/BurstEffects.hpp"
#include "content/building/FireDovoTemplate.hpp"
#include "content/building/PieceTemplates.hpp"
#include "content/building/RaftBounds.hpp"
#include "content/guided/CheatPanelContent.hpp"
#include "content/guided/DeveloperToolsContent.hpp"
#include "content/guided/DialogueWindowContent.hpp"
#include "content/guided/SailmanDialogue.hpp"
#include "content/guided/TutorialContent.hpp"
#include "content/items/PickableTemplates.hpp"
#include "content/looks/Looks.hpp"
#include "content/player/BucketContent.hpp"
#include "content/player/PlayerAnimators.hpp"
#include "content/player/PlayerBodies.hpp"
#include "content/player/PlayerContent.hpp"
#include "content/pvp/PvPContent.hpp"
#include "content/pvp/PvPFinishContent.hpp"
#include "content/scenes/Crosshair.hpp"
#include "content/scenes/HotbarLayout.hpp"
#include "content/scenes/InterfaceHelpers.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "content/scenes/MenuWindows.hpp"
#include "content/scenes/PlayerCameras.hpp"
#include "content/scenes/ShareRaftWindows.hpp"
#include "content/timelines/TimelineContent.hpp"
#include "content/trade/TradePanelsContent.hpp"
#include "content/transport/TransportContent.hpp"
#include "content/ui/IslandResourceWindows.hpp"
#include "content/ui/IslandTripWindows.hpp"
#include "content/ui/ToastContent.hpp"
#include "content/weapons/HandToolsContent.hpp"
#include "content/weapons/HookContent.hpp"
#include "content/weapons/WeaponsContent.hpp"
#include "content/world/OceanEffects.hpp"
#include "content/world/SharkContent.hpp"
#include "content/world/WeatherContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/timeline/TimelineAsset.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/DialogGoodbyeRPCs.hpp"
#include "game/guided/photo/PlayerPhotoModeListener.hpp"
#include "game/monetization/MoneyManagerNetView.hpp"
#include "game/network/ActiveItemNetView.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/ChestNameRPCs.hpp"
#include "game/network/CustomizationPlayerNetView.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetTemplatePool.hpp"
#include "game/network/PlayerDataView.hpp"
#include "game/network/PropsGroupSyncPositionView.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/network/z_NetworkPlayer.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerBuildController.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace content {
namespace {

// A held tool or hand item on its own child of the arms, put away until taken.
template <class T>
engine::Ref<T> AddHandPart(engine::Transform& hand, const std::string& name) {
    // The object is switched off before T is added, so the part is not active at any moment of the
    // set-up. The returned reference is to the component, and its object has to be activated to
    // show the item.
    engine::SceneObject& object = engine::SceneObject::Create(name, &hand);
    object.SetActive(false);
    return engine::Ref<T>(object.AddComponent<T>());
}

void AddHeldTools(Player& player, engine::Transform& hand) {
    AddHook(player, hand);
    player.axe = AddHandPart<Torvane::Weapons::Axe>(hand, "Axe");
    // Axe and Hammer are given their item type here, in addition to being stored in the player's
    // field.
    player.axe->itemType = Torvane::ItemType::Axe;
    player.hammer = AddHandPart<Torvane::Weapons::Hammer>(hand, "Hammer");
    player.hammer->itemType = Torvane::ItemType::Hammer;
    // Both hammer models are children of the hammer's object, so they disappear with it when it is
    // put away, whichever of them is showing.
    player.hammer->hammer = engine::SceneObject::Create("HammerModel", &player.hammer->transform());
    player.hammer->strongHammer =
        engine::SceneObject::Create("HammerDurableModel", &player.hammer->transform());
    player.spear = AddHandPart<Spear>(hand, "Spear");
    player.metalSpear = AddHandPart<MetalSpear>(hand, "MetalSpear");
    player.fishingRod = AddHandPart<FishingRod>(hand, "FishingRod");
    player.metalMetalFishingRod = AddHandPart<MetalFishingRod>(hand, "MetalFishingRod");
    player.signalPistol = AddHandPart<SignalPistol>(hand, "SignalPistol");
    player.bow = AddHandPart<Bow>(hand, "Bow");
    player.extinguisher = AddHandPart<Extinguisher>(hand, "Extinguisher");
    player.compas = AddHandPart<Compas>(hand, "Compas");
    player.flashlight = AddHandPart<Flashlight>(hand, "Flashlight");
    player.bait = AddHandPart<Bait>(hand, "Bait");
    // Plain and poisoned bait share one class but are separate objects, so each has its own state
    // and can be taken in hand on its own.
    player.baitPoison = AddHandPart<Bait>(hand, "BaitPoison");
    player.bucket = AddHandPart<Bucket>(hand, "Bucket");
    // Has to follow the line above, since it dereferences the bucket reference stored there.
    SetUpBucket(*player.bucket, hand);
    player.crossbow = AddHandPart<Crossbow>(hand, "Crossbow");
    player.katana = AddHandPart<Katana>(hand, "Katana");
    player.knukle = AddHandPart<Knukle>(hand, "Knukle");
    // The left-hand piece hangs on the hand and not on the Knukle object. Its active state is
    // therefore its own, and switching the Knukle object on or off does not carry over to it.
    player.knukle->leftHandKnukle = engine::SceneObject::Create("KnukleLeft", &hand);
    player.mace = AddHandPart<Mace>(hand, "Mace");
    player.throwingAxe = AddHandPart<ThrowingAxe>(hand, "ThrowingAxe");
    player.whip = AddHandPart<Whip>(hand, "Whip");
    player.brush = AddHandPart<Brush>(hand, "Brush");
    player.pickAxe = AddHandPart<PickAxe>(hand, "PickAxe");
}

// Each food is the same component on its own object. Within this function only the field and the
// object name tell them apart, so the two must stay paired when an item is added or renamed.
void AddHandFoods(Player& player, engine::Transform& hand) {
    player.bottleWater = AddHandPart<HandFoodItem>(hand, "BottleWater");
    player.cannedFoodHand = AddHandPart<HandFoodItem>(hand, "CannedFood");
    player.CoockedPotato = AddHandPart<HandFoodItem>(hand, "CoockedPotato");
    player.SharkMeet = AddHandPart<HandFoodItem>(hand, "SharkMeet");
    player.CoconatOpen = AddHandPart<HandFoodItem>(hand, "CoconatOpen");
    player.Carrot = AddHandPart<HandFoodItem>(hand, "Carrot");
    player.Cabbage = AddHandPart<HandFoodItem>(hand, "Cabbage");
    player.FishMeet = AddHandPart<HandFoodItem>(hand, "FishMeet");
    player.Bandage = AddHandPart<HandFoodItem>(hand, "Bandage");
    player.cupWater = AddHandPart<HandFoodItem>(hand, "CupWater");
    player.animalMeat = AddHandPart<HandFoodItem>(hand, "AnimalMeat");
    player.bread = AddHandPart<HandFoodItem>(hand, "Bread");
}

// The local player offline: its parts, the camera's yaw and pitch transforms, and the arms with
// every tool and hand item; the root that takes them is created with them.
void BuildPlayer(engine::SceneObject& root) {
    root.AddComponent<Interactions>();
    // Added early but connected to the arms only further down, once the arms object has been
    // created.
    ArmsAnimator& armsAnimator = root.AddComponent<ArmsAnimator>();
    root.AddComponent<CharacterStats>();
    root.AddComponent<PlayerDraftController>();
    root.AddComponent<PlayerBuildController>();
    PlayerInventory& inventory = root.AddComponent<PlayerInventory>();
    // The inventory and the active slot sit on the same root, and the inventory reaches the slot
    // through this reference.
    inventory.activeSlot = root.AddComponent<ActiveItem>();
    // The chain is root, this controller, RotateX, then the arms. The controller is what moves and
    // turns, while the root is only the common parent and holds the shared components.
    engine::SceneObject& controller = engine::SceneObject::Create("FirstPersonController", &root.transform());
    FirstPersonController& mover = controller.AddComponent<FirstPersonController>();
    controller.AddComponent<z_NetworkPlayer>();
    engine::SceneObject& camera = engine::SceneObject::Create("PlayerCamera", &controller.transform());
    PlayerCameraControl& cameraControl = camera.AddComponent<PlayerCameraControl>();
    engine::SceneObject& pitch = engine::SceneObject::Create("RotateX", &controller.transform());
    // The pivot is 0.65 above the body's middle. With the body 1.8 high that is 0.9 + 0.65 = 1.55
    // above the feet, about eye height.
    pitch.transform().SetLocalPosition({0.0f, 0.65f, 0.0f});
    // Yaw goes to the whole controller and pitch to RotateX alone. Looking up or down thus tilts
    // the arms and the view but leaves the collider upright.
    cameraControl.rotateY = controller.transform();
    cameraControl.rotateX = pitch.transform();
    mover.playerCameraControl = cameraControl;
    engine::SceneObject& arms = engine::SceneObject::Create("Arms", &pitch.transform());
    AddPlayerArmsAnimator(armsAnimator, arms);
    // Must come after rotateX is assigned, because the first-person camera is created under that
    // transform.
    AddPlayerVirtualCameras(root, cameraControl);
    // Player has to be added before AddPlayerBody, whose lift check fetches it from the root, and
    // before the calls below that fill its fields.
    Player& player = root.AddComponent<Player>();
    root.AddComponent<Torvane::PlayerPhotoModeListener>()._player = player;
    AddPlayerBody(root, mover);
    // Needs the controller made above, which it finds by searching below the root, and the arms as
    // the first-person container.
    AddPlayerViews(root, arms);
    AddHeldTools(player, arms.transform());
    AddHandTools(player, arms.transform());
    AddWeapons(player, arms.transform());
    AddHandFoods(player, arms.transform());
    AddPlayerBodyPoints(player, controller.transform(), arms.transform());
    AddPlayerVitals(root, player);
    AddPlayerPrecipitation(root, controller.transform());
    // Comes last so that the tree it is given already holds the body, cameras and hand items. An
    // object created after this line is not yet in that tree.
    looks::DressTree(root, "Player");
}

// Online, the root streams the player's money, held item and look; the body its pose, its on-raft
// and in-bed flags and the head's size.
void BuildNetPlayer(engine::SceneObject& root) {
    // The root's network components go on before the player is built, so the view is already there
    // when the rest of the player is added.
    root.AddComponent<engine::NetworkView>();
    root.AddComponent<AdditionalRPCs>();
    root.AddComponent<ChestNameRPCs>();
    root.AddComponent<DialogGoodbyeRPCs>();
    root.AddComponent<PlayerDataView>();
    root.AddComponent<MoneyManagerNetView>();
    root.AddComponent<ActiveItemNetView>();
    // Kept in a variable because its owner cannot be set yet: the Player component appears only
    // when BuildPlayer runs.
    CustomizationPlayerNetView& look = root.AddComponent<CustomizationPlayerNetView>();
    BuildPlayer(root);
    look.PlayerOwner = root.GetComponent<Player>();
    // BuildPlayer returns nothing, so the body is found again through its controller.
    engine::SceneObject& body = root.GetComponentInChildren<FirstPersonController>(true)->gameObject();
    // The body gets a network view of its own besides the root's. Movement happens on the body, so
    // its transform is synchronised from there, apart from the data the root sends.
    body.AddComponent<engine::NetworkView>();
    body.AddComponent<engine::NetworkTransformView>();
    // This and the two calls after it work on the finished player, so they cannot be moved above
    // BuildPlayer.
    AddPlayerNetBody(*root.GetComponent<Player>(), body.transform());
    AddHookNetView(*root.GetComponent<Player>());
    AddSpectatorObjects(root);
}

}  // namespace

void RegisterPlayerTemplates(engine::App& app) {
    // The online builder calls the offline one, so a change made in BuildPlayer reaches both
    // templates, while network parts belong only in BuildNetPlayer.
    app.templates().Register(PlayerSpawner::kPlayerTemplate, BuildPlayer);
    app.templates().Register(PlayerSpawner::kPlayerNetTemplate, BuildNetPlayer);
}

}  // namespace content
