/*
 * Sets up a player's melee and ranged weapons, and registers the templates for what they throw or
 * shoot. The two halves meet by template name: a weapon stores just a name, and the registry holds
 * the builder for it, so both sides must use the same constant. Weapon setup works on components
 * the player already has and adds the child points, models and triggers they refer to. Templates
 * build a whole object on an empty root: arrows, bolts and the thrown axe share one builder, both
 * baits another, and the flare has its own.
 */
#include "content/weapons/WeaponsContent.hpp"

#include <string>

#include "content/utils/LayerOfMask.hpp"
#include "content/weapons/ChildObject.hpp"
#include "content/weapons/WeaponAnimators.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/items/BowArrowPickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/utils/components/PoolTimeDespawned.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/BaitWater.hpp"
#include "game/weapons/PlayerWeaponPvPTrigger.hpp"
#include "game/weapons/SignalPistolBullet.hpp"
#include "game/weapons/arrows/BowArrow.hpp"

namespace content {
namespace {

using Torvane::ItemType;

// attackSpeed is a duration and not a rate: SetSwing also uses it as the length of every attack
// clip, so a smaller value makes a faster weapon.
struct SwingValues {
    float attackSpeed;
    int variants;
};

constexpr SwingValues kMaceSwing{1.0f, 2};
constexpr SwingValues kKatanaSwing{0.7f, 3};
constexpr SwingValues kKnukleSwing{0.5f, 2};
constexpr SwingValues kWhipSwing{0.9f, 1};
constexpr SwingValues kPickAxeSwing{0.9f, 2};
constexpr float kThrowLength = 0.8f;
// Both crossbow times are used twice in SetUpCrossbow, for the weapon script and for its animator
// states, so the two stay in step when a value changes here.
constexpr float kCrossbowShotSeconds = 0.6f;
constexpr float kCrossbowReloadSeconds = 1.5f;
constexpr float kArrowLifeSeconds = 60.0f;
constexpr float kArrowMass = 0.1f;
constexpr float kBaitMass = 0.3f;
constexpr float kFlareMass = 0.2f;
const engine::Vector3 kMuzzle{0.0f, 0.05f, 0.8f};  // clear of the body
const engine::Vector3 kBladeTrigger{0.1f, 0.1f, 0.9f};
// Local to the bait: 10 ahead and 3 up, so the throw is aimed upwards and away.
const engine::Vector3 kBaitAim{0.0f, 3.0f, 10.0f};
const engine::Vector3 kFlareAim{-60.0f, 0.0f, 0.0f};  // the view looks up for a shot

engine::Ref<engine::Renderer> Model(engine::Transform& parent, const std::string& name) {
    return engine::Ref<engine::Renderer>(Child(parent, name).AddComponent<engine::MeshRenderer>());
}

// Clears the list first, so calling it again replaces the clips and does not pile them up. For the
// katana (0.7, 3) it makes Katana_Attack_1 to Katana_Attack_3, each 0.7 long. The numbering starts
// at 1, and zero variants would leave the weapon without clips.
void SetSwing(Torvane::Weapons::MeleeSwing& weapon, const std::string& name, SwingValues values) {
    weapon.AttackSpeed = values.attackSpeed;
    weapon.attackAnimations.clear();
    for (int i = 0; i < values.variants; ++i) {
        Torvane::Weapons::AnimationData variant;
        variant.clip.name = name + "_Attack_" + std::to_string(i + 1);
        variant.clip.length = values.attackSpeed;
        weapon.attackAnimations.push_back(variant);
    }
}

// A blade's trigger: it reports the players it touches to its weapon.
void AddPvPTrigger(Torvane::Weapons::PlayerBaseWeapon& weapon) {
    // The centre lies 0.5 ahead and the box is 0.9 deep, so in the weapon's local units it reaches
    // from 0.05 to 0.95 along z, starting just in front of the grip.
    engine::SceneObject& trigger = Child(weapon.transform(), "PvPTrigger", {0.0f, 0.0f, 0.5f});
    trigger.SetLayer(LayerOf(z_Layers::lmPvPWeaponTrigger));
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    box.SetSize(kBladeTrigger);
    // As a trigger the box reports overlaps without pushing what it touches.
    box.SetIsTrigger(true);
    trigger.AddComponent<Torvane::Weapons::PlayerWeaponPvPTrigger>().weapon = weapon;
}

// The two groups are not the same: the pickaxe gets swing clips but no player trigger, while the
// spears get a trigger but no clips from here.
void SetUpMelee(Player& player) {
    SetSwing(*player.mace, "Mace", kMaceSwing);
    SetSwing(*player.katana, "Katana", kKatanaSwing);
    SetSwing(*player.knukle, "Knukle", kKnukleSwing);
    SetSwing(*player.whip, "Whip", kWhipSwing);
    SetSwing(*player.pickAxe, "PickAxe", kPickAxeSwing);
    player.spear->itemType = ItemType::Spear;
    player.metalSpear->itemType = ItemType::MetalSpear;
    AddPvPTrigger(*player.mace);
    AddPvPTrigger(*player.katana);
    AddPvPTrigger(*player.knukle);
    AddPvPTrigger(*player.whip);
    AddPvPTrigger(*player.spear);
    AddPvPTrigger(*player.metalSpear);
    // Uses the same 0.9 as the whip's swing clip, so the animator's attack state lasts as long as
    // the swing.
    player.whip->animator = AddWhipAnimator(player.whip->gameObject(), kWhipSwing.attackSpeed);
}

void SetUpThrowingAxe(ThrowingAxe& axe) {
    axe.lengthThrow = kThrowLength;
    axe.spawnPoint = Child(axe.transform(), "SpawnPoint", kMuzzle).transform();
    // Just a name is stored. The builder behind it comes from RegisterWeaponTemplates, which must
    // have run by the time the axe is thrown.
    axe.throwTemplate = kThrownAxeTemplate;
}

void SetUpBow(Bow& bow) {
    bow.arrowTemplate_Level1 = kBowArrowTemplate;
    bow.arrowTemplate_Poison = kBowArrowPoisonTemplate;
    bow.spawnArrowPoint = Child(bow.transform(), "SpawnArrowPoint", kMuzzle).transform();
    // Both arrow models sit hidden at the same spot as the spawn point, so a shown arrow is where
    // the shot one starts.
    bow.arrow1 = Child(bow.transform(), "ArrowNormal", kMuzzle, false);
    bow.arrow2 = Child(bow.transform(), "ArrowPoison", kMuzzle, false);
}

void SetUpCrossbow(Crossbow& crossbow) {
    // The same name as the shooting state in the crossbow's animator controller. Rename both
    // together.
    crossbow.shootAnimationClip.name = "Crossbow_Shoot";
    crossbow.shootAnimationClip.length = kCrossbowShotSeconds;
    crossbow.reloadTime = kCrossbowReloadSeconds;
    crossbow.animator =
        AddCrossbowAnimator(crossbow.gameObject(), kCrossbowShotSeconds, kCrossbowReloadSeconds);
    crossbow.arrowTemplate = kCrossbowBoltTemplate;
    crossbow.arrowPoisonTemplate = kCrossbowBoltPoisonTemplate;
    // The crossbow keeps lists where the bow keeps single fields; here each list gets one entry.
    // The bolts are held by their renderers and not by their objects, and their models start
    // active.
    crossbow.spawnArrowPoints = {Child(crossbow.transform(), "SpawnArrowPoint", kMuzzle).transform()};
    crossbow.normalArrows = {Model(crossbow.transform(), "BoltNormal")};
    crossbow.poisonArrows = {Model(crossbow.transform(), "BoltPoison")};
}

// Serves both baits, which differ here just in the item type and in the template used on the
// water.
void SetUpBait(Bait& bait, ItemType item, const char* floatingTemplate) {
    bait.itemType = item;
    bait.overwriteAnimItemType = item;
    bait.baitWaterTemplate = floatingTemplate;
    bait.hookTarget = Child(bait.transform(), "ThrowTarget", kBaitAim).transform();
    bait.Renderers = {Model(bait.transform(), "BaitModel")};
}

void SetUpSignalPistol(SignalPistol& pistol, Player& player) {
    pistol.capacity = 1;
    pistol.bulletTemplate = kSignalFlareTemplate;
    pistol.aimTransform = Child(pistol.transform(), "Muzzle", kMuzzle).transform();
    // The result is used without a check, so a FirstPersonController must already exist at or
    // below the player. The call stops with a null access otherwise.
    engine::Transform& body = player.GetComponentInChildren<FirstPersonController>(true)->transform();
    // The aim target hangs on the controller's transform, not on the pistol, so it does not swing
    // with the pistol's own movement.
    engine::SceneObject& aim = Child(body, "FlareAimTarget", {0.0f, 0.65f, 0.0f});
    aim.transform().SetLocalEulerAngles(kFlareAim);
    pistol.AimTargetTransform = aim.transform();
}

// Runs for a player that has a network view of its own. The new views go on the weapons' objects,
// and each weapon script keeps a reference to its view.
void AddNetViews(Player& player) {
    player.bow->netView = player.bow->gameObject().AddComponent<engine::NetworkView>();
    player.crossbow->netView = player.crossbow->gameObject().AddComponent<engine::NetworkView>();
    player.throwingAxe->netView = player.throwingAxe->gameObject().AddComponent<engine::NetworkView>();
    player.signalPistol->netView = player.signalPistol->gameObject().AddComponent<engine::NetworkView>();
}

// A projectile: a light body with its collider, a tip for the damage ray, its pickable, a timed
// return to the pool offline and a view for the network.
void BuildProjectile(engine::SceneObject& root, ItemType item, float length) {
    // The length sets all proportions. For a bow arrow of 0.8 the tip is 0.4 ahead of the centre,
    // the damage ray is 0.4 long and Length is 0.32; for a bolt of 0.4 these are 0.2, 0.2 and
    // 0.16.
    root.SetLayer(LayerOf(z_Layers::lmPickable));
    root.SetTag("Arrow");
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(kArrowMass);
    // Kinematic from the start, so a fresh projectile does not fall before other code sets it
    // moving.
    body.SetIsKinematic(true);
    auto& collider = root.AddComponent<engine::CapsuleCollider>();
    collider.SetRadius(0.03f);
    collider.SetHeight(length);
    collider.SetDirection(2);
    root.AddComponent<engine::NetworkView>();
    root.AddComponent<PoolTimeDespawned>().LifeSeconds = kArrowLifeSeconds;
    root.AddComponent<Torvane::UI::Slots::SlotModel>();
    auto& pickable = root.AddComponent<BowArrowPickable>();
    // The slot model must be added before this line, since it is looked up on the root and
    // dereferenced at once.
    pickable.slotModel = *root.GetComponent<Torvane::UI::Slots::SlotModel>();
    auto& arrow = root.AddComponent<BowArrow>();
    arrow.itemType = item;
    arrow.rig = body;
    arrow.damageRaycaster = Child(root.transform(), "Tip", {0.0f, 0.0f, length * 0.5f}).transform();
    arrow.lengthDamageRay = length * 0.5f;
    arrow.Length = length * 0.4f;
    arrow.pickableComponent = pickable;
    arrow.Trail = Child(root.transform(), "Trail", engine::Vector3{0.0f}, false);
    // Closes the loop: the arrow already refers to the pickable, and now the pickable refers back.
    // This has to wait until both components exist.
    pickable.BowArrow = arrow;
}

// Unlike a projectile, the bait gets no timed return to the pool, and its body is not made
// kinematic here. The transform view is there to carry its movement over the network.
void BuildBaitWater(engine::SceneObject& root, bool poisoned) {
    root.SetTag("Bait");
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(kBaitMass);
    root.AddComponent<engine::SphereCollider>().SetRadius(0.15f);
    root.AddComponent<engine::NetworkView>();
    root.AddComponent<engine::NetworkTransformView>();
    auto& bait = root.AddComponent<Torvane::Weapons::BaitWater>();
    bait.isPoisoned = poisoned;
    bait.cachedRB = body;
    bait.AttackPointTransform = Child(root.transform(), "AttackPoint").transform();
    Child(root.transform(), "BaitModel").AddComponent<engine::MeshRenderer>();
}

// Makes one particle child of the flare and returns the references to it by value. BuildFlare
// calls it twice, giving the outer glow a top scale of 3 against 1 for the core.
GlowParameters Glow(engine::Transform& flare, const std::string& name, float topScale) {
    engine::SceneObject& glow = Child(flare, name);
    GlowParameters parameters;
    parameters.tr = glow.transform();
    parameters.ps = glow.AddComponent<engine::ParticleSystem>();
    parameters.topScale = topScale;
    return parameters;
}

void BuildFlare(engine::SceneObject& root) {
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(kFlareMass);
    root.AddComponent<engine::SphereCollider>().SetRadius(0.05f);
    auto& flare = root.AddComponent<SignalPistolBullet>();
    flare.rb = body;
    flare.TrailParticleSystem = Child(root.transform(), "Trail").AddComponent<engine::ParticleSystem>();
    flare.glowParam = Glow(root.transform(), "Glow", 3.0f);
    flare.coreParam = Glow(root.transform(), "Core", 1.0f);
}

}  // namespace

// The weapons are found through the player, so the arms are not needed. All of them are
// dereferenced without a check and must exist beforehand. The view step comes last and is skipped
// for a player without a network view.
void AddWeapons(Player& player, engine::Transform& /*arms*/) {
    SetUpMelee(player);
    SetUpThrowingAxe(*player.throwingAxe);
    SetUpBow(*player.bow);
    SetUpCrossbow(*player.crossbow);
    SetUpBait(*player.bait, ItemType::Bait, kBaitWaterTemplate);
    SetUpBait(*player.baitPoison, ItemType::BaitPoison, kBaitWaterPoisonTemplate);
    SetUpSignalPistol(*player.signalPistol, player);
    if (player.GetComponent<engine::NetworkView>()) AddNetViews(player);
}

void RegisterWeaponTemplates(engine::App& app) {
    engine::TemplateRegistry& templates = app.templates();
    // The builders capture nothing, so the registry can keep them and run them at any later time.
    // Normal and poison versions have equal length and differ just in item type.
    templates.Register(kBowArrowTemplate, [](engine::SceneObject& root) {
        BuildProjectile(root, ItemType::BowArrow_Level1, 0.8f);
    });
    templates.Register(kBowArrowPoisonTemplate, [](engine::SceneObject& root) {
        BuildProjectile(root, ItemType::BowArrow_Poison, 0.8f);
    });
    templates.Register(kCrossbowBoltTemplate, [](engine::SceneObject& root) {
        BuildProjectile(root, ItemType::CrossbowBolt, 0.4f);
    });
    templates.Register(kCrossbowBoltPoisonTemplate, [](engine::SceneObject& root) {
        BuildProjectile(root, ItemType::CrossbowBoltPoison, 0.4f);
    });
    // The thrown axe goes through the arrow builder as well, so it also carries the "Arrow" tag, a
    // BowArrow script and the 60 second lifetime.
    templates.Register(kThrownAxeTemplate,
                       [](engine::SceneObject& root) { BuildProjectile(root, ItemType::ThrowingAxe, 0.5f); });
    templates.Register(kBaitWaterTemplate, [](engine::SceneObject& root) { BuildBaitWater(root, false); });
    templates.Register(kBaitWaterPoisonTemplate,
                       [](engine::SceneObject& root) { BuildBaitWater(root, true); });
    templates.Register(kSignalFlareTemplate, BuildFlare);
}

}  // namespace content
