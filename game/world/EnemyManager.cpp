/*
 * Keeps one list of creatures per kind, and answers the shark queries from the shark list. That
 * list also drives the respawn: Update runs its timer only while the list is empty, and when the
 * time is up ResurrectShark makes a new shark. It does not add the shark itself but leaves that to
 * BaseEnemy::OnEnable, so a creature that is enabled without registering would not stop the timer.
 */
#include "game/world/EnemyManager.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/pieces/SharkAttack.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Player.hpp"
#include "game/world/SharkView.hpp"

void EnemyManager::Initialize() {
    for (const engine::Ref<BaseEnemy>& enemy : preloadedEnemies)
        if (enemy) RegisterEnemy(*enemy);
    // Runs after the registration above, because Sharks reads the lists that it fills.
    for (Shark* shark : Sharks())
        if (shark->SharkView) shark->SharkView->InitLook();
}

void EnemyManager::RegisterEnemy(BaseEnemy& enemy) {
    std::vector<engine::Ref<BaseEnemy>>& list = enemies[enemy.EnemyType];
    const engine::Ref<BaseEnemy> ref(&enemy);
    // A preloaded creature can arrive twice, from Initialize and from its own enabling. A second
    // entry would make the count wrong.
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void EnemyManager::UnregisterEnemy(BaseEnemy& enemy) {
    // The list is found by the creature's present kind, so EnemyType must not change while it is
    // registered. Removing a creature that is not listed does nothing, which allows for repeated
    // calls.
    const auto found = enemies.find(enemy.EnemyType);
    if (found == enemies.end()) return;
    std::erase_if(found->second, [&enemy](const engine::Ref<BaseEnemy>& ref) { return ref.get() == &enemy; });
}

// Counts registered creatures whether their objects are on or off, unlike IsActiveAnyEnemyType.
int32_t EnemyManager::GetCountEnemyType(EnemyType type) const {
    const auto found = enemies.find(type);
    return found == enemies.end() ? 0 : static_cast<int32_t>(found->second.size());
}

bool EnemyManager::IsActiveAnyEnemyType(EnemyType type) {
    const EnemyManager* manager = Instance();
    if (!manager) return false;
    const auto found = manager->enemies.find(type);
    if (found == manager->enemies.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const engine::Ref<BaseEnemy>& enemy) { return enemy && enemy->IsActive(); });
}

std::vector<Shark*> EnemyManager::Sharks() const {
    std::vector<Shark*> sharks;
    const auto found = enemies.find(EnemyType::Shark);
    if (found == enemies.end()) return sharks;
    for (const engine::Ref<BaseEnemy>& enemy : found->second)
        if (auto* shark = dynamic_cast<Shark*>(enemy.get())) sharks.push_back(shark);
    return sharks;
}

void EnemyManager::ForEachSharkDo(const std::function<void(Shark&)>& action) {
    const EnemyManager* manager = Instance();
    if (!manager || !action) return;
    // Sharks returns a separate vector, so an action that registers or unregisters creatures does
    // not disturb this loop.
    for (Shark* shark : manager->Sharks()) action(*shark);
}

Shark* EnemyManager::GetRandomShark() const {
    const std::vector<Shark*> sharks = Sharks();
    return sharks.empty() ? nullptr : sharks.front();
}

namespace {

bool SomePlayerSees(const engine::Vector3& position) {
    constexpr float kRadius = 10.0f;
    const std::vector<Player*> players = TorvanePlayerManager::Players();
    // The local player is asked only when the player list is empty.
    if (!players.empty())
        return std::any_of(players.begin(), players.end(), [&](const Player* player) {
            return player->IsSeePointInRadius(position, kRadius);
        });
    const Player* local = Player::Instance();
    return local && local->IsSeePointInRadius(position, kRadius);
}

}  // namespace

Shark* EnemyManager::GetSharkForHitLightning() const {
    for (Shark* shark : Sharks())
        if (shark->IsAttackDovoNow() && SomePlayerSees(shark->transform().position())) return shark;
    return nullptr;
}

void EnemyManager::EnableAllSharks() {
    for (Shark* shark : Sharks())
        if (!shark->IsActive()) shark->SetEnable(true);
}

void EnemyManager::Notify_DestroyFloor(
    std::span<const engine::Ref<Torvane::Building::SharkAttackPoint>> points) {
    ForEachSharkDo([points](Shark& shark) {
        if (!shark.SharkAttackPoint) return;
        for (const auto& point : points)
            if (point == shark.SharkAttackPoint) {
                shark.SharkAttackPoint = {};
                // Leaves the callback for this shark only; the remaining sharks are still checked.
                return;
            }
    });
}

void EnemyManager::Update() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // The timer pauses under these conditions and keeps its value. A shark that is registered but
    // switched off also holds it back. With the default of 420 seconds the wait is seven minutes
    // of raft time.
    if (!game || !game->InGame() || game->IsIsland || GetCountEnemyType(EnemyType::Shark) > 0) return;
    timerSpawnShark += engine::App::Current().time().deltaTime();
    if (timerSpawnShark < totalTimeDead) return;
    timerSpawnShark = 0.0f;
    ResurrectShark();
}

void EnemyManager::ResurrectShark() {
    // Repeated from Update because this method is public and can be called without the timer.
    if (GetCountEnemyType(EnemyType::Shark) > 0) return;
    timerSpawnShark = 0.0f;
    const engine::Vector3 position = spawnSharkPoint ? spawnSharkPoint->position() : transform().position();
    const engine::Quaternion rotation =
        spawnSharkPoint ? spawnSharkPoint->rotation() : engine::kIdentityRotation;
    engine::SceneObject* made = nullptr;
    if (LobbyController::InRoom()) {
        // The timer is already back at zero here, so a client that is not the master waits another
        // full totalTimeDead before it gets this far again.
        if (!LobbyController::IsMasterClient()) return;
        made = engine::RoomService::Get().Instantiate(sharkNetTemplate, position, rotation, 0, {});
    } else {
        made = engine::App::Current().templates().Instantiate(sharkTemplate, position, rotation);
    }
    Shark* shark = made ? made->GetComponent<Shark>() : nullptr;
    if (!shark) {
        engine::App::Current().log().Error("EnemyManager: the shark template made no shark", this);
        return;
    }
    if (shark->SharkView) shark->SharkView->OnResurect();
    shark->SetEnable(true);
}
