#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "game/utils/components/z_ObjectOnSceneReferenceId.hpp"
#include "game/utils/lighting/z_LightSettings.hpp"
#include "game/utils/lighting/z_RenderSettings.hpp"
#include "game/utils/lighting/z_SceneLightingSettings.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class LightingSettingsTest : public testing_support::AppTest {
protected:
    // A light on an object whose marker the editor gave an id.
    static engine::Light& MarkedLight(const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.AddComponent<z_ObjectOnSceneReferenceId>().Reset();
        return object.AddComponent<engine::Light>();
    }

    // A scene look that differs from every default of the engine and of the assets.
    engine::Light& DressScene() {
        engine::RenderSettings& scene = engine::RenderSettings::current();
        scene.fog = true;
        scene.fogColor = {0.1f, 0.2f, 0.3f, 1.0f};
        scene.fogMode = engine::FogMode::Exponential;
        scene.fogStartDistance = 4.0f;
        scene.fogEndDistance = 90.0f;
        scene.ambientMode = engine::AmbientMode::Trilight;
        scene.ambientLight = {0.4f, 0.4f, 0.5f, 1.0f};
        scene.ambientIntensity = 0.7f;
        scene.ambientSkyColor = {0.6f, 0.7f, 0.8f, 1.0f};
        scene.ambientEquatorColor = {0.3f, 0.3f, 0.3f, 1.0f};
        scene.ambientGroundColor = {0.2f, 0.1f, 0.0f, 1.0f};
        scene.subtractiveShadowColor = {0.5f, 0.5f, 0.6f, 1.0f};
        scene.skybox = std::make_shared<engine::Material>("Skybox/Procedural", "Sky");
        scene.skybox->SetFloat(z_RenderSettings::kExposure, 1.3f);
        scene.skybox->SetFloat(z_RenderSettings::kRotation, 45.0f);
        engine::Light& sun = MarkedLight("Sun");
        sun.SetType(engine::LightType::Directional);
        scene.sun = &sun;
        return sun;
    }
};

