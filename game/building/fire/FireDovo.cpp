/*
 * Runs a fire on a building piece: it grows by stages, hurts players standing in it, spreads to
 * nearby floors and burns down pieces, until water or an extinguisher ends it. Init binds the
 * piece and the model and sets the fire active; before that the frame update does nothing. Stage,
 * health and growth time live in the shared model, while the interval timers belong to the
 * component. Hits on a fire owned elsewhere are forwarded. The stage reaches other peers through
 * the serialized view, the bound piece and the burn-downs through messages.
 */
#include "game/building/fire/FireDovo.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/audio/SoundSystem.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Random.hpp"
#include "engine/math/Rounding.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/hud/FireDovoIndicator.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/utils/legacy/ArrayExtension.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace Torvane::Building {

namespace {

using Enums::BuildItemId;

constexpr float kSecondsToNextStage = 40.0f;
constexpr float kPlayerDamageInterval = 1.0f;
constexpr float kBurnDownInterval = 3.0f;
// Half sizes: the search box is 2 wide, 6 high and 2 deep, centred on the burning piece, so it can
// reach pieces above and below it.
constexpr engine::Vector3 kSpreadHalfExtents{1.0f, 3.0f, 1.0f};
// Upper limit of colliders looked at per search; overlaps beyond it are not considered.
constexpr size_t kSpreadColliders = 100;

const std::vector<BuildItemId> kFloorTypes{BuildItemId::FloorLog,      BuildItemId::Floor,
                                           BuildItemId::ResourceNet,   BuildItemId::AnchorFloor,
                                           BuildItemId::FloorTriangle, BuildItemId::FloorLogTriangle};
// Has to stay below kFloorTypes: objects of one source file are initialized from top to bottom,
// and this lambda copies that list.
const std::vector<BuildItemId> kFloorAndCeilTypes = [] {
    std::vector<BuildItemId> types = kFloorTypes;
    types.push_back(BuildItemId::Ceil);
    types.push_back(BuildItemId::CeilLog);
    return types;
}();
// Pieces a fire never burns down.
constexpr std::array kFireproofTypes{
    BuildItemId::Floor,         BuildItemId::Wall,     BuildItemId::Ceil,     BuildItemId::ResourceNet,
    BuildItemId::FishNet,       BuildItemId::WallLogs, BuildItemId::FloorLog, BuildItemId::FloorLogTriangle,
    BuildItemId::FloorTriangle, BuildItemId::CeilLog};

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool InGameState() {
    const GameManager* game = GameManager::Instance();
    return game && game->gameState() == GameState::InGame;
}

bool Chance(float chance) {
    return engine::App::Current().random().Value() < chance;
}

// The piece a collider stands for: the piece on its own object, or the piece its destruction box
// removes (the templates carry a piece's body box on that object).
BasePoolingBuilding* PieceOf(engine::Collider& collider) {
    engine::SceneObject& object = collider.gameObject();
    if (auto* piece = object.GetComponent<BasePoolingBuilding>()) return piece;
    if (auto* destruction = object.GetComponent<PoolDestructionObject>()) return destruction->BuildItem.get();
    return nullptr;
}

UI::FireDovoIndicator* Indicator() {
    return UI::FireDovoIndicator::Find();
}

}  // namespace

const engine::RpcTableBase& FireDovo::rpcTable() const {
    static const auto table = [] {
        auto rows = DamagableRpcTable<FireDovo>();
        // Peers that do not own the fire ask for its piece, so this message is open to any member;
        // the two that change a copy are taken from the owner. The names must match the strings
        // given to RPC() further down.
        rows.Add("RPC_RequestBaseBuildingSync", engine::RpcSender::AnyMember,
                 &FireDovo::RPC_RequestBaseBuildingSync);
        rows.Add("RPC_SetBaseBuilding", engine::RpcSender::Owner, &FireDovo::RPC_SetBaseBuilding);
        rows.Add("DestroyInFireObject", engine::RpcSender::Owner, &FireDovo::RPC_DestroyInFireObject);
        return rows;
    }();
    return table;
}

