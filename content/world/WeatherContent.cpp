/*
 * Builds the sky, sea and ambience of a world as children of the weather manager's object and
 * hands the manager the pointers and presets it works with. AddOceanWorld fills the manager's own
 * fields first, then lets the Add helpers create the objects, each of which wires its part. Two
 * pieces of state reach beyond that object: the sun in the current render settings, which is
 * reused or set, and the physics layer rules for the water layer. AddPlayerPrecipitation stands
 * apart and touches only the player's objects, not the manager.
 */
#include "content/world/WeatherContent.hpp"

#include <cstdint>
#include <memory>

#include "content/world/OceanEffects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/world/RainSplashView.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/ambience/PlayMainAmbient.hpp"
#include "game/world/ambience/PlayWaterAmbient.hpp"
#include "game/world/sky/FogSettingsListener.hpp"
#include "game/world/sky/PlayerPrecipitation.hpp"
#include "game/world/sky/RainSplashPositioner.hpp"
#include "game/world/sky/SUNReflection.hpp"
#include "game/world/sky/SkyDome.hpp"
#include "game/world/sky/Sun.hpp"
#include "game/world/water/WaterMover.hpp"

namespace content {
namespace {

using engine::Color;

// The surface's layer, its collision rules and the ambience's water mask all use this number, so
// they change together.
constexpr int32_t kWaterLayer = 4;
constexpr int kWaterEmitters = 4;
// The sea a player swims in, around the raft: its top lies between a swimmer and a deck's feet.
constexpr float kSeaExtent = 4000.0f;
// The zone's centre is derived from its top and depth, so changing the depth moves only the
// bottom.
constexpr float kSeaDepth = 100.0f;
constexpr float kSeaZoneTop = 0.5f;
// The top of the solid surface: a hook resting on it lies at the height debris floats at.
constexpr float kSurfaceTop = 0.85f;
// The box hangs below its top, so a thicker one grows downwards and the landing height stays the
// same.
constexpr float kSurfaceThickness = 1.0f;
constexpr int kSunFlares = 3;

// Night, dawn, early morning, day, late afternoon and dusk of an ordinary sky.
WeatherPreset DayAndNight() {
    // The rows are filled by position and AllDay picks one by index, so their order has to agree
    // with WeatherPreset's entry constants.
    WeatherPreset preset;
    // AllDay and Storm start from a copy of this preset and so carry the same two storm factors.
    preset.highStormFactor = Color{0.85f, 0.85f, 0.9f, 1.0f};
    preset.lowStormFactor = Color{0.8f, 0.82f, 0.85f, 1.0f};
    preset.colors = {{
        {"Night",
         {0.02f, 0.04f, 0.1f, 1},
         {0.05f, 0.08f, 0.16f, 1},
         {0.2f, 0.2f, 0.3f, 1},
         {0.35f, 0.4f, 0.6f, 0.25f},
         {0.1f, 0.12f, 0.2f, 1},
         0.3f,
         {0.02f, 0.05f, 0.1f, 1}},
        {"Dawn",
         {0.2f, 0.25f, 0.45f, 1},
         {0.85f, 0.5f, 0.35f, 1},
         {1.0f, 0.6f, 0.4f, 1},
         {1.0f, 0.6f, 0.4f, 0.6f},
         {0.35f, 0.3f, 0.35f, 1},
         0.5f,
         {0.1f, 0.2f, 0.3f, 1}},
        {"EarlyMorning",
         {0.35f, 0.55f, 0.85f, 1},
         {0.9f, 0.8f, 0.65f, 1},
         {1.0f, 0.85f, 0.6f, 1},
         {1.0f, 0.85f, 0.65f, 0.9f},
         {0.45f, 0.45f, 0.5f, 1},
         0.7f,
         {0.1f, 0.3f, 0.45f, 1}},
        {"Day",
         {0.25f, 0.5f, 0.9f, 1},
         {0.7f, 0.85f, 1.0f, 1},
         {1.0f, 1.0f, 0.9f, 1},
         {1.0f, 0.97f, 0.9f, 1.1f},
         {0.55f, 0.6f, 0.65f, 1},
         0.9f,
         {0.05f, 0.35f, 0.5f, 1}},
        {"LateAfternoon",
         {0.3f, 0.45f, 0.8f, 1},
         {0.95f, 0.8f, 0.6f, 1},
         {1.0f, 0.8f, 0.5f, 1},
         {1.0f, 0.8f, 0.55f, 0.9f},
         {0.5f, 0.45f, 0.45f, 1},
         0.7f,
         {0.1f, 0.3f, 0.4f, 1}},
        {"Dusk",
         {0.15f, 0.15f, 0.35f, 1},
         {0.9f, 0.4f, 0.3f, 1},
         {1.0f, 0.5f, 0.3f, 1},
         {1.0f, 0.45f, 0.3f, 0.5f},
         {0.3f, 0.25f, 0.3f, 1},
         0.4f,
         {0.08f, 0.12f, 0.2f, 1}},
    }};
    return preset;
}

// Every entry is the given entry of the ordinary sky.
WeatherPreset AllDay(size_t entry) {
    // Copying the whole preset keeps the fields outside the colour table. The entry is used as an
    // index without a check, so it has to be one of the table's rows. Each row, its name included,
    // becomes the chosen one.
    const WeatherPreset ordinary = DayAndNight();
    WeatherPreset preset = ordinary;
    for (auto& pack : preset.colors) pack = ordinary.colors[entry];
    return preset;
}

// The ordinary sky darkened towards storm grey.
WeatherPreset Storm() {
    WeatherPreset preset = DayAndNight();
    // Blue is dimmed least and red most, which shifts the result towards a cold grey: (0.4, 0.5,
    // 0.8) becomes (0.2, 0.26, 0.44). Alpha and the colours not listed here stay as they were.
    for (auto& pack : preset.colors) {
        for (Color* colour :
             {&pack.highGradientColor, &pack.lowGradientColor, &pack.sunColor, &pack.ambientColor})
            *colour = Color{colour->r * 0.5f, colour->g * 0.52f, colour->b * 0.55f, colour->a};
        pack.shadowStrength *= 0.5f;
    }
    return preset;
}

// Each call makes a new material, so rain and snow can be changed independently. The size starts
// at 0 and the speed points straight down.
std::shared_ptr<engine::Material> Precipitation(const char* shader) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetShaderName(shader);
    material->SetFloat("_Size", 0.0f);
    material->SetVector("_Speed", engine::Vector4{0.0f, -1.0f, 0.0f, 0.0f});
    return material;
}

engine::SceneObject& Child(const char* name, engine::SceneObject& parent) {
    return engine::SceneObject::Create(name, &parent.transform());
}

// The sun's sprite with its flares, hidden behind the raft and the islands.
void AddSunSprite(engine::Light& light, engine::SceneObject& root) {
    // The sprite reads its direction from the light it is given, so the light has to exist before
    // this runs.
    engine::SceneObject& sprite = Child("SunSprite", root);
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetShaderName("Weather/SunSprite");
    sprite.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    Sun& sun = sprite.AddComponent<Sun>();
    sun.directionalLight = light;
    // These are layer masks, already shifted into bits, so they are joined with a bitwise or.
    sun.obstacleMask = z_Layers::lmDefault | z_Layers::lmDovo;
    for (int i = 0; i < kSunFlares; ++i) sun.flares.emplace_back(&Child("Flare", sprite));
}

// The scene's sun when it has one, else a new one.
void AddSun(WeatherManager& weather, engine::SceneObject& root) {
    // Reusing the scene's light avoids a second directional light shining beside it.
    engine::Light* light = engine::RenderSettings::current().sun.get();
    if (!light) {
        light = &Child("Sun", root).AddComponent<engine::Light>();
        light->SetType(engine::LightType::Directional);
        // Storing the new light here means that a later lookup finds it instead of building
        // another.
        engine::RenderSettings::current().sun = light;
    }
    weather.sun = light;
    // The manager, the reflection and the sprite all follow this one light, so they cannot
    // disagree about where the sun stands.
    weather.sunTransform = &light->transform();
    engine::SceneObject& reflection = Child("SunReflection", root);
    reflection.AddComponent<SUNReflection>().sunTransform = &light->transform();
    weather.sunReflections = &reflection;
    AddSunSprite(*light, root);
}

// The view and its two particle systems are wired before the object is switched off. The manager
// keeps a pointer to the view, through which it can reach the hidden object.
void AddSplash(WeatherManager& weather, engine::SceneObject& root) {
    engine::SceneObject& splash = Child("RainSplash", root);
    splash.AddComponent<RainSplashPositioner>();
    auto& view = splash.AddComponent<RainSplashView>();
    view.splashParticles = &Child("Drops", splash).AddComponent<engine::ParticleSystem>();
    view.waveParticles = &Child("Rings", splash).AddComponent<engine::ParticleSystem>();
    splash.SetActive(false);
    weather._rainSplashView = &view;
}

void AddOcean(engine::SceneObject& root) {
    engine::SceneObject& ocean = Child("OceanSurface", root);
    ocean.AddComponent<WaterMover>();
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetShaderName("Water/Transparent");
    ocean.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);

