#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace {

constexpr float kSharkStrikeChance = 0.3f;
constexpr float kSharkStrikeAgainChance = 0.01f;

}  // namespace

void WeatherManager::ThunderStep(float dt) {
    StepThunderFlash(dt);
    if (!DecidesLightning() || _inPhotoMode) return;
    StepSharkLightning(dt);
}

void WeatherManager::StepThunderFlash(float dt) {
    engine::Random& random = engine::SharedRandom();
    if (timeSpawnThunder <= 0.0f) {
        timeSpawnThunder = random.Range(timeSpawnThunderMin, timeSpawnThunderMax);
        return;
    }
    timeSpawnThunder -= dt;
    if (timeSpawnThunder > 0.0f) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayIfNotPlayed(z_SoundConst::Event::Ambience_emb_thunder);
    engine::ObjectPool* pool = engine::ObjectPool::Instance();
    if (!pool || thunderFlash.empty()) return;
    engine::SceneObject* flash =
        pool->SpawnTemplate(thunderFlash, {.position = engine::Vector3{0.0f},
                                           .rotation = engine::kIdentityRotation,
                                           .parent = thunderFlashSpawnContainer.get()});
    if (flash)
        flash->transform().SetLocalEulerAngles(
            engine::Vector3{static_cast<float>(random.Range(0, 360)), -90.0f, -90.0f});
}

void WeatherManager::StepSharkLightning(float dt) {
    engine::Random& random = engine::SharedRandom();
    if (timeSpawnLightningShark <= 0.0f) {
        timeSpawnLightningShark = random.Range(timeSpawnLightningSharkMin, timeSpawnLightningSharkMax);
        return;
    }
    timeSpawnLightningShark -= dt;
    if (timeSpawnLightningShark > 0.0f) return;
    timeSpawnLightningShark = 0.0f;
    EnemyManager* enemies = EnemyManager::Instance();
    Shark* shark = enemies ? enemies->GetSharkForHitLightning() : nullptr;
    if (!shark) return;
    if (random.Value() >= (lightningAttackShark ? kSharkStrikeAgainChance : kSharkStrikeChance)) return;
    lightningAttackShark = true;
    const engine::Vector3 at = shark->transform().position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayAtPosition(z_SoundConst::Event::Environment_env_lightning, at);
    if (ParticleManager* effects = ParticleManager::Instance()) effects->SpawnLightning(at);
    if (auto* damagable = shark->GetComponent<AbstractDamagable>())
        damagable->TakeDamage(AbstractDamagable::DamageType::Lightning, nullptr, engine::Vector3{0.0f},
                              engine::Vector3{0.0f});
}