void FireDovo::Init(BasePoolingBuilding* piece, std::shared_ptr<FireDovoModel> model) {
    baseBuilding = piece;
    // The model's stage, health and growth time are kept as they come, so a fire can start in the
    // middle of a stage. Since the model is shared, later changes are visible to whoever else
    // holds it.
    currentModel = std::move(model);
    playersInFire.clear();
    ResetFireTicks();
    active = true;
    extinguish_ = false;
    // Releases a sound left from an earlier use of this object before sound_ is overwritten with
    // the new instance.
    StopSound(engine::StopMode::Immediate);
    sound_ = engine::SoundSystem::Get().CreateInstance(z_SoundConst::Event::Environment_env_burn_fireplace);
    sound_.AttachTo(transform());
    sound_.Start();
    UpdateView();
}

void FireDovo::UpdateView() {
    if (!currentModel) return;
    const FireDovoStage stage = currentModel->stageFire;
    // With no stage the flame objects keep whatever visibility they had.
    if (stage == FireDovoStage::None) return;
    Show(_smallFire, stage == FireDovoStage::Small);
    Show(_mediumFire, stage == FireDovoStage::Medium);
    Show(_bigFire, stage == FireDovoStage::Big);
}

void FireDovo::ResetFireTicks() {
    // Only the component's own intervals restart here; timerNextStage belongs to the model and is
    // reset separately by NextStage and Die.
    damagePlayerTick = 0.0f;
    destroyObjectTick = 0.0f;
    splitFireTick = 0.0f;
}

void FireDovo::NextStage() {
    if (!currentModel) return;
    ResetFireTicks();
    currentModel->timerNextStage = 0.0f;
    // A Big fire stays Big, but it still gets full health, fresh timers and a new notice to the
    // indicator.
    if (currentModel->stageFire == FireDovoStage::Small)
        currentModel->stageFire = FireDovoStage::Medium;
    else if (currentModel->stageFire == FireDovoStage::Medium)
        currentModel->stageFire = FireDovoStage::Big;
    currentModel->hp = 100.0f;
    if (UI::FireDovoIndicator* indicator = Indicator()) indicator->OnSpawnedNewFire(currentModel->stageFire);
}

// Damage per hit. Hits come once per second, so four seconds in a Medium fire cost about 40.
float FireDovo::GetBurningDamage(FireDovoStage stage) {
    switch (stage) {
        case FireDovoStage::Small:
            return 5.0f;
        case FireDovoStage::Medium:
            return 10.0f;
        case FireDovoStage::Big:
            return 25.0f;
        default:
            return 0.0f;
    }
}

// Seconds between two spread rolls. A fire that grows undisturbed through Medium rolls after about
// 15 s and 30 s, then turns Big at 40 s; at a chance of 0.02 per roll it has roughly a 4% chance
// to spread in that stage. The 3 s for other stages lead to no spread, because Update rolls for
// Medium and Big alone.
float FireDovo::GetTimeSplitThink() const {
    const FireDovoStage stage = currentModel ? currentModel->stageFire : FireDovoStage::None;
    if (stage == FireDovoStage::Medium) return 15.0f;
    if (stage == FireDovoStage::Big) return 20.0f;
    return 3.0f;
}

