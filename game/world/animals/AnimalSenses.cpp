/*
 * Finds a live enemy for an animal by sight or by hearing. Both searches are limited to the
 * damagable layers, climb from the object found to its damagable and pass it through one shared
 * filter. They return a plain pointer and change nothing on the animal; storing the target is left
 * to the caller.
 */
#include "game/world/animals/AnimalSenses.hpp"

#include <array>
#include <span>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/world/ai/AIUtility.hpp"
#include "game/world/animals/AICharacter.hpp"

namespace animal_senses {
namespace {

// Upper limit of colliders taken in one hearing check; it counts colliders, not animals or
// players.
constexpr int kHearingColliders = 50;

// Turns an unsuitable find into null: nothing found, the animal itself, a dead one, or one that
// IsEnemy rejects.
AbstractDamagable* EnemyOf(AICharacter& character, AbstractDamagable* found) {
    if (!found || found == character.Damagable.get() || found->IsDead() || !character.IsEnemy(*found))
        return nullptr;
    return found;
}

}  // namespace

int DamagableLayers() {
    const LayerManager* layers = LayerManager::Instance();
    // An empty mask matches no layer, so without the layer manager the hearing search finds
    // nothing.
    return layers ? layers->damagableLayerMask : 0;
}

AbstractDamagable* SeenEnemy(AICharacter& character) {
    const int layers = DamagableLayers();
    engine::SceneObject* seen = Torvane::AI::AIUtility::WithinSight(
        character.transform(), engine::Vector3{0.0f}, character.stats.lookAngle, character.stats.lookRange,
        layers, engine::Vector3{0.0f}, ~layers);
    // Only the one object returned by the sight check is judged; if the filter rejects it, the
    // animal sees no enemy on this call.
    return seen ? EnemyOf(character, seen->GetComponentInParent<AbstractDamagable>(true)) : nullptr;
}

AbstractDamagable* HeardEnemy(AICharacter& character) {
    std::array<engine::Collider*, kHearingColliders> heard{};
    const int count = engine::Physics::OverlapSphereNonAlloc(
        character.transform().position(), character.stats.hearRange, std::span(heard), DamagableLayers());
    // Stops at the returned count, since the entries after it are still null.
    for (int i = 0; i < count; ++i)
        if (AbstractDamagable* enemy = EnemyOf(
                character, heard[static_cast<size_t>(i)]->GetComponentInParent<AbstractDamagable>(true)))
            return enemy;
    return nullptr;
}

}  // namespace animal_senses
