/*
 * Runs a storm's flashes and strikes from three independent countdowns. Each works the same way:
 * at zero or below, one call only draws a new delay, and later calls subtract the frame time until
 * it expires and the event is tried. Flashes run on every peer with a storm, while strikes on the
 * raft and on sharks are decided only offline or by the room's master. A struck rod is then
 * reported to the other peers by its id.
 */
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/building/pieces/CeilBaseBuilding.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/thunder/ThunderTargetBaseBuilding.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/saveload/SaveLoadManager.hpp"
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
    // Placed after the flash step so that peers which decide nothing still get flashes. Photo mode
    // leaves both strike countdowns untouched, without even drawing new delays.
    if (!DecidesLightning() || _inPhotoMode) return;
    StepDovoLightning(dt);
    StepSharkLightning(dt);
}

void WeatherManager::StepThunderFlash(float dt) {
    engine::Random& random = engine::SharedRandom();
    if (timeSpawnThunder <= 0.0f) {
        timeSpawnThunder = random.Range(timeSpawnThunderMin, timeSpawnThunderMax);
        return;
    }
    timeSpawnThunder -= dt;
    // The expired timer stays at or below zero, which makes the next call draw a new delay.
    if (timeSpawnThunder > 0.0f) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayIfNotPlayed(z_SoundConst::Event::Ambience_emb_thunder);
    engine::ObjectPool* pool = engine::ObjectPool::Instance();
    // The thunder sound has already been requested here, so a missing pool or an empty template
    // costs only the flash.
    if (!pool || thunderFlash.empty()) return;
    engine::SceneObject* flash =
        pool->SpawnTemplate(thunderFlash, {.position = engine::Vector3{0.0f},
                                           .rotation = engine::kIdentityRotation,
                                           .parent = thunderFlashSpawnContainer.get()});
    if (flash)
        flash->transform().SetLocalEulerAngles(
            engine::Vector3{static_cast<float>(random.Range(0, 360)), -90.0f, -90.0f});
}

void WeatherManager::StepDovoLightning(float dt) {
    engine::Random& random = engine::SharedRandom();
    if (nextLightningDovoTime <= 0.0f) {
        const SaveLoadManager* saves = SaveLoadManager::Instance();
        // The delay and its chance are drawn together, so a rod gained or lost during the
        // countdown affects only the next draw. With the default values a working rod gives a roll
        // every 10 to 25 seconds at 0.5, about one strike in 35 seconds on average; without one it
        // is every 50 to 70 seconds at 0.1, about one in 600.
        if (saves && Torvane::Building::HasOnDovoNotBrokenThunderTargetWithBattery(saves->SavingData)) {
            nextLightningDovoTime = random.Range(delayLightningDovoIfHasThunderChargerWithBattery.x,
                                                 delayLightningDovoIfHasThunderChargerWithBattery.y);
            currentChanceLightningDovo = chanceLightningDovoIfHasThunderChargerWithBattery;
        } else {
            nextLightningDovoTime = random.Range(timeSpawnLightningMin, timeSpawnLightningMax);
            currentChanceLightningDovo = pValueHitLightning;
        }
        return;
    }
    nextLightningDovoTime -= dt;
    if (nextLightningDovoTime > 0.0f) return;
    // Zero requests a new draw on the next call, whether or not this roll strikes.
    nextLightningDovoTime = 0.0f;
    if (random.Value() < currentChanceLightningDovo) ThunderDovoHit();
}

void WeatherManager::ThunderDovoHit() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    Torvane::Building::BasePoolingBuilding* struck = saves ? saves->GetBuildingLightningHit() : nullptr;
    // With no save manager or no piece chosen, the roll ends without sound or effect.
    if (!struck) return;
    const engine::Vector3 at = struck->transform().position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayAtPosition(z_SoundConst::Event::Environment_env_lightning, at);
    if (ParticleManager* effects = ParticleManager::Instance()) effects->SpawnLightning(at);
    // The rod test comes first, so a rod never reaches the fire branch. A piece that is neither
    // rod, floor nor ceiling gets only the bolt.
    if (auto* rod = dynamic_cast<Torvane::Building::ThunderTargetBaseBuilding*>(struck)) {
        rod->OnThunderHit();
        // Only the id travels; each receiver looks the rod up among its own buildings.
        if (SendsToRoom()) view_->RPC("RPC_OnThunderHit", engine::RpcTarget::Others, rod->id);
    } else if (dynamic_cast<Torvane::Building::FloorBaseBuilding*>(struck) ||
               dynamic_cast<Torvane::Building::CeilBaseBuilding*>(struck)) {
        if (ParticleManager* effects = ParticleManager::Instance()) effects->SpawnFire(*struck);
    }
}

void WeatherManager::RPC_OnThunderHit(int32_t buildingId) {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    auto* rod = dynamic_cast<Torvane::Building::ThunderTargetBaseBuilding*>(
        saves ? saves->GetBuildingWithID(buildingId) : nullptr);
    // An unknown id, or one belonging to another kind of building, leaves rod null and the call is
    // ignored.
    if (rod) rod->OnThunderHit();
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
    // Once a shark has been struck, the chance falls from 0.3 to 0.01: a value of 0.2 hits the
    // first time and misses afterwards. StepScheduledWeather clears the flag when it starts a
    // storm.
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