void FireDovo::Update() {
    if (!AppliesHere()) return;
    const bool inGame = InGameState();
    // Comes before the return below, so that the sound is paused when the game leaves its running
    // state and resumes when it returns.
    if (sound_.isValid()) sound_.SetPaused(!inGame);
    if (!inGame || !active || !currentModel) return;
    const float dt = engine::App::Current().time().deltaTime();
    FireDovoModel& model = *currentModel;
    // While extinguish_ is set the fire does not grow, but hurting, spreading and burning down go
    // on.
    if (!extinguish_) {
        model.timerNextStage += dt;
        if (model.timerNextStage >= kSecondsToNextStage) {
            model.timerNextStage = 0.0f;
            NextStage();
            UpdateView();
        }
    }
    damagePlayerTick += dt;
    if (damagePlayerTick >= kPlayerDamageInterval) {
        // The excess over the interval is dropped, so a frame of 2.5 s deals one hit, not two.
        damagePlayerTick = 0.0f;
        const float damage = GetBurningDamage(model.stageFire);
        // Works on a copy, because a hit may change playersInFire while the loop runs.
        for (const engine::Ref<PlayerDamagable>& player : std::vector(playersInFire))
            if (player) player->TakeFlatDamage(damage, DamageType::FireDovo);
    }
    splitFireTick += dt;
    if (splitFireTick > GetTimeSplitThink()) {
        splitFireTick = 0.0f;
        if (model.stageFire == FireDovoStage::Big && Chance(0.2f))
            SplitFire(true, true);
        else if (model.stageFire == FireDovoStage::Medium && Chance(0.02f))
            SplitFire(false, true);
    }
    destroyObjectTick += dt;
    if (destroyObjectTick > kBurnDownInterval) {
        destroyObjectTick = 0.0f;
        // A Big fire rolls about every 3 s at 0.5, which burns down one piece per 6 s on average
        // if it finds any; a Small fire never does.
        const float chance = model.stageFire == FireDovoStage::Big      ? 0.5f
                             : model.stageFire == FireDovoStage::Medium ? 0.1f
                                                                        : 0.0f;
        if (chance > 0.0f && Chance(chance))
            DestroyInFireObject(static_cast<int32_t>(engine::App::Current().time().time()));
    }
}

std::vector<BasePoolingBuilding*> FireDovo::GetNearestBuildings(const BasePoolingBuilding& source,
                                                                const std::vector<BuildItemId>& types,
                                                                bool equalsY) {
    std::array<engine::Collider*, kSpreadColliders> hits{};
    const engine::Vector3 center = source.transform().position();
    const int count = engine::Physics::OverlapBoxNonAlloc(center, kSpreadHalfExtents, std::span(hits));
    const int32_t sourceHeight = engine::RoundToInt(center.y);
    std::vector<BasePoolingBuilding*> found;
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = hits[static_cast<size_t>(i)];
        // Skips the source's own collider here; a collider that leads to the source through its
        // destruction box is caught after PieceOf.
        if (!collider || &collider->transform() == &source.transform()) continue;
        BasePoolingBuilding* piece = PieceOf(*collider);
        if (!piece || piece == &source) continue;
        if (std::find(types.begin(), types.end(), piece->buildItemId) == types.end()) continue;
        // Heights are compared after rounding, so small offsets do not matter: 2.6 and 3.4 both
        // count as 3.
        if (equalsY && engine::RoundToInt(piece->transform().position().y) != sourceHeight) continue;
        found.push_back(piece);
    }
    return found;
}

void FireDovo::SplitFire(bool canUpstair, bool onlyOne) {
    ParticleManager* effects = ParticleManager::Instance();
    if (!baseBuilding || !effects) return;
    const std::vector<BasePoolingBuilding*> nearest =
        GetNearestBuildings(*baseBuilding, canUpstair ? kFloorAndCeilTypes : kFloorTypes, !canUpstair);
    if (nearest.empty()) return;
    if (onlyOne) {
        const int pick = engine::App::Current().random().Range(0, static_cast<int>(nearest.size()));
        effects->SpawnFire(*nearest[static_cast<size_t>(pick)]);
        return;
    }
    for (BasePoolingBuilding* piece : nearest) effects->SpawnFire(*piece);
}

void FireDovo::DestroyInFireObject(int32_t seed) {
    // Inside a room the owner sends the seed before burning locally. Peers shuffle with the same
    // seed and so pick the same piece, provided that their child lists have the same order and
    // content.
    if (LobbyController::InRoom() && networkView() && networkView()->IsMine())
        networkView()->RPC("DestroyInFireObject", engine::RpcTarget::Others, seed);
    BurnDown(seed);
}

void FireDovo::RPC_DestroyInFireObject(int32_t seed) {
    BurnDown(seed);
}

