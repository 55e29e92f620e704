/*
 * Builds the shark, its networked variant and the warning indicator for the interface. BuildShark
 * puts body, animator, damage and buff parts on the root and then lets three helpers add the look,
 * the particles and the senses, each linking its parts back into the Shark component. The
 * networked template wraps the same build with network views, so a change to the shark reaches
 * both. The enemy manager receives only template names and a spawn point, which means the
 * templates must be registered before a shark is spawned.
 */
#include "content/world/SharkContent.hpp"

#include <memory>
#include <string>

#include "content/items/PickableTemplates.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/damage/SharkDamagable.hpp"
#include "game/ui/hud/SharkAttackIndicator.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"
#include "game/world/SharkView.hpp"
#include "game/world/shark/SharkParticles.hpp"
#include "game/world/shark/SharkPlayerSearch.hpp"
#include "game/world/shark/SharkSearchObstacle.hpp"

namespace content {
namespace {

using Mode = engine::AnimatorConditionMode;
using engine::AnimatorCondition;
using engine::AnimatorState;
using engine::AnimatorStateTransition;

constexpr int kSharkLayer = 13;
constexpr const char* kSharkController = "Shark";

std::shared_ptr<const engine::AnimationClip> Clip(std::string name, float length, bool loop,
                                                  std::vector<engine::AnimationEvent> events) {
    return std::make_shared<const engine::AnimationClip>(engine::AnimationClip{
        .name = std::move(name), .length = length, .isLooping = loop, .events = std::move(events)});
}

AnimatorStateTransition To(std::string destination, Mode mode, std::string parameter) {
    return {.destination = std::move(destination),
            .conditions = {AnimatorCondition{.mode = mode, .parameter = std::move(parameter)}}};
}

// Swimming, biting a floor or bait, snapping at a player, the knock-back and death; the clips call
// the shark's splash, hurt-sound, spikes, knock-back and death-end steps.
std::shared_ptr<const engine::AnimatorController> SharkController() {
    // Sharks share one controller: the first call builds and registers it, later ones return the
    // registered one from here.
    if (auto found = engine::AnimatorControllers::Find(kSharkController)) return found;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kSharkController;
    for (const char* name : {"NomNom", "Death", "DovoAttack", "SpearHit"})
        controller->parameters.push_back(engine::BoolParameter(name));
    // Both are reused below. Death can be entered from each of the other states, the knock-back
    // only from Swim and Bite.
    const AnimatorStateTransition toDeath = To("Death", Mode::If, "Death");
    const AnimatorStateTransition toKnockBack = To("KnockBack", Mode::If, "SpearHit");
    AnimatorState swim{.name = "Swim",
                       .clips = {Clip("PA_SharkSwimClip", 2.0f, true, {})},
                       .transitions = {toDeath, toKnockBack, To("Bite", Mode::If, "DovoAttack"),
                                       To("Snap", Mode::If, "NomNom")}};
    // The clip loops for as long as DovoAttack is set, so the splash at 0.2 and the spikes at 0.6
    // come again with each pass, not just once per attack.
    AnimatorState bite{.name = "Bite",
                       .clips = {Clip("PA_SharkBiteClip", 1.0f, true,
                                      {{.time = 0.2f, .functionName = "PlaySplash"},
                                       {.time = 0.6f, .functionName = "Spikes"}})},
                       .transitions = {toDeath, toKnockBack, To("Swim", Mode::IfNot, "DovoAttack")}};
    // Has no way to KnockBack: a SpearHit set during a snap takes effect only after NomNom is
    // cleared and the shark is back in Swim.
    AnimatorState snap{
        .name = "Snap",
        .clips = {Clip("PA_SharkSnapClip", 1.0f, true, {{.time = 0.5f, .functionName = "PlayPlayerOuch"}})},
        .transitions = {toDeath, To("Swim", Mode::IfNot, "NomNom")}};
    // Leaves on exit time, not on the bool. The SpearHit event at 0.9 shares its name with the
    // parameter and comes before the return; if the bool were still set then, Swim would send the
    // shark straight back here.
    AnimatorState knockBack{
        .name = "KnockBack",
        .clips = {Clip("PA_SharkKnockBackClip", 1.0f, false, {{.time = 0.9f, .functionName = "SpearHit"}})},
        .transitions = {toDeath, {.destination = "Swim", .hasExitTime = true, .exitTime = 1.0f}}};
    // An end state without transitions. OnDeathFinish is called at 2.9 of 3.0, so the swim-down is
    // nearly complete by then.
    AnimatorState death{.name = "Death",
                        .clips = {Clip("PA_SharkSwimDownClip", 3.0f, false,
                                       {{.time = 2.9f, .functionName = "OnDeathFinish"}})}};
    controller->layers.push_back({.name = "Base Layer", .states = {swim, bite, snap, knockBack, death}});
    engine::AnimatorControllers::Register(controller);
    return engine::AnimatorControllers::Find(kSharkController);
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                           const engine::Vector3& local = {}) {
    engine::SceneObject& child = engine::SceneObject::Create(name, &parent.transform());
    child.transform().SetLocalPosition(local);
    return child;
}

// The view sits on the root while the renderer is on a child, and the hat hangs from that child,
// so it follows the body.
void AddLook(engine::SceneObject& root, Shark& shark) {
    engine::SceneObject& body = Child(root, "SharkBody");
    auto& view = root.AddComponent<Torvane::AI::SharkView>();
    view.sharkRenderer = body.AddComponent<engine::SkinnedMeshRenderer>();
    view.normalSharkMaterial = std::make_shared<engine::Material>("Standard", "SharkNormal");
    view.zombieSharkMaterial = std::make_shared<engine::Material>("Standard", "SharkZombie");
    view.christmasSharkMaterial = std::make_shared<engine::Material>("Standard", "SharkChristmas");
    engine::SceneObject& hat = Child(body, "ChristmasHat", {0.0f, 0.4f, 0.6f});
    hat.SetActive(false);
    view.christmasSharkHat = hat;
    // Called last, once the renderer, the three materials and the hat are all assigned, because it
    // works on them.
    view.UpdateView();
    shark.SharkView = view;
}

void AddParticles(engine::SceneObject& root, Shark& shark) {
    auto& particles = root.AddComponent<Torvane::AI::SharkParticles>();
    engine::SceneObject& splash = Child(root, "WaterSplash", {0.0f, 0.3f, 1.2f});
    engine::SceneObject& scraps = Child(root, "WoodScraps", {0.0f, 0.3f, 1.4f});
    splash.SetActive(false);
    scraps.SetActive(false);
    particles.waterSplash = splash;
    particles.woodScraps = scraps;
    shark.sharkParticles = particles;
}

// Places both senses ahead of the centre. The eye is 1.0 forward; the obstacle probe is at 1.5,
// half of the 3.0 long body box, and so right at the shark's nose.
void AddSenses(engine::SceneObject& root, Shark& shark) {
    auto& search = root.AddComponent<Torvane::AI::SharkPlayerSearch>();
    search.pointOfView = Child(root, "Eye", {0.0f, 0.2f, 1.0f}).transform();
    search.playerAttacLayer = z_Layers::lmPlayer;
    shark.sharkPlayerSearch = search;
    engine::SceneObject& probe = Child(root, "ObstacleProbe", {0.0f, 0.0f, 1.5f});
    shark._obstacleOccluder = probe.AddComponent<Torvane::AI::SharkSearchObstacle>();
}

void BuildShark(engine::SceneObject& root) {
    root.SetLayer(kSharkLayer);
    root.SetTag("Shark");  // projectiles deal their hit to what carries it
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Without gravity and kinematic, the body is moved by code and not by physics forces, so it
    // neither sinks nor gets pushed away.
    body.SetUseGravity(false);
    body.SetIsKinematic(true);
    root.AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.8f, 3.0f});
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(SharkController());
    // Keeps the current state and parameters when the object is switched off; otherwise a shark
    // switched on again would start over in Swim.
    animator.SetKeepAnimatorStateOnDisable(true);
    Shark& shark = root.AddComponent<Shark>();
    shark.animator = animator;
    // Starts at full health, copied from the component's own default maximum.
    shark.currentHP = shark.maxHP;
    shark.sharkPickableTemplate = kSharkCarcassTemplate;
    shark.BuffController = root.AddComponent<BuffableEntity>();
    shark.bowArrowContainer = root.AddComponent<BowArrowContainer>();
    auto& damagable = root.AddComponent<SharkDamagable>();
    damagable.Shark = shark;
    shark.SharkDamagable = damagable;
    AddLook(root, shark);
    AddParticles(root, shark);
    AddSenses(root, shark);
}

