// The arms' and body's animator controllers: every parameter the arms animator writes, in the kind
// each animator is written with, and the states whose behaviours show and hide tools, put food in
// the hand, hold up a caught fish and sound the weapon swings.
#include "content/player/PlayerAnimators.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/EmotionPose.hpp"
#include "game/player/anim/CustomStateBehavior.hpp"
#include "game/player/anim/FishTakeStateBehavior.hpp"
#include "game/player/anim/HideItemStateBehavior.hpp"
#include "game/player/anim/PlaySoundStateBehavior.hpp"
#include "game/player/anim/ShowItemStateBehavior.hpp"

namespace content {
namespace {

using Kind = engine::AnimatorControllerParameterType;
using Torvane::ItemType;
using namespace Torvane::Animations;
using Mode = engine::AnimatorConditionMode;

// One parameter and its kind in each controller; MakeController picks the column.
struct ParameterRow {
    const char* name;
    Kind arms;
    Kind body;
};

// The parameters of both controllers; "Captain_Welcome" is the only one of two kinds.
const std::vector<ParameterRow>& ParameterRows() {
    // Built on the first call and kept. A name used in a transition condition below, such as
    // "ItemType", "Attack", "Emotion" or an eat trigger, must have a row here with a fitting kind.
    static const std::vector<ParameterRow> rows{
        {"SwimingSpeedMult", Kind::Float, Kind::Float},
        {"Move", Kind::Float, Kind::Float},
        {"Sprint", Kind::Float, Kind::Float},
        {"Hammer_Build", Kind::Trigger, Kind::Trigger},
        {"Axe_Destroy", Kind::Trigger, Kind::Trigger},
        {"Items_Use", Kind::Bool, Kind::Bool},
        {"Sleep", Kind::Bool, Kind::Bool},
        {"Watering", Kind::Bool, Kind::Bool},
        {"Items_Place", Kind::Bool, Kind::Bool},
        {"Items_Take", Kind::Bool, Kind::Bool},
        {"Attack", Kind::Bool, Kind::Bool},
        {"Swiming", Kind::Bool, Kind::Bool},
        {"SwimingClimbDovo", Kind::Trigger, Kind::Trigger},
        {"FishingRod_StartCatch", Kind::Trigger, Kind::Trigger},
        {"FishingRod_CatchItemType", Kind::Int, Kind::Int},
        {"FishingRod_FishCatch", Kind::Trigger, Kind::Trigger},
        {"FishingRod_RodSwing", Kind::Trigger, Kind::Trigger},
        {"FishingRod_RodPull", Kind::Trigger, Kind::Trigger},
        {"ItemType", Kind::Int, Kind::Int},
        {"Eat_WaterBottle", Kind::Trigger, Kind::Trigger},
        {"Eat_Cabbage", Kind::Trigger, Kind::Trigger},
        {"Eat_CannedFood", Kind::Trigger, Kind::Trigger},
        {"Eat_Carrot", Kind::Trigger, Kind::Trigger},
        {"Eat_CoconutOpen", Kind::Trigger, Kind::Trigger},
        {"Eat_Potato", Kind::Trigger, Kind::Trigger},
        {"Eat_CupFull", Kind::Trigger, Kind::Trigger},
        {"Eat_Fish", Kind::Trigger, Kind::Trigger},
        {"Eat_Shark", Kind::Trigger, Kind::Trigger},
        {"Eat_AnimalMeat", Kind::Trigger, Kind::Trigger},
        {"Heal_Bandage", Kind::Trigger, Kind::Trigger},
        {"Extinguisher_Use", Kind::Bool, Kind::Bool},
        {"Flashlight_Reload", Kind::Bool, Kind::Bool},
        {"HookSwing", Kind::Bool, Kind::Bool},
        {"HookThrow", Kind::Bool, Kind::Bool},
        {"HookIdle", Kind::Bool, Kind::Bool},
        {"HookPull", Kind::Bool, Kind::Bool},
        {"SignalPistol_Shoot", Kind::Bool, Kind::Bool},
        {"SignalPistol_Reload", Kind::Bool, Kind::Bool},
        {"Jumping", Kind::Bool, Kind::Bool},
        {"IsDead", Kind::Bool, Kind::Bool},
        {"Captain_Welcome", Kind::Trigger, Kind::Bool},
        {"BaitSwing", Kind::Bool, Kind::Bool},
        {"BaitThrow", Kind::Bool, Kind::Bool},
        {"Sit", Kind::Bool, Kind::Bool},
        {"Eat_Bread", Kind::Trigger, Kind::Trigger},
        {"SleepItem", Kind::Int, Kind::Int},
        {"SitItem", Kind::Float, Kind::Float},
        {"Climbing", Kind::Bool, Kind::Bool},
        {"ClimbingSpeed", Kind::Float, Kind::Float},
        {"Blocked", Kind::Bool, Kind::Bool},
        {"MoveDirX", Kind::Float, Kind::Float},
        {"MoveDirY", Kind::Float, Kind::Float},
        {"Emotion", Kind::Float, Kind::Float},
        {"PhotoModeChangedTrigger", Kind::Trigger, Kind::Trigger},
        {"PhotoMode", Kind::Bool, Kind::Bool},
        {"IsMan", Kind::Float, Kind::Float},
        {"ZipLineAttached", Kind::Bool, Kind::Bool},
        {"ZipLineAttachedTrigger", Kind::Trigger, Kind::Trigger},
        {"MeleeAttackType", Kind::Float, Kind::Float},
        {"Crossbow_HasAmmo", Kind::Float, Kind::Float},
    };
    return rows;
}

engine::AnimatorControllerParameter Parameter(const std::string& name, Kind kind) {
    engine::AnimatorControllerParameter parameter;
    parameter.name = name;
    parameter.type = kind;
    return parameter;
}

// The items the arms take out with a show state and put away with a hide state.
const std::vector<ItemType>& ShownItems() {
    // HandLayer makes three states for each entry, so these 25 items give 75 states besides the
    // empty hand. An item may appear just once, as the state names come from it, and an item not
    // listed leaves the hand layer in "Empty".
    static const std::vector<ItemType> items{ItemType::HookWithRope,
                                             ItemType::HookWithRopeDurable,
                                             ItemType::Hammer,
                                             ItemType::HammerDurable,
                                             ItemType::Axe,
                                             ItemType::Spear,
                                             ItemType::MetalSpear,
                                             ItemType::FishingRod,
                                             ItemType::MetalFishingRod,
                                             ItemType::SignalPistol,
                                             ItemType::Bow,
                                             ItemType::Compas,
                                             ItemType::Extinguisher,
                                             ItemType::Flashlight,
                                             ItemType::Bait,
                                             ItemType::BaitPoison,
                                             ItemType::Crossbow,
                                             ItemType::Katana,
                                             ItemType::Knukle,
                                             ItemType::Mace,
                                             ItemType::ThrowingAxe,
                                             ItemType::Whip,
                                             ItemType::Brush,
                                             ItemType::Pickaxe,
                                             ItemType::CupFull};
    return items;
}

struct EatRow {
    ItemType food;
    const char* trigger;  // null: the gesture follows the item type alone
};

const std::vector<EatRow>& EatRows() {
    // The first twelve foods have triggers of their own, and each trigger must also be listed in
    // ParameterRows. The last three have none and take the other path in EatLayer.
    static const std::vector<EatRow> rows{
        {ItemType::CookedFish, "Eat_Fish"},
        {ItemType::CookedShark, "Eat_Shark"},
        {ItemType::CupFull, "Eat_CupFull"},
        {ItemType::WaterBottle, "Eat_WaterBottle"},
        {ItemType::Coconut_Open, "Eat_CoconutOpen"},
        {ItemType::Carrot, "Eat_Carrot"},
        {ItemType::Cabbage, "Eat_Cabbage"},
        {ItemType::CookedPotato, "Eat_Potato"},
        {ItemType::CannedFood, "Eat_CannedFood"},
        {ItemType::Bandage, "Heal_Bandage"},
        {ItemType::CoockedCabanMeat, "Eat_AnimalMeat"},
        {ItemType::Bread, "Eat_Bread"},
        {ItemType::CookedFishSmall_2, nullptr},
        {ItemType::CookedFishSmall_3, nullptr},
        {ItemType::CookedFishBig_1, nullptr},
    };
    return rows;
}

// One weapon's swing state: the item that selects it, its sound, and whether the state itself
// reports the strike.
struct SwingRow {
    ItemType weapon;
    SoundType sound;
    bool strikes;  // the spears strike from the clip
};

const std::vector<SwingRow>& SwingRows() {
    static const std::vector<SwingRow> rows{
        {ItemType::Spear, SoundType::swing_light, true},
        {ItemType::MetalSpear, SoundType::swing_light, true},
        {ItemType::Katana, SoundType::swing_light, false},
        {ItemType::Knukle, SoundType::swing_light, false},
        {ItemType::Mace, SoundType::swing_heavy, false},
        {ItemType::ThrowingAxe, SoundType::swing_heavy, false},
        {ItemType::Pickaxe, SoundType::swing_heavy, false},
        {ItemType::Whip, SoundType::whip_swing, false},
        {ItemType::Crossbow, SoundType::crossbow_arrow_draw, false},
    };
    return rows;
}

// Condition thresholds are floats although "ItemType" is an integer parameter. Whole numbers up to
// 16777216 convert exactly, so comparing for equality works for ids in that range.
float Id(ItemType item) {
    return static_cast<float>(static_cast<int32_t>(item));
}

// The threshold matters when comparing numbers; tests of a bool or a trigger leave it at 0.
engine::AnimatorCondition When(Mode mode, std::string parameter, float threshold = 0.0f) {
    return {mode, std::move(parameter), threshold};
}

// A transition driven by parameters. Conditions in one list must hold together; alternatives need
// a transition each, as PoseLayer shows.
engine::AnimatorStateTransition To(std::string destination,
                                   std::vector<engine::AnimatorCondition> conditions) {
    return {.destination = std::move(destination), .conditions = std::move(conditions)};
}

// A transition without conditions. Exit time counts in lengths of the state, so 1.0 is one full
// play: 0.3 seconds for a show state, 1.5 seconds for an eat gesture.
engine::AnimatorStateTransition AtEnd(std::string destination) {
    return {.destination = std::move(destination), .hasExitTime = true, .exitTime = 1.0f};
}

template <class Behaviour, class... Args>
engine::StateBehaviourFactory Make(Args... args) {
    // The arguments are captured by value because the factory runs later, when temporaries such as
    // the list from EatEvents are gone. Each run makes a fresh behaviour, so animators that share
    // a controller need not share behaviour objects.
    return [=] { return std::make_unique<Behaviour>(args...); };
}

// Empty hands, and per item a show state, its idle and a hide state that leads back.
engine::AnimatorControllerLayer HandLayer() {
    engine::AnimatorControllerLayer layer;
    // Kept out of the layer until the loop has given it a transition for each item. Changing from
    // Hammer to Axe runs Hammer_Idle, Hammer_Hide for 0.25 seconds, Empty, Axe_Show for 0.3
    // seconds, Axe_Idle.
    engine::AnimatorState empty{.name = "Empty", .loop = true};
    for (ItemType item : ShownItems()) {
        const std::string name = engine::EnumName(item);
        empty.transitions.push_back(To(name + "_Show", {When(Mode::Equals, "ItemType", Id(item))}));
        // The one way out is the end of the state, so an item changed during the show is still
        // taken out fully; the idle state then notices the difference and starts hiding it.
        layer.states.push_back({.name = name + "_Show",
                                .loop = false,
                                .length = 0.3f,
                                .transitions = {AtEnd(name + "_Idle")},
                                .behaviours = {Make<ShowItemStateBehavior>(item)}});
        layer.states.push_back(
            {.name = name + "_Idle",
             .loop = true,
             .transitions = {To(name + "_Hide", {When(Mode::NotEqual, "ItemType", Id(item))})},
             .behaviours = {}});
        // Leads to "Empty" and not straight to the next item, so the hide states need not know
        // which item follows. If the same item is chosen again meanwhile, it is shown anew from
        // there.
        layer.states.push_back({.name = name + "_Hide",
                                .loop = false,
                                .length = 0.25f,
                                .transitions = {AtEnd("Empty")},
                                .behaviours = {Make<HideItemStateBehavior>(item)}});
    }
    // Each layer in these controllers puts its resting state first; here that means inserting it
    // ahead of the item states already added.
    layer.states.insert(layer.states.begin(), std::move(empty));
    return layer;
}

std::vector<CustomAnimationEvent> EatEvents(ItemType food) {
    // Times are fractions of the state's length. In the 1.5 second gesture eating begins at 0.3
    // seconds, the sound comes at 0.525 and the end at 1.5, the same point at which the state is
    // left.
    return {
        {.normalizedTime = 0.2f, .actionType = ActionAnimationType::EatBegin, .itemTypeParam = food},
        {.normalizedTime = 0.35f, .actionType = ActionAnimationType::EatDrinkSound, .itemTypeParam = food},
        {.normalizedTime = 1.0f, .actionType = ActionAnimationType::EatEnd, .itemTypeParam = food}};
}

// An eat or heal gesture per food: begun by its trigger, or by the item type for the small fish,
// which then waits for another item before it may begin again.
engine::AnimatorControllerLayer EatLayer() {
    engine::AnimatorControllerLayer layer{.name = "Eat"};
    engine::AnimatorState idle{.name = "NoEat", .loop = true};
    // Gathered separately so that "NoEat" can go first, though its transitions are complete only
    // after the loop.
    std::vector<engine::AnimatorState> states;
    for (const EatRow& row : EatRows()) {
        const std::string name = std::string("Eat_") + engine::EnumName(row.food);
        engine::AnimatorState eat{.name = name,
                                  .loop = false,
                                  .length = 1.5f,
                                  .behaviours = {Make<CustomStateBehavior>(EatEvents(row.food))}};
        if (row.trigger) {
            // Starts from any state of the layer, so a trigger can also cut short a gesture that
            // is still playing.
            layer.anyStateTransitions.push_back(To(name, {When(Mode::If, row.trigger)}));
            eat.transitions.push_back(AtEnd("NoEat"));
        } else {
            // Begins from "NoEat" alone, as soon as the item is in hand. "ItemType" still names
            // the fish when the gesture ends, so going straight back to "NoEat" would start it
            // again at once; the "_Done" state prevents that loop.
            idle.transitions.push_back(To(name, {When(Mode::Equals, "ItemType", Id(row.food))}));
            eat.transitions.push_back(AtEnd(name + "_Done"));
            // For CookedFishSmall_2 the path is NoEat, Eat_CookedFishSmall_2, its "_Done" state,
            // and NoEat once "ItemType" changes. The wait has no time limit.
            states.push_back(
                {.name = name + "_Done",
                 .loop = true,
                 .transitions = {To("NoEat", {When(Mode::NotEqual, "ItemType", Id(row.food))})}});
        }
        // Moved only now, after both branches have finished adding the way out.
        states.push_back(std::move(eat));
    }
    layer.states.push_back(std::move(idle));
    for (engine::AnimatorState& state : states) layer.states.push_back(std::move(state));
    return layer;
}

// Holding up a caught fish.
engine::AnimatorControllerLayer FishLayer() {
    // The catch trigger starts the pose from "NoFish", and it ends by itself after 1.2 seconds.
    return {.name = "Fish",
            .states = {{.name = "NoFish",
                        .loop = true,
                        .transitions = {To("FishTake", {When(Mode::If, "FishingRod_FishCatch")})}},
                       {.name = "FishTake",
                        .loop = false,
                        .length = 1.2f,
                        .transitions = {AtEnd("NoFish")},
                        .behaviours = {Make<FishTakeStateBehavior>()}}}};
}

// A swing per melee weapon while the attack is held; the arms sound it for the local player, the
// body for the others.
engine::AnimatorControllerLayer AttackLayer(bool body) {
    engine::AnimatorControllerLayer layer{.name = "Attack"};
    engine::AnimatorState idle{.name = "NoAttack", .loop = true};
    std::vector<engine::AnimatorState> swings;
    for (const SwingRow& row : SwingRows()) {
        const std::string name = std::string(engine::EnumName(row.weapon)) + "_Attack";
        // Both conditions must hold, so at most one swing fits the item in hand. An attack with an
        // item that has no row stays in "NoAttack" and makes no sound from this layer.
        idle.transitions.push_back(
            To(name, {When(Mode::If, "Attack"), When(Mode::Equals, "ItemType", Id(row.weapon))}));
        // The swing repeats every 0.8 seconds while "Attack" stays on. Letting go is the only way
        // out, so changing the weapon during an attack does not switch the swing until "Attack"
        // goes off. The last sound argument is true for the arms and false for the body.
        engine::AnimatorState swing{.name = name,
                                    .loop = true,
                                    .length = 0.8f,
                                    .transitions = {To("NoAttack", {When(Mode::IfNot, "Attack")})},
                                    .behaviours = {Make<PlaySoundStateBehavior>(0.3f, row.sound, !body)}};
        // For the two spears a second behaviour reports the strike at 0.45 of the clip, which is
        // 0.36 seconds into each 0.8 second swing. The other weapons get no strike event from this
        // layer.
        if (row.strikes)
            swing.behaviours.push_back(Make<CustomStateBehavior>(std::vector<CustomAnimationEvent>{
                {.normalizedTime = 0.45f, .actionType = ActionAnimationType::SpearAttack}}));
        swings.push_back(std::move(swing));
    }
    layer.states.push_back(std::move(idle));
    for (engine::AnimatorState& swing : swings) layer.states.push_back(std::move(swing));
    return layer;
}

// Photo mode's poses: from no pose to the one "Emotion" names while "PhotoMode" is on, and back
// when either changes.
engine::AnimatorControllerLayer PoseLayer() {
    engine::AnimatorControllerLayer layer{.name = "PhotoPose"};
    engine::AnimatorState none{.name = "NoPose", .loop = true};
    std::vector<engine::AnimatorState> poses;
    // One pose per value of the enum, so a value added there gets its state without a change here.
    for (const auto& entry : engine::EnumEntries<Torvane::EmotionPose>()) {
        const std::string name = "Pose_" + std::string(entry.name);
        const float number = static_cast<float>(engine::ToUnderlying(entry.value));
        // "Emotion" is a float: a pose holds while it lies within half a step of the pose's number.
        none.transitions.push_back(
            To(name, {When(Mode::If, "PhotoMode"), When(Mode::Greater, "Emotion", number - 0.5f),
                      When(Mode::Less, "Emotion", number + 0.5f)}));
        // Three separate transitions, because any one of them is enough to leave. Pose number 3 is
        // entered between 2.5 and 3.5 and left below 2.5 or above 3.5. At exactly 2.5 neither
        // comparison holds: no pose is entered, and the one being held stays. Changing from pose 2
        // to pose 3 passes through "NoPose".
        poses.push_back({.name = name,
                         .loop = true,
                         .transitions = {To("NoPose", {When(Mode::IfNot, "PhotoMode")}),
                                         To("NoPose", {When(Mode::Less, "Emotion", number - 0.5f)}),
                                         To("NoPose", {When(Mode::Greater, "Emotion", number + 0.5f)})}});
    }
    layer.states.push_back(std::move(none));
    for (engine::AnimatorState& pose : poses) layer.states.push_back(std::move(pose));
    return layer;
}

// Builds either controller from the same tables. The flag picks the parameter kinds, decides the
// sound argument of the swings and adds the photo poses, which only the body has.
std::shared_ptr<engine::AnimatorController> MakeController(const char* name, bool body) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    for (const ParameterRow& row : ParameterRows())
        controller->parameters.push_back(Parameter(row.name, body ? row.body : row.arms));
    controller->layers = {HandLayer(), EatLayer(), FishLayer(), AttackLayer(body)};
    if (body) controller->layers.push_back(PoseLayer());
    return controller;
}

std::shared_ptr<const engine::AnimatorController> Controller(const char* name, bool body) {
    // The controller is built on the first request for its name and shared from then on. `body`
    // has no effect once the name is registered, so a name must always be asked for with the same
    // flag.
    if (auto found = engine::AnimatorControllers::Find(name)) return found;
    engine::AnimatorControllers::Register(MakeController(name, body));
    // Looked up again so that the first caller gets the registered controller, just as later
    // callers do.
    return engine::AnimatorControllers::Find(name);
}

}  // namespace

// Adds the animator to the arms object and gives the driver both references it needs to work them.
// Call it once per arms object, since each call adds another animator.
void AddPlayerArmsAnimator(ArmsAnimator& driver, engine::SceneObject& arms) {
    engine::Animator& animator = arms.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(Controller(kPlayerArmsController, false));
    driver.firstPersonAnimator = animator;
    driver.armBase = arms.transform();
}

// No driver is connected here, unlike for the arms: the animator is reached through the body
// object itself.
void AddPlayerBodyAnimator(engine::SceneObject& body) {
    body.AddComponent<engine::Animator>().SetRuntimeAnimatorController(
        Controller(kPlayerBodyController, true));
}

}  // namespace content