void FireDovo::BurnDown(int32_t seed) {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!baseBuilding || !saves) return;
    std::vector<BasePoolingBuilding*> pieces =
        baseBuilding->GetComponentsInChildren<BasePoolingBuilding>(false);
    // The shuffle makes the choice random; the loop then removes the first piece that is not
    // fireproof and returns. At most one piece goes per call, and none if all are fireproof.
    Utils::Extension::ArrayExtension::Shuffle(pieces, seed);
    for (BasePoolingBuilding* piece : pieces) {
        if (std::find(kFireproofTypes.begin(), kFireproofTypes.end(), piece->buildItemId) !=
            kFireproofTypes.end())
            continue;
        // Played on the fire's object instead of the piece, which is about to be removed.
        if (AudioManager* audio = AudioManager::Instance())
            audio->Play(gameObject(), z_SoundConst::Event::Environment_env_building_destroy);
        RemoveWithStanding(*piece, saves->SavingData, false);
        return;
    }
}

void FireDovo::TakeDamage(DamageType damageType, AbstractDamagable* initiator,
                          const engine::Vector3& hitPoint, const engine::Vector3& normal) {
    if (OwnedElsewhere()) {
        // Forwarding needs an initiator to name, so a hit without one is dropped on peers that do
        // not own the fire.
        if (initiator) ForwardTakeDamage(damageType, *initiator, hitPoint, normal);
        return;
    }
    if (!active || !currentModel) return;
    // Set for every kind of hit; the water and fat cases, which finish in one call, clear it
    // again, while the extinguisher leaves it set and so halts growth.
    extinguish_ = true;
    FireDovoModel& model = *currentModel;
    switch (damageType) {
        case DamageType::Extinguisher: {
            // Health change per second, scaled by frame time because the extinguisher is expected
            // to hit in each frame. From 100 health a Small fire lasts 2 s, a Medium one about 3 s
            // and a Big one 5 s.
            const float rate = model.stageFire == FireDovoStage::Small    ? -50.0f
                               : model.stageFire == FireDovoStage::Medium ? -33.0f
                                                                          : -20.0f;
            model.hp += engine::App::Current().time().deltaTime() * rate;
            break;
        }
        case DamageType::BucketWater:
            // A bucket ends the fire at any stage.
            model.hp = 0.0f;
            extinguish_ = false;
            break;
        case DamageType::CupWater:
        case DamageType::BottleWater:
            if (model.stageFire == FireDovoStage::Small) {
                model.hp = 0.0f;
            } else {
                // A cup or bottle takes a larger fire down one stage and refills its health, so a
                // Big fire needs three of them: to Medium, to Small, then out.
                model.stageFire =
                    model.stageFire == FireDovoStage::Big ? FireDovoStage::Medium : FireDovoStage::Small;
                model.hp = 100.0f;
            }
            UpdateView();
            extinguish_ = false;
            break;
        case DamageType::CupFat:
            NextStage();
            // Reads the stage after NextStage has raised it: fat on a Medium fire makes it Big and
            // lets it reach ceilings too, while a Small one becomes Medium and spreads on its own
            // level. With onlyOne false, each piece found is set alight.
            SplitFire(model.stageFire == FireDovoStage::Big, false);
            UpdateView();
            extinguish_ = false;
            break;
        default:
            break;
    }
    if (IsDead()) Die();
}

void FireDovo::TakeFlatDamage(float damage, DamageType damageType) {
    // Flat damage does not hurt a fire: the owner ignores it, and other peers merely pass it on.
    if (OwnedElsewhere()) ForwardTakeFlatDamage(damage, damageType);
}

void FireDovo::Die() {
    // Saved first, because the indicator is told after the object has been destroyed or returned
    // to the pool.
    const FireDovoStage ended = currentModel ? currentModel->stageFire : FireDovoStage::None;
    ResetFireTicks();
    if (currentModel) {
        currentModel->timerNextStage = 0.0f;
        currentModel->hp = 0.0f;
    }
    // Stops Update and TakeDamage from acting on this object until the next Init.
    active = false;
    extinguish_ = false;
    if (SaveLoadManager* save = SaveLoadManager::Instance(); save && baseBuilding)
        save->Notify_FireDie(baseBuilding->id);
    StopSound(engine::StopMode::Immediate);
    // The owner in a room removes the object through the room service. In other cases the local
    // pool takes it back, and without a pool it is just switched off.
    if (LobbyController::InRoom() && networkView() && networkView()->IsMine())
        engine::RoomService::Get().Destroy(gameObject());
    else if (engine::ObjectPool* pool = engine::ObjectPool::Instance())
        pool->Despawn(gameObject());
    else
        gameObject().SetActive(false);
    if (UI::FireDovoIndicator* indicator = Indicator()) indicator->OnDieFire(ended);
}

