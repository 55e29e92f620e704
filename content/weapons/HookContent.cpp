/*
 * Builds the throwable hook below a player's arms and wires its parts to one another: body,
 * collider, rope line, looks, animator bridge and skins. The two hook configurations are assets
 * looked up by name, so they have to be registered with the app before a hook is built. The
 * network step is separate and works on the hook that the player already holds.
 */
#include "content/weapons/HookContent.hpp"

#include <memory>
#include <string>
#include <utility>

#include "content/utils/LayerOfMask.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "game/player/Player.hpp"
#include "game/utils/assets/z_BuiltInAssets.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/Hook.hpp"

namespace content {
namespace {

constexpr float kHookMass = 0.25f;
const engine::Vector3 kHookSize{0.2f, 0.3f, 0.2f};
// Ahead of and above the view, so that a full swing throws the hook well out to sea.
const engine::Vector3 kHookTargetLocal{0.0f, 4.0f, 16.0f};
// The rope hands mirror each other across the middle of the arms: just the sign of x differs.
const engine::Vector3 kRopeHandL{-0.2f, -0.25f, 0.35f};
const engine::Vector3 kRopeHandR{0.2f, -0.25f, 0.35f};
constexpr float kRopeWidth = 0.02f;

// Loads by name from the current asset set, where RegisterHookAssets puts the two names. An asset
// of another type fails the cast, and the reference is then built from a null pointer.
engine::Ref<HookConfiguration> Configuration(const char* name) {
    return engine::Ref<HookConfiguration>(
        dynamic_cast<HookConfiguration*>(z_BuiltInAssets::Current().Load(name)));
}

engine::Transform& ChildTransform(engine::Transform& parent, const std::string& name,
                                  const engine::Vector3& local = engine::Vector3(0.0f)) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    object.transform().SetLocalPosition(local);
    return object.transform();
}

// Makes a separate material per call, so recolouring one rope leaves the other rope and other
// players' ropes as they are.
std::shared_ptr<engine::Material> Rope(const char* name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(color);
    return material;
}

}  // namespace

void RegisterHookAssets(engine::App& app) {
    z_BuiltInAssets& assets = app.statics().Get<z_BuiltInAssets>();
    // The factory captures the name pointer by value. It points to a string literal, which lives
    // as long as the program, so the factory may run long after this loop has ended.
    for (const char* name : {kHookConfigurationNormal, kHookConfigurationDurable})
        assets.Register(name, [name] { return std::make_unique<HookConfiguration>(name); });
}

// The arms serve as parent, as the hook's hand and as the anchor for the rope and aim points. If
// the player is to have an ArmsAnimator, it must be there before this call, since it is looked up
// once, further down.
void AddHook(Player& player, engine::Transform& arms) {
    engine::SceneObject& object = engine::SceneObject::Create("Hook", &arms);
    // Switched off before any component is added, so the whole hook is assembled while inactive
    // and is left that way for other code to show.
    object.SetActive(false);
    object.SetLayer(LayerOf(z_Layers::lmHook));
    Hook& hook = object.AddComponent<Hook>();
    player.hook = hook;
    hook.itemType = Torvane::ItemType::HookWithRope;
    hook.hand = arms;
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.SetMass(kHookMass);
    // Kinematic while held, so gravity does not pull the hook away from the arms.
    body.SetIsKinematic(true);
    hook.cachedRB = body;
    engine::BoxCollider& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize(kHookSize);
    // The field takes the box collider made just above, whatever its name suggests.
    hook.meshCollider = collider;

    HookView& view = object.AddComponent<HookView>();
    view.hook = ChildTransform(hook.transform(), "HookModel").gameObject();
    view.hookDurable = ChildTransform(hook.transform(), "HookDurableModel").gameObject();
    engine::SceneObject& rope = ChildTransform(hook.transform(), "Rope").gameObject();
    engine::LineRenderer& line = rope.AddComponent<engine::LineRenderer>();
    line.SetStartWidth(kRopeWidth);
    line.SetEndWidth(kRopeWidth);
    // The view and the hook script (hook.lr below) hold the same line, so a change made by one is
    // seen by the other.
    view._lineRenderer = line;
    view.ropeNormalMaterial = Rope("RopeNormal", engine::Color{0.62f, 0.5f, 0.32f, 1.0f});
    view.ropeDurableMaterial = Rope("RopeDurable", engine::Color{0.35f, 0.33f, 0.3f, 1.0f});
    hook._hookView = view;
    hook.lr = line;

    hook.handFinder = ChildTransform(hook.transform(), "HandFinder");
    // The rope hands and the aim point hang under the arms and not under the hook, so they do not
    // follow the hook when it moves away on its own.
    hook.ropePosL = ChildTransform(arms, "RopeHandL", kRopeHandL);
    hook.ropePosR = ChildTransform(arms, "RopeHandR", kRopeHandR);
    hook.hookTarget = ChildTransform(arms, "HookTarget", kHookTargetLocal);
    hook.normalConfiguration = Configuration(kHookConfigurationNormal);
    hook.durableConfiguration = Configuration(kHookConfigurationDurable);
    // Copies the reference loaded two lines up, so it must come after it. A new hook starts out
    // with the normal configuration.
    hook.hookConfiguration = hook.normalConfiguration;

    auto& bridge = object.AddComponent<Scripts::Weapons::Hook::HookAnimatorBridge>();
    // Inside this statement the name arms means the animator and hides the Transform parameter.
    // Without an ArmsAnimator on the player the bridge's reference is left unset.
    if (ArmsAnimator* arms = player.GetComponent<ArmsAnimator>()) bridge._playerArmsAnimator = *arms;
    hook._animatorBridge = bridge;
    auto& skins = object.AddComponent<Torvane::PlayerHookCustomization>();
    skins.hookCustomization.defaultHandObj = {view.hook};
    // Each hook skin's own model, shown in place of the plain hook while the skin is worn.
    for (const HookSkinModel& skin : kHookSkinModels) {
        // The models are named by the table, so a further skin needs just one more row in
        // kHookSkinModels. They start hidden and are tied to their item id, while the plain model
        // is the default.
        engine::SceneObject& model = ChildTransform(hook.transform(), skin.modelName).gameObject();
        model.SetActive(false);
        Torvane::CustomizationActivatorData data;
        data.customizationItem.id = skin.itemId;
        data.handsObj = {engine::Ref<engine::SceneObject>(model)};
        skins.hookCustomization.handsCustomizations.push_back(std::move(data));
    }
    hook._playerHookCustomization = skins;
}

// Does nothing for a player without a hook, so it has to follow AddHook. It does not check whether
// the game is online; that choice is the caller's.
void AddHookNetView(Player& player) {
    if (!player.hook) return;
    engine::SceneObject& object = player.hook->gameObject();
    player.hook->netView = object.AddComponent<engine::NetworkView>();
    object.AddComponent<engine::NetworkTransformView>();
}

}  // namespace content
