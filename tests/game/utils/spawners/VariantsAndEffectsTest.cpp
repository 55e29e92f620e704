/*
 * Tests random materials, delayed effects, timed destruction, the frame rate setting and a state
 * behaviour that draws a random animator parameter. Owners are prepared while inactive and then
 * activated, which is the moment the components begin their work. Delays are checked a frame
 * before and a frame after they run out, with frames of 0.1 s, so no assertion sits exactly on the
 * limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/utils/spawners/z_EventComponents.hpp"
#include "game/utils/spawners/z_RandomFloatParam.hpp"
#include "game/utils/spawners/z_Spawners.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::SceneObject;

class VariantsAndEffectsTest : public testing_support::AppTest {
protected:
    VariantsAndEffectsTest() { app().SetFrameDeltaTime(0.1f); }
};

TEST_F(VariantsAndEffectsTest, OneMaterialGoesToEveryActiveRendererAndTheListIsKept) {
    SceneObject& boat = SceneObject::Create("Boat");
    boat.SetActive(false);
    auto& hull = boat.AddComponent<engine::MeshRenderer>();
    SceneObject& sail = SceneObject::Create("Sail", &boat.transform());
    auto& sailRenderer = sail.AddComponent<engine::MeshRenderer>();
    SceneObject& flag = SceneObject::Create("Flag", &boat.transform());
    auto& flagRenderer = flag.AddComponent<engine::MeshRenderer>();
    // Switched off by itself, not just through its parent, so it remains inactive when the boat is
    // activated and its renderer is passed over.
    flag.SetActive(false);
    auto& random = boat.AddComponent<z_RandomMaterial>();
    // With a single entry the random choice is certain, and the test can compare against index 0.
    random.materials = {std::make_shared<engine::Material>("Standard", "Tar")};
    boat.SetActive(true);
    EXPECT_EQ(hull.sharedMaterial(), random.materials[0]);
    EXPECT_EQ(sailRenderer.sharedMaterial(), random.materials[0]);
    EXPECT_NE(flagRenderer.sharedMaterial(), random.materials[0]);
    // The hull and the sail; the component keeps the list it collected, without the flag.
    EXPECT_EQ(random.targets.size(), 2u);

    // An empty list has no valid index, so the draw throws. RandomMaterial is called directly
    // here, which lets the exception reach the test.
    random.materials.clear();
    EXPECT_THROW(random.RandomMaterial(), std::out_of_range);
}

TEST_F(VariantsAndEffectsTest, AnEffectShowsAfterItsDelayAndHidesOnDisable) {
    SceneObject& effect = SceneObject::Create("Splash");
    auto& system = effect.AddComponent<engine::ParticleSystem>();
    // Stopped first, so that isPlaying further down cannot be left over from the creation of the
    // system.
    system.Stop();
    effect.SetActive(false);
    SceneObject& owner = SceneObject::Create("Owner");
    owner.SetActive(false);
    auto& show = owner.AddComponent<z_ShowVfxWithDelay>();
    show.vfx = &system;
    // Two frames give 0.2 s and the effect is still hidden; four give 0.4 s and it is shown.
    show.delay = 0.3f;
    owner.SetActive(true);
    app().Step(2);
    EXPECT_FALSE(effect.activeSelf());
    app().Step(2);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_TRUE(system.isPlaying());
    // Hiding needs no frame: the effect is inactive as soon as the owner is.
    owner.SetActive(false);
    EXPECT_FALSE(effect.activeSelf());
}

TEST_F(VariantsAndEffectsTest, TimedDestructionAndTheFrameRateSetting) {
    SceneObject& shell = SceneObject::Create("Shell");
    shell.SetActive(false);
    // The timeout is set before activation. At 0.4 s the shell still exists, at 0.6 s it is gone.
    shell.AddComponent<z_DestroyAfterTimeout>().timeout = 0.5f;
    // The Ref turns false once the object is destroyed; the plain reference must not be used after
    // that.
    const engine::Ref<SceneObject> shellRef = &shell;
    shell.SetActive(true);
    app().Step(4);
    EXPECT_TRUE(shellRef);
    app().Step(2);
    EXPECT_FALSE(shellRef);

    SceneObject& limiter = SceneObject::Create("Limiter");
    limiter.SetActive(false);
    limiter.AddComponent<z_LimitFpsForEditorAndWindows>().fps = 30;
    limiter.SetActive(true);
    EXPECT_EQ(app().application().targetFrameRate, 30);
}

TEST_F(VariantsAndEffectsTest, EnteringTheStateDrawsTheParameterWithinItsRange) {
    auto& animator = SceneObject::Create("Fish").AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // The name has to be the same string as the behaviour's paramName, since the two are linked by
    // nothing else here.
    controller->parameters.push_back(engine::FloatParameter("Wiggle"));
    engine::AnimatorControllerLayer layer;
    engine::AnimatorState swim{.name = "Swim",
                               .clips = {std::make_shared<engine::AnimationClip>(
                                   engine::AnimationClip{"swim", 30.0f, 1.0f, true, {}})}};
    // The state stores a factory rather than a finished behaviour, so a call to it yields a
    // separate object with its own range.
    swim.behaviours.push_back([] {
        auto param = std::make_unique<z_RandomFloatParam>();
        param->paramName = "Wiggle";
        param->min = 2.0f;
        param->max = 3.0f;
        // Called last, when the name and the range are already set.
        param->OnParamChanged();
        return param;
    });
    // Assembled from the inside out with moves: state into layer, layer into controller,
    // controller into animator. The local objects must not be relied on after they are moved.
    layer.states.push_back(std::move(swim));
    controller->layers.push_back(std::move(layer));
    animator.SetRuntimeAnimatorController(std::move(controller));
    // The value is drawn on entering the state, so the animator needs frames to get there before
    // it is read.
    app().Step(2);
    const float wiggle = animator.GetFloat("Wiggle");
    EXPECT_GE(wiggle, 2.0f);
    EXPECT_LE(wiggle, 3.0f);
}

}  // namespace