TEST_F(LightingSettingsTest, ReadThenApplyLeavesTheSceneAsItWas) {
    engine::Light& sun = DressScene();
    engine::RenderSettings& scene = engine::RenderSettings::current();
    const std::shared_ptr<engine::Material> sky = scene.skybox;
    z_RenderSettings settings;
    settings.Read();
    EXPECT_FLOAT_EQ(settings.skyboxExposure, 1.3f);
    EXPECT_FLOAT_EQ(settings.skyboxRotation, 45.0f);

    scene.sun = {};
    settings.Apply();
    EXPECT_TRUE(scene.fog);
    EXPECT_EQ(scene.fogColor, engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(scene.fogMode, engine::FogMode::Exponential);
    EXPECT_FLOAT_EQ(scene.fogStartDistance, 4.0f);
    EXPECT_FLOAT_EQ(scene.fogEndDistance, 90.0f);
    EXPECT_EQ(scene.ambientMode, engine::AmbientMode::Trilight);
    EXPECT_EQ(scene.ambientLight, engine::Color(0.4f, 0.4f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(scene.ambientIntensity, 0.7f);
    EXPECT_EQ(scene.ambientSkyColor, engine::Color(0.6f, 0.7f, 0.8f, 1.0f));
    EXPECT_EQ(scene.ambientEquatorColor, engine::Color(0.3f, 0.3f, 0.3f, 1.0f));
    EXPECT_EQ(scene.ambientGroundColor, engine::Color(0.2f, 0.1f, 0.0f, 1.0f));
    EXPECT_EQ(scene.subtractiveShadowColor, engine::Color(0.5f, 0.5f, 0.6f, 1.0f));
    EXPECT_EQ(scene.skybox, sky);
    EXPECT_FLOAT_EQ(sky->GetFloat(z_RenderSettings::kExposure), 1.3f);
    EXPECT_EQ(scene.sun.get(), &sun);
}

TEST_F(LightingSettingsTest, ApplyWritesExposureAndRotationIntoTheSharedMaterial) {
    DressScene();
    z_RenderSettings settings;
    settings.skybox = std::make_shared<engine::Material>("Skybox/Procedural", "Other sky");
    settings.skyboxExposure = 2.0f;
    settings.skyboxRotation = 10.0f;
    settings.Apply();
    EXPECT_FLOAT_EQ(settings.skybox->GetFloat(z_RenderSettings::kExposure), 2.0f);
    EXPECT_FLOAT_EQ(settings.skybox->GetFloat(z_RenderSettings::kRotation), 10.0f);
    EXPECT_EQ(engine::RenderSettings::current().sun.get(), nullptr);
}

TEST_F(LightingSettingsTest, WithoutASkyboxNothingIsReadOrApplied) {
    engine::RenderSettings& scene = engine::RenderSettings::current();
    scene.fogEndDistance = 55.0f;
    z_RenderSettings settings;
    EXPECT_THROW(settings.Read(), std::logic_error);
    EXPECT_FLOAT_EQ(settings.fogEndDistance, 300.0f);
    EXPECT_THROW(settings.Apply(), std::logic_error);
    EXPECT_FLOAT_EQ(scene.fogEndDistance, 55.0f);
}

TEST_F(LightingSettingsTest, NewLightSettingsMakeAPlainWhiteSpotLight) {
    auto& light = engine::SceneObject::Create("Lamp").AddComponent<engine::Light>();
    light.SetType(engine::LightType::Point);
    light.SetIntensity(3.0f);
    light.SetRange(2.0f);
    light.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    light.SetShadows(engine::LightShadows::Soft);
    z_LightSettings().WriteTo(light);
    EXPECT_EQ(light.type(), engine::LightType::Spot);
    EXPECT_FLOAT_EQ(light.intensity(), 1.0f);
    EXPECT_FLOAT_EQ(light.range(), 10.0f);
    EXPECT_EQ(light.color(), engine::color::white);
    EXPECT_EQ(light.shadows(), engine::LightShadows::None);
    EXPECT_EQ(light.cullingMask(), 0);

    z_LightSettings copy;
    light.SetInnerSpotAngle(12.0f);
    copy.ReadFrom(light);
    EXPECT_FLOAT_EQ(copy.innerSpotAngle, 12.0f);
}

TEST_F(LightingSettingsTest, TheSunServesOnlyWithoutADirectionalLightReference) {
    engine::Light& sun = DressScene();
    engine::Light& lamp = MarkedLight("Lamp");
    z_SceneLightingSettings lighting;
    lighting.renderSettings = std::make_shared<z_RenderSettings>();
    lighting.lightSettings = std::make_shared<z_LightSettings>();
    lighting.renderSettings->Read();
    EXPECT_EQ(lighting.light(), &sun);

    lighting.directionalLight.emplace();
    EXPECT_EQ(lighting.light(), nullptr);
    EXPECT_THROW(lighting.Apply(), std::logic_error);

    lighting.directionalLight.emplace(&lamp);
    EXPECT_EQ(lighting.light(), &lamp);
}

TEST_F(LightingSettingsTest, TheMainLightAndCameraAreCapturedAndRestored) {
    engine::Light& sun = DressScene();
    sun.SetIntensity(0.8f);
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.0f, 0.5f, 0.0f, 1.0f});

    z_SceneLightingSettings lighting;
    lighting.renderSettings = std::make_shared<z_RenderSettings>();
    lighting.lightSettings = std::make_shared<z_LightSettings>();
    lighting.Read();
    EXPECT_EQ(lighting.cameraClearFlags, engine::CameraClearFlags::SolidColor);

    sun.SetIntensity(0.1f);
    camera.SetClearFlags(engine::CameraClearFlags::Skybox);
    camera.SetBackgroundColor(engine::color::white);
    lighting.Apply();
    EXPECT_FLOAT_EQ(sun.intensity(), 0.8f);
    EXPECT_EQ(camera.clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera.backgroundColor(), engine::Color(0.0f, 0.5f, 0.0f, 1.0f));
}

}  // namespace