// The answer goes to every other peer: each binds the same piece, so a second asker's copy gains too.
void FireDovo::RPC_RequestBaseBuildingSync() {
    if (!AppliesHere() || !baseBuilding || !networkView()) return;
    networkView()->RPC("RPC_SetBaseBuilding", engine::RpcTarget::Others, baseBuilding->id);
}

void FireDovo::RPC_SetBaseBuilding(int32_t buildingId) {
    if (SaveLoadManager* saves = SaveLoadManager::Instance())
        SetBuilding(saves->GetBuildingWithID(buildingId));
}

void FireDovo::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& /*info*/) {
    if (stream.isWriting()) {
        const FireDovoStage stage = currentModel ? currentModel->stageFire : FireDovoStage::None;
        // Only the stage travels; health and growth time stay with the writing peer.
        stream.SendNext(static_cast<int32_t>(stage));
        return;
    }
    const std::optional<int32_t> value = stream.ReceiveNext<int32_t>();
    if (!value) return;
    const auto stage = static_cast<FireDovoStage>(*value);
    // A number that matches no stage is ignored, so the copy keeps its current one.
    if (!engine::IsDefined(stage)) return;
    // A copy that has not been given a model gets its own, so that the received stage can be
    // stored and shown.
    if (!currentModel) currentModel = std::make_shared<FireDovoModel>();
    if (stage == currentModel->stageFire) return;
    currentModel->stageFire = stage;
    UpdateView();
}

void FireDovo::OnEnable() {
    AbstractDamagable::OnEnable();
    GameManager::StartedNewGame().Subscribe([this] { StopSound(engine::StopMode::AllowFadeout); }, this);
    const engine::NetworkView* view = networkView();
    // A copy owned by another peer does not know which piece it burns on, so it asks the master
    // client, whose answer arrives as RPC_SetBaseBuilding.
    if (LobbyController::InRoom() && view && !view->IsMine() && view->viewId() > 0)
        networkView()->RPC("RPC_RequestBaseBuildingSync", engine::RpcTarget::MasterClient);
}

void FireDovo::OnDisable() {
    GameManager::StartedNewGame().UnsubscribeOwner(this);
    AbstractDamagable::OnDisable();
}

void FireDovo::OnDespawned() {
    StopSound(engine::StopMode::Immediate);
}

void FireDovo::OnTriggerEnter(engine::Collider& other) {
    if (!AppliesHere() || !other.gameObject().CompareTag("Player")) return;
    auto* player = other.GetComponentInParent<PlayerDamagable>();
    if (!player) return;
    const engine::Ref<PlayerDamagable> entry(player);
    // One entry per player, however many colliders enter, so each damage tick hurts a player once.
    if (std::find(playersInFire.begin(), playersInFire.end(), entry) == playersInFire.end())
        playersInFire.push_back(entry);
}

void FireDovo::OnTriggerExit(engine::Collider& other) {
    if (!AppliesHere()) return;
    auto* player = other.GetComponentInParent<PlayerDamagable>();
    if (!player) return;
    std::erase(playersInFire, engine::Ref<PlayerDamagable>(player));
}

void FireDovo::StopSound(engine::StopMode mode) {
    if (!sound_.isValid()) return;
    sound_.Stop(mode);
    // A fading stop keeps the instance, which has to go on existing while it fades; a later
    // immediate stop, as in Init, Die or OnDespawned, releases it. Clearing the handle makes a
    // repeated call return at the check above.
    if (mode == engine::StopMode::Immediate) {
        sound_.Release();
        sound_ = {};
    }
}

}  // namespace Torvane::Building
