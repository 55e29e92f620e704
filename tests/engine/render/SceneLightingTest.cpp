/*
 * Checks the settings and effects that shape a scene's light: render and quality settings held per
 * app, reflection probes with their three ways of refreshing, and an ambient occlusion effect that
 * asks its camera for extra textures. Probes count their renders, and a test asks whether a given
 * render number is finished to learn how often one has run. The helper sets a probe up on an
 * inactive object, as waking is itself a moment when a probe may render.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/render/AmbientOcclusionEffect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/ReflectionProbe.hpp"
#include "engine/render/RenderSettings.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::ReflectionProbe;
using engine::ReflectionProbeMode;
using engine::ReflectionProbeRefreshMode;
using engine::RenderSettings;

class SceneLightingTest : public testing_support::AppTest {
protected:
    ReflectionProbe& MakeProbe(ReflectionProbeRefreshMode refresh) {
        engine::SceneObject& object = engine::SceneObject::Create("probe");
        // The object stays inactive while the probe is configured. Otherwise the probe would wake
        // on being added, before its mode, refresh mode and background were set.
        object.SetActive(false);
        auto& probe = object.AddComponent<ReflectionProbe>();
        probe.SetMode(ReflectionProbeMode::Realtime);
        probe.SetRefreshMode(refresh);
        probe.SetBackgroundColor(engine::color::blue);
        object.SetActive(true);
        return probe;
    }
};

TEST_F(SceneLightingTest, SettingsBelongToTheirApp) {
    engine::Light& sun = engine::SceneObject::Create("sun").AddComponent<engine::Light>();
    RenderSettings::current().fog = true;
    RenderSettings::current().sun = &sun;
    engine::QualitySettings::current().lodBias = 0.5f;

    testing_support::TempFolder otherFolder;
    engine::App other(testing_support::TestAppOptions(otherFolder.path()));
    // A new app becomes current with default settings, untouched by the values set above for the
    // first one.
    EXPECT_FALSE(RenderSettings::current().fog);
    EXPECT_FALSE(RenderSettings::current().sun);
    EXPECT_EQ(engine::QualitySettings::current().lodBias, 1.0f);
    app().MakeCurrent();
    EXPECT_EQ(RenderSettings::current().sun.get(), &sun);
    engine::DestroyImmediate(sun.gameObject());
    // The setting notices that its light was destroyed and reads as empty, so it does not keep a
    // dangling pointer.
    EXPECT_FALSE(RenderSettings::current().sun);
}

TEST_F(SceneLightingTest, ScriptedProbeRendersOnlyWhenAsked) {
    ReflectionProbe& probe = MakeProbe(ReflectionProbeRefreshMode::ViaScripting);
    // Frames alone must not make this probe render, so it has no texture yet.
    app().Step(2);
    EXPECT_EQ(probe.texture(), nullptr);
    const int32_t id = probe.RenderProbe();
    EXPECT_TRUE(probe.IsFinishedRendering(id));
    // The id stands for one render, and a later one has not been asked for.
    EXPECT_FALSE(probe.IsFinishedRendering(id + 1));
    ASSERT_NE(probe.texture(), nullptr);
    EXPECT_EQ(probe.texture()->width(), probe.resolution());
    // Nothing stands in the scene, so the probe sees its own blue background.
    EXPECT_EQ(probe.texture()->GetPixel32(3, 3), engine::ToColor32(engine::color::blue));

    RenderSettings::current().customReflection = probe.texture();
    RenderSettings::current().defaultReflectionMode = engine::DefaultReflectionMode::Custom;
    EXPECT_EQ(RenderSettings::current().customReflection, probe.texture());
}

TEST_F(SceneLightingTest, RealtimeProbesRenderOnAwakeOnceOrEveryFrame) {
    ReflectionProbe& onAwake = MakeProbe(ReflectionProbeRefreshMode::OnAwake);
    // The probe rendered while the helper activated its object, before any frame was stepped.
    ASSERT_NE(onAwake.texture(), nullptr);
    ReflectionProbe& everyFrame = MakeProbe(ReflectionProbeRefreshMode::EveryFrame);
    app().Step(3);
    // Renders are numbered from 1. After three frames the first is done and no second has
    // happened.
    EXPECT_TRUE(onAwake.IsFinishedRendering(1));
    EXPECT_FALSE(onAwake.IsFinishedRendering(2));
    // Switching the object off and on again must not count as waking a second time.
    onAwake.gameObject().SetActive(false);
    onAwake.gameObject().SetActive(true);
    EXPECT_FALSE(onAwake.IsFinishedRendering(2));
    EXPECT_TRUE(everyFrame.IsFinishedRendering(3));
}

TEST_F(SceneLightingTest, AmbientOcclusionAsksItsCameraForDepthNormals) {
    engine::SceneObject& object = engine::SceneObject::Create("camera");
    auto& camera = object.AddComponent<engine::Camera>();
    // The camera's own request is set first, so the test can tell it apart from what the effect
    // adds and later withdraws.
    camera.SetDepthTextureMode(engine::DepthTextureMode::Depth);
    auto& effect = object.AddComponent<engine::AmbientOcclusionEffect>();
    EXPECT_EQ(camera.depthTextureMode(),
              engine::DepthTextureMode::Depth | engine::DepthTextureMode::DepthNormals);
    effect.SetRenderingEnabled(false);
    // Removing the effect's request must leave the camera's own request for depth in place.
    EXPECT_EQ(camera.depthTextureMode(), engine::DepthTextureMode::Depth);
    // Rendering is turned back on first so that disabling the component has a request to withdraw.
    effect.SetRenderingEnabled(true);
    effect.SetEnabled(false);
    EXPECT_EQ(camera.depthTextureMode(), engine::DepthTextureMode::Depth);
}

}  // namespace