    // Entering it starts swimming, leaving it ends it; buckets draw from it.
    engine::SceneObject& sea = Child("SwimmingZone", root);
    sea.SetTag("Water/SwminingZone");
    // A box is placed by its centre: 0.5 - 50 gives -49.5, so the zone reaches from -99.5 up to
    // 0.5.
    sea.transform().SetPosition({0.0f, kSeaZoneTop - kSeaDepth * 0.5f, 0.0f});
    auto& zone = sea.AddComponent<engine::BoxCollider>();
    zone.SetSize({kSeaExtent, kSeaDepth, kSeaExtent});
    // As a trigger it reports overlaps without holding anything up.
    zone.SetIsTrigger(true);

    // The surface a thrown hook or cork lands on: only the layers they fly on (their own, the
    // first-person and the default one) meet it, so swimmers, sharks and dropped items pass
    // through.
    engine::SceneObject& surface = Child("WaterSurface", root);
    surface.SetTag("Water");
    surface.SetLayer(kWaterLayer);
    // The centre lies at 0.85 - 0.5 = 0.35, so the box spans -0.15 to 0.85.
    surface.transform().SetPosition({0.0f, kSurfaceTop - kSurfaceThickness * 0.5f, 0.0f});
    surface.AddComponent<engine::BoxCollider>().SetSize({kSeaExtent, kSurfaceThickness, kSeaExtent});
    constexpr int32_t kMeetsSurface = z_Layers::lmDefault | z_Layers::lmHook | z_Layers::lmHandWeapon;
    // All 32 layers are set, both the ignored and the allowed ones, so the outcome doesn't depend
    // on earlier rules. The shift binds tighter than the &, so a layer whose bit is 0 passes true
    // and is ignored. The rule holds for whatever else is put on the water layer too.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(kWaterLayer, layer, (kMeetsSurface >> layer & 1) == 0);

