/*
 * Assembles the land animals, a boar and two kinds of deer, from a small table of rows.
 * Registering stores a builder for each row; when it runs, it puts the collider, agent, animator,
 * network views and AI character on the root and hands the character a state graph. The graph
 * decides what the animal does, while one animator controller shared by the three kinds holds the
 * clips and calls attack and death steps from clip events. The same table feeds the downloadable
 * assets, so both sides use the same names.
 */
#include "content/world/LandAnimals.hpp"

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/NavMeshAgent.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/assets/ContentCatalog.hpp"
#include "game/core/assets/DownloadableAsset.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/SimpleNetAnimatorView.hpp"
#include "game/player/buffs/BuffableEntity.hpp"
#include "game/player/damage/AnimalDamagable.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"
#include "game/world/animals/AIAnimationController.hpp"
#include "game/world/animals/AICharacter.hpp"
#include "game/world/animals/AIState.hpp"
#include "game/world/animals/AnimalActions.hpp"
#include "game/world/animals/AnimalDecisions.hpp"
#include "game/world/animals/DeadAnimalInteractionObject.hpp"
#include "game/world/animals/ParticlesAnimalRunning.hpp"

namespace content {
namespace {

using namespace Torvane::AI::Actions;
using namespace Torvane::AI::Decisions;
using Kind = enemy_detail::EnemyType;
using Mode = engine::AnimatorConditionMode;
using engine::AnimatorCondition;
using engine::AnimatorState;
using engine::AnimatorStateTransition;
using Torvane::AI::AI_State;
using Torvane::AI::AI_Transition;
using Torvane::AI::AIStateGraph;
using Torvane::AI::AIStats;

constexpr const char* kAnimalController = "LandAnimal";
constexpr const char* kAnimalBundle = "animals";
constexpr int kDamagableLayer = 20;
constexpr int kInteractionsLayer = 14;
constexpr int kThinkEachFrames = 3;
constexpr float kStoppingDistance = 0.5f;

// Makes a fresh immutable block behind a shared pointer. Copying an action or transition later
// copies only the pointer, so one block can stand in several lists.
template <class Block>
std::shared_ptr<const Block> Use() {
    return std::make_shared<const Block>();
}

// Needs a decision type that can be made without arguments. The states are kept as bare pointers,
// so they must belong to the graph that receives the transition and keep their addresses while it
// lives.
template <class Decision>
AI_Transition When(const AI_State* onTrue, const AI_State* onFalse) {
    return {.active = true, .decision = Use<Decision>(), .trueState = onTrue, .falseState = onFalse};
}

}  // namespace

// Adds the states before writing the transitions, because these also point at states that come
// later, such as Angry to Chase. The references from Add are held across further Add calls, so the
// graph must not move states it already has.
std::shared_ptr<const AIStateGraph> BoarStateGraph() {
    auto graph = std::make_shared<AIStateGraph>();
    const AI_State* stay = graph->remainInState();
    AI_State& idle = graph->Add("Idle");
    AI_State& wander = graph->Add("Wander");
    AI_State& angry = graph->Add("Angry");
    AI_State& chase = graph->Add("Chase");
    AI_State& bite = graph->Add("Bite");
    AI_State& prepare = graph->Add("PrepareCharge");
    AI_State& charge = graph->Add("Charge");
    AI_State& rest = graph->Add("Cooldown");
    AI_State& dead = graph->Add("Dead");
    // Built once and copied into the lists below; `dies` is in all nine states, its copies sharing
    // one IsDead object. With `stay` as the false branch, a failed test leaves the state as it is.
    const AI_Transition dies = When<IsDead>(&dead, stay);
    const AI_Transition provoked = When<AnimalTakeDamage>(&angry, stay);
    const AI_Transition notices = When<CabanSeeOrHearEnemy>(&angry, stay);
    const AI_Transition lost = When<CabanLostChase>(&idle, stay);

    idle.actions = {Use<CalmIfNeed>(), Use<StopRotateAnim>()};
    idle.transitions = {dies, provoked, notices, When<ChangePositionDecision>(&wander, stay)};
    wander.actions = {Use<CabanMove>()};
    wander.transitions = {dies, provoked, notices, When<CabanMovementComplete>(&idle, stay)};
    angry.actions = {Use<CabanDoAngry>()};
    angry.transitions = {dies, lost, When<CabanAngryIsOver>(&chase, stay)};
    chase.actions = {Use<CabanChaseTarget>()};
    // The hub of the fight: a target too far away or lost leads to Idle, the secondary attack to
    // PrepareCharge and a completed chase to Bite, which comes back here once the target is out of
    // range.
    chase.transitions = {dies, When<CabanChaseTargetFarAway>(&idle, stay), lost,
                         When<CabanCanSecondaryAttack>(&prepare, stay),
                         When<CabanChaseComplete>(&bite, stay)};
    bite.actions = {Use<CabanDoAttack>()};
    bite.transitions = {dies, lost, When<CabanChaseOutOfRangeAttack>(&chase, stay)};
    prepare.actions = {Use<CabanPrepareSecondaryAttack>()};
    // `lost` is left out here, so the preparation ends by breaking off to Chase, by its time
    // running out, which starts the charge, or by death.
    prepare.transitions = {dies, When<CabanCanBreakSecondaryAttack>(&chase, stay),
                           When<CabanTimePrepareSecondaryAttackIsUp>(&charge, stay)};
    charge.actions = {Use<CabanRunSecondaryAttack>()};
    // A hit and a run that ends without one both lead to Cooldown, so a charge is not followed
    // directly by another attack.
    charge.transitions = {dies, When<CabanHitRunSuccesfull>(&rest, stay),
                          When<CabanMovementComplete>(&rest, stay)};
    rest.actions = {Use<CalmIfNeed>(), Use<CabanCooldown>()};
    // Leads to Angry rather than straight to Chase: the boar goes through its anger again, and
    // there `lost` can still send it to Idle.
    rest.transitions = {dies, When<CabanCooldownIsOver>(&angry, stay)};
    // Its one transition leads to Dead itself or stays, so no path leaves this state.
    dead.transitions = {dies};
    return graph;
}

std::shared_ptr<const AIStateGraph> DeerStateGraph() {
    auto graph = std::make_shared<AIStateGraph>();
    const AI_State* stay = graph->remainInState();
    AI_State& idle = graph->Add("Idle");
    AI_State& wander = graph->Add("Wander");
    AI_State& flee = graph->Add("Flee");
    AI_State& dead = graph->Add("Dead");
    const AI_Transition dies = When<IsDead>(&dead, stay);
    const AI_Transition hit = When<AnimalTakeDamage>(&flee, stay);

    idle.actions = {Use<StopRotateAnim>()};
    idle.transitions = {dies, hit, When<ChangePositionDecision>(&wander, stay)};
    wander.actions = {Use<CabanMove>()};
    wander.transitions = {dies, hit, When<CabanMovementComplete>(&idle, stay)};
    flee.actions = {Use<RunToRandomPos>()};
    // Both outcomes of the damage test are `stay`, so a hit in mid-flight does not change the
    // state; the run ends when the movement is complete or the deer dies.
    flee.transitions = {dies, When<AnimalTakeDamage>(stay, stay), When<CabanMovementComplete>(&idle, stay)};
    dead.transitions = {dies};
    return graph;
}

namespace {

std::shared_ptr<const engine::AnimationClip> Clip(std::string name, float length, bool loop,
                                                  std::vector<engine::AnimationEvent> events = {}) {
    return std::make_shared<const engine::AnimationClip>(engine::AnimationClip{
        .name = std::move(name), .length = length, .isLooping = loop, .events = std::move(events)});
}

// A transition with one condition: `If` passes while the parameter is set, `IfNot` while it is
// clear. The parameter is matched by name, so it must be spelled as in the controller's own list.
AnimatorStateTransition To(std::string destination, Mode mode, std::string parameter) {
    return {.destination = std::move(destination),
            .conditions = {AnimatorCondition{.mode = mode, .parameter = std::move(parameter)}}};
}

// Walking and running, the angry pose, the bite with its attack-stage events, the charge and death.
std::shared_ptr<const engine::AnimatorController> AnimalController() {
    // The first call builds and registers the controller, later ones stop here. Without this check
    // each animal built would register another under the same name.
    if (auto found = engine::AnimatorControllers::Find(kAnimalController)) return found;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kAnimalController;
    for (const char* name : {"DirMoveX", "DirMoveY", "Primary_Attack_Type", "DeathType", "MoveSpeed",
                             "IdleType", "AttackType", "DeadType"})
        controller->parameters.push_back(engine::FloatParameter(name));
    for (const char* name : {"Angry", "Secondary_Attack_Prepare", "Dead", "Attacking"})
        controller->parameters.push_back(engine::BoolParameter(name));
    for (const char* name : {"Primary_Attack", "Secondary_Attack_Run"})
        controller->parameters.push_back(engine::TriggerParameter(name));
    // `toDeath` is listed in each state except Death, so a dying animal can leave any pose. `back`
    // has no condition: the one-shot Bite and Charge return to Locomotion on exit time alone.
    const AnimatorStateTransition toDeath = To("Death", Mode::If, "Dead");
    const AnimatorStateTransition back{.destination = "Locomotion", .hasExitTime = true, .exitTime = 1.0f};
    AnimatorState locomotion{.name = "Locomotion",
                             .clips = {Clip("Animal_Locomotion", 1.0f, true)},
                             .transitions = {toDeath, To("Bite", Mode::If, "Primary_Attack"),
                                             To("Charge", Mode::If, "Secondary_Attack_Run"),
                                             To("PrepareCharge", Mode::If, "Secondary_Attack_Prepare"),
                                             To("Angry", Mode::If, "Angry")}};
    AnimatorState angry{.name = "Angry",
                        .clips = {Clip("Animal_Angry", 1.0f, true)},
                        .transitions = {toDeath, To("Bite", Mode::If, "Primary_Attack"),
                                        To("PrepareCharge", Mode::If, "Secondary_Attack_Prepare"),
                                        To("Locomotion", Mode::IfNot, "Angry")}};
    // Event times share the scale of the clip length, here 0.8: the stage begins at 0.1, OnAttack
    // is called at 0.3 and the stage ends at 0.6, all inside the clip. OnAttack gets 0 here and 1
    // from the charge, which tells the two attacks apart.
    AnimatorState bite{.name = "Bite",
                       .clips = {Clip("Animal_Bite", 0.8f, false,
                                      {{.time = 0.1f, .functionName = "OnAttackStageBegin"},
                                       {.time = 0.3f, .functionName = "OnAttack", .intParameter = 0},
                                       {.time = 0.6f, .functionName = "OnAttackStageEnd"}})},
                       .transitions = {toDeath, back}};
    AnimatorState prepare{.name = "PrepareCharge",
                          .clips = {Clip("Animal_PrepareCharge", 1.0f, true)},
                          .transitions = {toDeath, To("Charge", Mode::If, "Secondary_Attack_Run"),
                                          To("Locomotion", Mode::IfNot, "Secondary_Attack_Prepare")}};
    AnimatorState charge{.name = "Charge",
                         .clips = {Clip("Animal_Charge", 0.6f, false,
                                        {{.time = 0.1f, .functionName = "OnAttack", .intParameter = 1}})},
                         .transitions = {toDeath, back}};
    // Has no transitions, so the animator stays here. SetDeadAnim comes at 1.4 of 1.5, and has to
    // lie within the clip to be reached.
    AnimatorState death{
        .name = "Death",
        .clips = {Clip("Animal_Death", 1.5f, false,
                       {{.time = 1.4f, .functionName = "SetDeadAnim", .floatParameter = 1.0f}})}};
    controller->layers.push_back(
        {.name = "Base Layer", .states = {locomotion, angry, bite, prepare, charge, death}});
    engine::AnimatorControllers::Register(controller);
    return engine::AnimatorControllers::Find(kAnimalController);
}

// One row of the animal table. The text pointers are not owned and must outlive the builders that
// copy the row, as the string constants in Kinds() do.
struct AnimalKind {
    const char* name;
    Kind kind;
    const char* tag;  // projectiles deal their hit to what carries it
    AIStats stats;
    engine::Vector3 bodySize;
};

AIStats BoarStats() {
    AIStats stats;
    stats.moveSpeed = 1.2f;
    stats.runSpeed = 4.0f;
    return stats;
}

AIStats DeerStats() {
    AIStats stats;
    stats.maxHealth = 25;
    stats.moveSpeed = 1.4f;
    stats.runSpeed = 5.0f;
    stats.hearRange = 8.0f;
    return stats;
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                           const engine::Vector3& local = {}) {
    engine::SceneObject& child = engine::SceneObject::Create(name, &parent.transform());
    child.transform().SetLocalPosition(local);
    return child;
}

// The trigger sits on a child because the root has its own layer, tag and box for damage. At half
// the body height, 0.4 for the boar's 0.8, it covers the same space as that box.
void AddDeadAnimalUse(engine::SceneObject& root, AICharacter& animal, const engine::Vector3& bodySize) {
    engine::SceneObject& use = Child(root, "DeadAnimalUse", {0.0f, bodySize.y * 0.5f, 0.0f});
    use.SetLayer(kInteractionsLayer);
    use.SetTag("Interactable");
    auto& trigger = use.AddComponent<engine::BoxCollider>();
    trigger.SetSize(bodySize);
    trigger.SetIsTrigger(true);
    use.AddComponent<DeadAnimalInteractionObject>().Character = animal;
}

// Parts that others refer to come first: the animator before its driver, and both before the AI
// character. Links that run both ways, such as driver and character, are closed once both parts
// exist.
void BuildAnimal(engine::SceneObject& root, const AnimalKind& kind,
                 std::shared_ptr<const AIStateGraph> graph) {
    root.SetLayer(kDamagableLayer);
    root.SetTag(kind.tag);
    root.AddComponent<engine::NetworkView>();
    auto& body = root.AddComponent<engine::BoxCollider>();
    body.SetSize(kind.bodySize);
    // Half the height up, so the box stands on the root's origin: a deer 1.3 tall gets its centre
    // at 0.65 and reaches from 0 to 1.3.
    body.SetCenter({0.0f, kind.bodySize.y * 0.5f, 0.0f});
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(0.0f);
    agent.SetStoppingDistance(kStoppingDistance);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(AnimalController());
    auto& driver = root.AddComponent<AIAnimationController>();
    driver.Animator = animator;
    root.AddComponent<engine::NetworkTransformView>();

    AICharacter& animal = root.AddComponent<AICharacter>();
    animal.EnemyType = kind.kind;
    animal.stats = kind.stats;
    animal.hp = kind.stats.maxHealth;
    animal.eachFrameThink = kThinkEachFrames;
    animal.isActiveAgent = true;
    animal.onSetupPlaceAIPosition = true;
    animal.BoxCollider = body;
    animal.agent = agent;
    animal.animController = driver;
    driver.character = animal;
    animal.buffController = root.AddComponent<BuffableEntity>();
    animal.bowArrowContainer = root.AddComponent<BowArrowContainer>();
    animal.lootModel = root.AddComponent<Torvane::UI::Slots::SlotModel>();
    auto& damagable = root.AddComponent<AnimalDamagable>();
    damagable.AiCharacter = animal;
    animal.Damagable = damagable;
    animal.SetStateGraph(std::move(graph));
    animal.followTransform = Child(root, "FollowTarget").transform();
    engine::SceneObject& dust = Child(root, "RunningDust");
    auto& particles = dust.AddComponent<ParticlesAnimalRunning>();
    particles._particles = Child(dust, "Particles");
    particles._particles->SetActive(false);
    animal._runningParticle = particles;
    AddDeadAnimalUse(root, animal, kind.bodySize);
    // Last: it reads the rest of the view's stream as its own.
    root.AddComponent<SimpleNetAnimatorView>().Animator = animator;
}

// The single list behind both registration and assets, so a new row reaches both. The two deer
// rows differ in name and kind alone and share tag, stats and size.
std::vector<AnimalKind> Kinds() {
    return {{kCabanTemplate, Kind::Caban, "Caban", BoarStats(), {0.6f, 0.8f, 1.2f}},
            {kDeerTemplate, Kind::Deer, "Deer", DeerStats(), {0.5f, 1.3f, 1.3f}},
            {kDeerChristmasTemplate, Kind::DeerChristmas, "Deer", DeerStats(), {0.5f, 1.3f, 1.3f}}};
}

}  // namespace

void RegisterLandAnimals(engine::App& app) {
    ContentCatalog& catalog = ContentCatalog::Current();
    for (const AnimalKind& kind : Kinds()) {
        // Any kind other than Caban gets the deer graph, so a further kind with its own behaviour
        // needs a branch here.
        const bool boar = kind.kind == Kind::Caban;
        // The row is captured by value because the vector from Kinds() is gone after the loop,
        // while the stored builder still needs it. Each run of the builder makes a new graph,
        // whereas the animator controller is shared.
        app.templates().Register(kind.name, [kind, boar](engine::SceneObject& root) {
            BuildAnimal(root, kind, boar ? BoarStateGraph() : DeerStateGraph());
        });
        catalog.Register(kind.name, std::make_shared<GameTemplate>(kind.name));
    }
}

// The registry must be in place before the call. Entries are appended without a check for
// duplicates, so a second call would list the three animals twice.
void AddLandAnimalAssets(AssetsPreloader& preloader) {
    for (const AnimalKind& kind : Kinds()) {
        DownloableEntity asset;
        asset.assetReference = kind.name;
        asset.bundleName = kAnimalBundle;
        asset.assetName = kind.name;
        preloader.registry->entities.push_back(asset);
    }
}

}  // namespace content
