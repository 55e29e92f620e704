/*
 * Defines five particle bursts as constant rows and turns them into object templates, pool entries
 * and the names the particle manager spawns by. Registration and the pool list both walk kBursts,
 * so they cover the same kinds. SetUpBurstEffects assigns its fields by hand, so a new kind needs
 * a row, an entry in kBursts and an assignment there.
 */
#include "content/building/BurstEffects.hpp"

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/math/Color.hpp"
#include "game/utils/components/PoolTimeDespawned.hpp"
#include "game/world/effects/MeshParticle.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace content {

namespace {

// What differs between the bursts. Speed and size are upper limits, as BuildBurst picks from half
// the value up to the full one: a speed of 0.8 gives 0.4 to 0.8.
struct BurstSpec {
    const char* templateName;
    engine::Color low, high;  // the start colours' range
    float speed;              // units per second out of the piece's box
    float size;
};

const BurstSpec kBuild{
    "Effects/BuildBurst", {0.85f, 0.75f, 0.55f, 1.0f}, {1.0f, 0.95f, 0.8f, 1.0f}, 0.8f, 0.12f};
// Both ends are white and only the alpha varies, from 0.6 to 1.
const BurstSpec kRepaint{
    "Effects/RepaintBurst", {1.0f, 1.0f, 1.0f, 0.6f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.6f, 0.1f};
const BurstSpec kDust{
    "Effects/DestroyDust", {0.6f, 0.58f, 0.55f, 0.8f}, {0.8f, 0.78f, 0.75f, 1.0f}, 1.2f, 0.25f};
const BurstSpec kWood{
    "Effects/DestroyWood", {0.45f, 0.3f, 0.15f, 1.0f}, {0.65f, 0.45f, 0.25f, 1.0f}, 2.0f, 0.15f};
const BurstSpec kStone{
    "Effects/DestroyStone", {0.35f, 0.35f, 0.38f, 1.0f}, {0.55f, 0.55f, 0.58f, 1.0f}, 2.5f, 0.12f};
const BurstSpec* const kBursts[] = {&kBuild, &kRepaint, &kDust, &kWood, &kStone};

// Particles emitted at 0.3 seconds live up to 1 second more, so the burst is over by 1.3 seconds,
// before its 2-second life ends. Keep that margin when lengthening either time.
constexpr float kBurstSeconds = 0.3f;
constexpr float kBurstLifeSeconds = 2.0f;

void BuildBurst(const BurstSpec& spec, engine::SceneObject& root) {
    auto& system = root.AddComponent<engine::ParticleSystem>();
    auto& main = system.main();
    main.loop = false;
    main.duration = kBurstSeconds;
    main.startLifetime = engine::MinMaxCurve(0.5f, 1.0f);
    main.startSpeed = engine::MinMaxCurve(spec.speed * 0.5f, spec.speed);
    main.startSize = engine::MinMaxCurve(spec.size * 0.5f, spec.size);
    main.startColor = engine::MinMaxGradient(spec.low, spec.high);
    // Emission makes about 60 particles, 200 per second for 0.3 seconds, well below this cap.
    main.maxParticles = 200;
    system.emission().rateOverTime = engine::MinMaxCurve(200.0f);
    system.shape().shapeType = engine::ParticleSystemShapeType::Box;
    root.AddComponent<MeshParticle>()._particleSystems.emplace_back(&system);
    root.AddComponent<PoolTimeDespawned>().LifeSeconds = kBurstLifeSeconds;
}

}  // namespace

void RegisterBurstEffects(engine::App& app) {
    for (const BurstSpec* spec : kBursts)
        app.templates().Register(spec->templateName,
                                 [spec](engine::SceneObject& root) { BuildBurst(*spec, root); });
}

std::vector<engine::PoolItem> BurstPoolItems() {
    std::vector<engine::PoolItem> items;
    // The name has to match the registered template, so both come from the same row.
    for (const BurstSpec* spec : kBursts) items.push_back({spec->templateName, spec->templateName, 0});
    return items;
}

void SetUpBurstEffects(ParticleManager& particles) {
    particles.buildEffect = kBuild.templateName;
    particles.repaintingEffect = kRepaint.templateName;
    particles.destroyBuildingTemplateDust = kDust.templateName;
    particles.destroyBuildingTemplateWood = kWood.templateName;
    particles.destroyBuildingTemplateStone = kStone.templateName;
}

}  // namespace content
