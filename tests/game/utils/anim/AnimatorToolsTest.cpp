/*
 * Tests the animator helpers: a text panel of playing states, a copier that binds skinned mesh
 * bones by name, and state behaviours that switch an object on or change its material. The
 * behaviours are called directly with a hand-made state info, so the tests decide when a state is
 * entered and how far it has run. The panel and the delayed activation depend on app frames
 * instead, which the fixture fixes at a quarter of a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/utils/anim/ui_AnimatorStatesInfo.hpp"
#include "game/utils/anim/z_BoneCopyer.hpp"
#include "game/utils/anim/z_StateBehaviours.hpp"
#include "tests/support/TestApp.hpp"

using engine::Animator;
using engine::SceneObject;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class AnimatorToolsTest : public testing_support::AppTest {
protected:
    // With 0.25 s a frame, four steps make exactly one second, a value that binary floats hold
    // without rounding.
    AnimatorToolsTest() { app().SetFrameDeltaTime(0.25f); }

    // Plays "Idle", a looping second of 30 frames a second.
    Animator& MakeAnimator(const std::string& name, bool withController = true) {
        Animator& animator = SceneObject::Create(name).AddComponent<Animator>();
        // Without a controller the animator has no states, which lets a test check that such
        // animators are left out of the panel's counts.
        if (!withController) return animator;
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Body";
        engine::AnimatorControllerLayer layer;
        layer.states.push_back(
            engine::AnimatorState{.name = "Idle",
                                  .clips = {std::make_shared<engine::AnimationClip>(
                                      engine::AnimationClip{"idle", 30.0f, 1.0f, true, {}})}});
        controller->layers.push_back(std::move(layer));
        animator.SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }
    // A reference as the editor makes it: the object's marker gets its id first.
    static z_ObjectOnSceneReference<SceneObject> Refer(SceneObject& object) {
        object.AddComponent<z_ObjectOnSceneReferenceId>().Reset();
        return z_ObjectOnSceneReference<SceneObject>(&object);
    }
    // Turns bones into names so that order can be compared directly; an unbound slot shows as "-"
    // instead of being dereferenced.
    std::vector<std::string> Names(const std::vector<engine::Transform*>& bones) {
        std::vector<std::string> names;
        for (const engine::Transform* bone : bones) names.push_back(bone ? bone->gameObject().name() : "-");
        return names;
    }
};

TEST_F(AnimatorToolsTest, ThePanelCountsPlayingAnimatorsAmongThoseWithAController) {
    Animator& a = MakeAnimator("Shark");
    MakeAnimator("Boar");
    // At zero speed this animator counts towards the total of three but not as active. The statue
    // below has no controller and counts in neither number, hence 2 / 3.
    MakeAnimator("Gull").SetSpeed(0.0f);
    MakeAnimator("Statue", false);
    // Starting at normalized time 1.0 puts the state at the end of its first loop. One frame of
    // 0.25 s brings it to 1.25 s of a one-second clip.
    a.Play("Idle", 0, 1.0f);
    app().Step();

    const std::string text = ui_AnimatorStatesInfo::BuildText();
    EXPECT_THAT(text, StartsWith("Active animators: 2 / 3\n"));
    // Names that are not in the generated table show as their hash.
    const std::string state = std::to_string(a.GetCurrentAnimatorStateInfo(0).shortNameHash);
    // The seconds keep growing past the clip length while the frame wraps: 0.25 s into the loop is
    // 7.5 frames at 30 a second, shown as 8 of 31.
    EXPECT_NE(text.find("Shark." + state + " | 8 / 31 | 1.25 / 1.00 sec\n"), std::string::npos) << text;
}

TEST_F(AnimatorToolsTest, TheBoneCopierBindsByNameOncePerRootAndRefusesAnAbsentOne) {
    SceneObject& body = SceneObject::Create("Body");
    auto& mesh = body.AddComponent<engine::SkinnedMeshRenderer>();
    auto& copier = body.AddComponent<z_BoneCopyer>();
    // The bone order comes from this list. The rig's children are created in another order, so a
    // copy in hierarchy order would fail the check.
    copier.boneNames = {"Hips", "Hidden", "Head"};
    SceneObject& rig = SceneObject::Create("Rig");
    SceneObject::Create("Head", &rig.transform());
    // An inactive child is not bound. Its slot stays as null instead of being removed, so Head
    // keeps index 2 and the bone indices still match the list.
    SceneObject::Create("Hidden", &rig.transform()).SetActive(false);
    SceneObject::Create("Hips", &rig.transform());

    copier.CopyBonesOrderFrom(&rig.transform());
    EXPECT_THAT(Names(mesh.bones()), ElementsAre("Hips", "-", "Head"));
    EXPECT_EQ(mesh.rootBone(), &rig.transform());

    // Emptying the bones makes a second binding visible: if the copier did not remember its
    // current root, the list would be filled again.
    mesh.SetBones({});
    copier.CopyBonesOrderFrom(&rig.transform());
    EXPECT_TRUE(mesh.bones().empty()) << "the same root is not bound again";

    // A null root is refused with an error in the log, and the remembered root stays as it was.
    copier.CopyBonesOrderFrom(nullptr);
    EXPECT_TRUE(log().Contains("newRoot задан не верно!", engine::LogLevel::Error));
    EXPECT_EQ(copier.currentRoot.get(), &rig.transform());
}

TEST_F(AnimatorToolsTest, SetActiveActsOnTheFirstEntryOrAfterItsDelayOnEveryEntry) {
    Animator& animator = MakeAnimator("Door");
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.SetActive(false);
    z_SetActiveBehaviour once;
    once.entity = Refer(lamp);
    const engine::AnimatorStateInfo state;
    once.OnStateEnter(animator, state, 0);
    EXPECT_TRUE(lamp.activeSelf());
    // The lamp is switched off by hand so that a second activation would show.
    lamp.SetActive(false);
    once.OnStateEnter(animator, state, 0);
    EXPECT_FALSE(lamp.activeSelf()) << "one time only";

    z_SetActiveBehaviour every;
    every.entity = once.entity;
    every.oneTime = false;
    every.delay = 2.0f;
    // Two rounds show that with oneTime off each entry starts its own delay, not just the first.
    for (int entry = 0; entry < 2; ++entry) {
        lamp.SetActive(false);
        every.OnStateEnter(animator, state, 0);
        // Four frames are 1 s, short of the 2 s delay; the next four reach it.
        app().Step(4);
        EXPECT_FALSE(lamp.activeSelf()) << entry;
        app().Step(4);
        EXPECT_TRUE(lamp.activeSelf()) << entry;
    }
}

TEST_F(AnimatorToolsTest, ChangeMaterialActsOncePerVisitAfterItsTime) {
    Animator& animator = MakeAnimator("Torch");
    SceneObject& flame = SceneObject::Create("Flame");
    auto& renderer = flame.AddComponent<engine::MeshRenderer>();
    z_ChangeMaterialBehaviour change;
    change.entity = Refer(flame);
    change.material = std::make_shared<engine::Material>("Standard", "Ember");
    engine::AnimatorStateInfo state;
    // With a length of 1 s, normalized time equals seconds, so 0.1 below means 0.1 s into the
    // state.
    state.length = 1.0f;

    change.OnStateEnter(animator, state, 0);
    change.OnStateUpdate(animator, state, 0);
    EXPECT_EQ(renderer.sharedMaterial(), nullptr) << "no time has passed";
    state.normalizedTime = 0.1f;
    change.OnStateUpdate(animator, state, 0);
    EXPECT_EQ(renderer.sharedMaterial(), change.material);

    // Clearing the material shows whether another update in the same visit would apply it again.
    renderer.SetSharedMaterial(nullptr);
    change.OnStateUpdate(animator, state, 0);
    EXPECT_EQ(renderer.sharedMaterial(), nullptr) << "once per visit";
    // Entering again re-arms the change. The normalized time is still 0.1, so the very next update
    // applies the material.
    change.OnStateEnter(animator, state, 0);
    change.OnStateUpdate(animator, state, 0);
    EXPECT_EQ(renderer.sharedMaterial(), change.material);
}

}  // namespace
