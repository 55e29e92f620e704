/*
 * Builds the short-lived effects of the ocean and the flying icons in code and registers a builder
 * for each under a template name. Two kinds of lifetime meet here: lightning and blood carry a
 * timer that destroys them, while the splash, the thunder flash and the icons are listed as pool
 * items. The names tie the parts together, since registration, pool list and particle manager must
 * all use the same ones.
 */
#include "content/world/OceanEffects.hpp"

#include <memory>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/fx/UIFlyingItem.hpp"
#include "game/utils/components/PoolTimeDespawned.hpp"
#include "game/world/effects/ParticleManager.hpp"
#include "game/world/scene/DestroyAfterStart.hpp"
#include "game/world/sky/ThunderFlash.hpp"
#include "game/world/sky/g51_lightning.hpp"

namespace content {
namespace {

constexpr const char* kLightning = "Effects/Lightning";
constexpr const char* kBlood = "Effects/Blood";
constexpr const char* kSplash = "Effects/SplashWater";
constexpr int32_t kBoltPoints = 16;

engine::ParticleSystem& Burst(engine::SceneObject& object, const engine::Color& colour, float size,
                              int32_t count) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main().loop = false;
    system.main().duration = 0.2f;
    system.main().startLifetime = engine::MinMaxCurve(0.4f, 0.8f);
    system.main().startSize = engine::MinMaxCurve(size * 0.5f, size);
    system.main().startColor = engine::MinMaxGradient(colour, colour);
    system.main().maxParticles = count;
    system.emission().rateOverTime = engine::MinMaxCurve(static_cast<float>(count) * 5.0f);
    return system;
}

void BuildLightning(engine::SceneObject& root) {
    auto& bolt = root.AddComponent<g51_lightning>();
    bolt.line = &root.AddComponent<engine::LineRenderer>();
    bolt.line->SetPositionCount(kBoltPoints);
    // The points are relative to the root, so the bolt goes wherever the effect is placed.
    bolt.line->SetUseWorldSpace(false);
    bolt.line->SetStartWidth(0.3f);
    bolt.line->SetEndWidth(0.1f);
    bolt.hsegment = engine::Vector2{2.0f, 5.0f};
    bolt.noizeForce = 1.5f;
    bolt.cloudQuadHeight = 40.0f;
    engine::SceneObject& cloud = engine::SceneObject::Create("CloudQuad", &root.transform());
    bolt.cloudQuad = &Burst(cloud, engine::Color{0.8f, 0.85f, 1.0f, 0.6f}, 8.0f, 10);
    engine::SceneObject& impact = engine::SceneObject::Create("Impact", &root.transform());
    bolt.ImPatParticle = &Burst(impact, engine::Color{1.0f, 1.0f, 0.9f, 1.0f}, 0.4f, 40);
    engine::SceneObject& light = engine::SceneObject::Create("Light", &root.transform());
    light.AddComponent<engine::Light>().SetIntensity(4.0f);
    // Starts dark. The bolt is given the whole object rather than the Light component, so it is
    // the object that has to be switched on.
    light.SetActive(false);
    bolt.light = &light;
    root.AddComponent<DestroyAfterStart>().timeLive = 2.0f;
}

// Two seconds outlast the particles: 0.2 of emission plus a longest life of 0.8 makes 1.0.
void BuildBlood(engine::SceneObject& root) {
    Burst(root, engine::Color{0.55f, 0.02f, 0.02f, 0.9f}, 0.3f, 30);
    root.AddComponent<DestroyAfterStart>().timeLive = 2.0f;
}

// Uses the pool's timer instead of DestroyAfterStart, because this template is a pool item. Its
// 1.5 seconds also leave time for the last particle, gone after about 1.0.
void BuildSplash(engine::SceneObject& root) {
    Burst(root, engine::Color{0.85f, 0.95f, 1.0f, 0.8f}, 0.2f, 40);
    root.AddComponent<PoolTimeDespawned>().LifeSeconds = 1.5f;
}

void BuildThunderFlash(engine::SceneObject& root) {
    auto& flash = root.AddComponent<ThunderFlash>();
    flash.MeshRenderer = &root.AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetShaderName("Unlit/Transparent");
    flash.MeshRenderer->SetSharedMaterial(material);
    flash.curveEffect = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    flash.minTimeAlive = 0.3f;
    flash.maxTimeAlive = 0.9f;
}

// The pearl and shell-pearl discs of the currency sprite sheet.
constexpr const char* kPearlSprite = "Currency[0]";
constexpr const char* kShellPearlSprite = "Currency[2]";

// The Image is assigned before Init receives the sprite name; keep this order, as the sprite is
// meant for that image.
void BuildFlyIcon(engine::SceneObject& root, const char* sprite) {
    engine::ui::RectOf(root).SetSizeDelta(engine::Vector2{48.0f, 48.0f});
    auto& icon = root.AddComponent<Torvane::UI::FX::UIFlyingItem>();
    icon.Image = root.AddComponent<engine::ui::Image>();
    icon.Init(sprite);
}

}  // namespace

void RegisterOceanEffects(engine::App& app) {
    app.templates().Register(kLightning, BuildLightning);
    app.templates().Register(kBlood, BuildBlood);
    app.templates().Register(kSplash, BuildSplash);
    app.templates().Register(kThunderFlashTemplate, BuildThunderFlash);
    app.templates().Register(kFlyIconTemplate,
                             [](engine::SceneObject& root) { BuildFlyIcon(root, kPearlSprite); });
    app.templates().Register(kShellPearlFlyIconTemplate,
                             [](engine::SceneObject& root) { BuildFlyIcon(root, kShellPearlSprite); });
}

// Each row repeats the template name as its first two values. Lightning and blood are left out:
// they destroy themselves after two seconds, which would take instances away from a pool.
std::vector<engine::PoolItem> OceanEffectPoolItems() {
    return {{kSplash, kSplash, 2},
            {kThunderFlashTemplate, kThunderFlashTemplate, 2},
            {kFlyIconTemplate, kFlyIconTemplate, 5},
            {kShellPearlFlyIconTemplate, kShellPearlFlyIconTemplate, 5}};
}

void SetUpOceanEffects(ParticleManager& particles) {
    particles.lightningTemplate = kLightning;
    particles.bloodTemplate = kBlood;
    particles.splashWater = kSplash;
}

}  // namespace content