    engine::SceneObject& ambience = Child("Ambience", root);
    ambience.AddComponent<Torvane::SFX::PlayMainAmbient>();
    auto& water = ambience.AddComponent<Torvane::SFX::PlayWaterAmbient>();
    // The mask wants a bit, not the layer number: layer 4 becomes 16.
    water.checkWaterMask = engine::LayerMask(1 << kWaterLayer);
    // The points are created at their default place under the ambience object; only their
    // transforms are handed over.
    for (int i = 0; i < kWaterEmitters; ++i)
        water.waterEmbPoints.emplace_back(&Child("WaterEmb", ambience).transform());
}

}  // namespace

// Meant to run once per manager, since each call adds another full set of child objects. The
// presets are shared as const, so no holder can alter them through these pointers.
void AddOceanWorld(WeatherManager& weather) {
    engine::SceneObject& root = weather.gameObject();
    weather.dayNightCycle = std::make_shared<const WeatherPreset>(DayAndNight());
    weather.onlyDayCycle = std::make_shared<const WeatherPreset>(AllDay(WeatherPreset::kDay));
    weather.onlyNightCycle = std::make_shared<const WeatherPreset>(AllDay(WeatherPreset::kNight));
    weather.thunderCycle = std::make_shared<const WeatherPreset>(Storm());
    weather.rainMaterial = Precipitation("Weather/Rain/Transparent");
    weather.snowMaterial = Precipitation("Weather/Snow/Transparent");
    weather.waterMaterial = std::make_shared<engine::Material>("Standard");
    weather.thunderFlash = kThunderFlashTemplate;
    // Gives the flashes a parent of their own, apart from the fixed sky objects.
    weather.thunderFlashSpawnContainer = &Child("ThunderFlashes", root).transform();
    // The lower and upper bound of the thunder spawn time; keep the minimum below the maximum.
    weather.timeSpawnThunderMin = 4.0f;
    weather.timeSpawnThunderMax = 12.0f;
    AddSun(weather, root);
    AddSplash(weather, root);
    AddOcean(root);
    Child("SkyDome", root).AddComponent<SkyDome>();
    Child("Fog", root).AddComponent<FogSettingsListener>();
}

// The component sits on the root while the mesh hangs under the body, so the two are linked by
// pointers here.
void AddPlayerPrecipitation(engine::SceneObject& root, engine::Transform& body) {
    auto& precipitation = root.AddComponent<PlayerPrecipitation>();
    engine::SceneObject& mesh = engine::SceneObject::Create("RainChar", &body);
    precipitation.rainChar_1 = &mesh;
    precipitation.rainChar_1MeshRenderer = &mesh.AddComponent<engine::MeshRenderer>();
    mesh.SetActive(false);
}

}  // namespace content