// Online, the master's shark streams its pose, its state, its look and its animator values.
void BuildNetShark(engine::SceneObject& root) {
    // Put on first, so the root already has its network view while the parts of the shark are
    // added.
    root.AddComponent<engine::NetworkView>();
    BuildShark(root);
    root.AddComponent<engine::NetworkTransformView>();
    auto& animatorView = root.AddComponent<SimpleNetAnimatorView>();
    // Finds the animator that BuildShark added, so this line has to stay after that call.
    animatorView.Animator = root.GetComponent<engine::Animator>();
}

// Two looping states with no parameters and no transitions between them: the animator does not
// change step by itself, so the code that uses it has to choose the state by name.
std::shared_ptr<const engine::AnimatorController> AlarmController() {
    constexpr const char* kName = "SharkAttackIndicator";
    if (auto found = engine::AnimatorControllers::Find(kName)) return found;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kName;
    controller->layers.push_back({.name = "Base Layer",
                                  .states = {AnimatorState{.name = "Step1", .loop = true},
                                             AnimatorState{.name = "Step2", .loop = true}}});
    engine::AnimatorControllers::Register(controller);
    return engine::AnimatorControllers::Find(kName);
}

}  // namespace

// The new object belongs to the scene under `hud`; the returned reference is valid only as long as
// that object exists.
Torvane::UI::SharkAttackIndicator& AddSharkAttackIndicator(engine::Transform& hud) {
    engine::SceneObject& object = engine::SceneObject::Create("SharkAttackIndicator", &hud);
    auto& indicator = object.AddComponent<Torvane::UI::SharkAttackIndicator>();
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(AlarmController());
    indicator.animator = animator;
    return indicator;
}

void RegisterSharks(engine::App& app) {
    app.templates().Register(kSharkTemplate, BuildShark);
    app.templates().Register(kSharkNetTemplate, BuildNetShark);
}

// Creates a new spawn point on each call, at the top level of the scene and not under the manager,
// so one call per scene is enough. The point lies 0.2 above height zero, about 54 units from the
// origin across the plane.
void SetUpSharks(EnemyManager& enemies) {
    engine::SceneObject& spawn = engine::SceneObject::Create("SharkSpawnPoint");
    spawn.transform().SetPosition({-30.0f, 0.2f, -45.0f});
    enemies.spawnSharkPoint = spawn.transform();
    enemies.sharkTemplate = kSharkTemplate;
    enemies.sharkNetTemplate = kSharkNetTemplate;
}

}  // namespace content
