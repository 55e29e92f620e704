/*
 * Runs animator state behaviours in a small controller and checks what they do to the player, the
 * bucket and the sound system. AddAnimator builds an animated object with a bucket of its own, and
 * where it hangs decides which player, if any, the behaviours act for. Play enters a state at
 * once, and each app step then moves it by a tenth of a second, so ten steps make one loop.
 * Results are read from the arms' flags, the tools, the water and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/anim/CustomStateBehavior.hpp"
#include "game/player/anim/HideItemStateBehavior.hpp"
#include "game/player/anim/PlaySoundStateBehavior.hpp"
#include "game/player/anim/ShowItemStateBehavior.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;
using namespace Torvane::Animations;
using Action = ActionAnimationType;

// The path that swing_light must resolve to; SwingSounds compares recorded voices with it.
constexpr const char* kSwingLight = "event:/PVP/Weapons/Common/wp_swing_light";

template <class Behaviour, class... Args>
engine::StateBehaviourFactory Make(Args... args) {
    // The arguments are copied into the factory and every call builds a new behaviour, so
    // animators that share this controller do not share fired events or played flags.
    return [=] { return std::make_unique<Behaviour>(args...); };
}

// One-second states, each carrying the behaviour under test; states are entered with Play.
std::shared_ptr<const engine::AnimatorController> TestController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "BehaviourTest";
    // With only the time and the flag to choose, the action is fixed to the bucket's water, which
    // can be seen without a player.
    const auto water = [](float time, bool shown) {
        return CustomAnimationEvent{
            .normalizedTime = time, .actionType = Action::ToggleWater, .booleanParam = shown};
    };
    // "Clip" plays once, with events at its start, at 0.2 and at its very end; "Loop" shows the
    // water halfway through each round. The three swing states differ only in when the sound is
    // due and in the last argument, which tells whether it belongs to the local player or to a
    // replica.
    controller->layers.push_back(
        {.states = {
             {.name = "Idle", .loop = true},
             {.name = "Clip",
              .loop = false,
              .behaviours = {Make<CustomStateBehavior>(
                  std::vector<CustomAnimationEvent>{{.normalizedTime = 0.0f, .actionType = Action::CanTake},
                                                    {.normalizedTime = 0.2f,
                                                     .actionType = Action::EatBegin,
                                                     .itemTypeParam = ItemType::CookedFish},
                                                    {.normalizedTime = 1.0f,
                                                     .actionType = Action::EatEnd,
                                                     .itemTypeParam = ItemType::CookedFish}})}},
             {.name = "Loop",
              .loop = true,
              .behaviours = {Make<CustomStateBehavior>(std::vector{water(0.5f, true)})}},
             {.name = "ShowAxe", .loop = true, .behaviours = {Make<ShowItemStateBehavior>(ItemType::Axe)}},
             {.name = "HideAxe", .loop = true, .behaviours = {Make<HideItemStateBehavior>(ItemType::Axe)}},
             {.name = "HideCompas",
              .loop = true,
              .behaviours = {Make<HideItemStateBehavior>(ItemType::Compas)}},
             {.name = "LocalSwing",
              .loop = true,
              .behaviours = {Make<PlaySoundStateBehavior>(0.3f, SoundType::swing_light, true)}},
             {.name = "ReplicaSwing",
              .loop = true,
              .behaviours = {Make<PlaySoundStateBehavior>(0.3f, SoundType::swing_light, false)}},
             {.name = "SwingAtZero",
              .loop = true,
              .behaviours = {Make<PlaySoundStateBehavior>(0.0f, SoundType::swing_light, true)}},
         }});
    return controller;
}

class AnimatorStateBehavioursTest : public PlayerTestWorld {
protected:
    AnimatorStateBehavioursTest() {
        content::RegisterSoundProject(app());
        // A recording backend keeps a list of the voices started, so sounds can be counted without
        // any audio output.
        engine::SoundSystem::Get().SetBackend(backend_);
        engine::SceneObject::Create("Sound").AddComponent<AudioManager>();
        // With states of one second, a frame of 0.1 s is a tenth of normalized time.
        app().SetFrameDeltaTime(0.1f);
        player_.SetCurrentState(PlayerState::Stay);

        // The body stands below the water line of an empty world: keep it from starting to swim.
        player_.GetComponentInChildren<FirstPersonController>(true)->SetEnabled(false);
    }

    // An animator on a new object under `parent` (none: a free object).
    engine::Animator& AddAnimator(engine::Transform* parent) {
        engine::SceneObject& object = engine::SceneObject::Create("Animated", parent);
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        animator.SetRuntimeAnimatorController(controller_);
        // The member is replaced on each call, so WaterShows watches the bucket of the animator
        // added last.
        water_ = engine::SceneObject::Create("Water", &object.transform());
        water_->SetActive(false);
        // The bucket sits on the animator's own object, so it can be found even when no player is
        // above it.
        object.AddComponent<Bucket>().water = water_;
        return animator;
    }
    // The local player's shown body model.
    engine::Animator& AddLocalBody() {
        engine::Animator& animator = AddAnimator(&player_.transform());
        CustomizationPlayer& model = animator.gameObject().AddComponent<CustomizationPlayer>();
        model.animator = animator;
        // Both steps are needed: the model is entered as the male one, and the player's sex then
        // makes that the model shown. This is how the animator is known as the local body and not
        // as the arms.
        player_.MaleCustomizationPlayer = model;
        player_.SexPlayerType = SexPlayerType::Male;
        return animator;
    }
    // The frames in `frames` steps in which the bucket's water was shown.
    int WaterShows(int frames) {
        int shows = 0;
        for (int i = 0; i < frames; ++i) {
            app().Step();
            if (water_->activeSelf()) ++shows;
            // Hidden again after every frame, so each frame counted is a new event and not water
            // left over from an earlier one.
            water_->SetActive(false);
        }
        return shows;
    }
    int SwingSounds() const {
        return static_cast<int>(
            std::count_if(backend_->started.begin(), backend_->started.end(),
                          [](const engine::SoundVoice& v) { return v.name == kSwingLight; }));
    }

    std::shared_ptr<const engine::AnimatorController> controller_ = TestController();
    std::shared_ptr<engine::RecordingSoundBackend> backend_ =
        std::make_shared<engine::RecordingSoundBackend>();
    engine::Ref<engine::SceneObject> water_;
};

TEST_F(AnimatorStateBehavioursTest, ClipEventsFireAtTheirTimesAndAnInterruptedClipStillEnds) {
    // The new animator becomes a sibling of the first-person one, so its events act for the local
    // player as the arms' do.
    engine::Animator& arms =
        AddAnimator(player_.armsAnimator->firstPersonAnimator->gameObject().transform().parent());
    player_.armsAnimator->canTake = false;
    arms.Play("Clip");
    // No frame has run yet: Play itself fires the event at time 0.
    EXPECT_TRUE(player_.armsAnimator->canTake) << "an event at 0 fires on entry";
    EXPECT_FALSE(player_.armsAnimator->EatAnimNow);
    // Three frames reach 0.3, past the eating event at 0.2 and well before the end at 1.
    app().Step(3);
    EXPECT_TRUE(player_.armsAnimator->EatAnimNow);
    // The event's item decides which food is shown, here the cooked fish.
    EXPECT_TRUE(player_.FishMeet->gameObject().activeSelf());
    // The clip is left at 0.3, so its end event has not come by time. It fires on exit instead, or
    // the player would be stuck eating.
    arms.Play("Idle");
    EXPECT_FALSE(player_.armsAnimator->EatAnimNow) << "leaving early fires the end event";

    arms.Play("Clip");
    app().Step(3);
    EXPECT_TRUE(player_.armsAnimator->EatAnimNow) << "leaving re-armed the events";
    // Three and eight frames make 1.1 s, so this time the end event fires by time while the state
    // is still active.
    app().Step(8);
    EXPECT_FALSE(player_.armsAnimator->EatAnimNow) << "the end event fires when the time reaches 1";
}

TEST_F(AnimatorStateBehavioursTest, ALoopingStateFiresEachEventOncePerLoopEvenAcrossSkippedLoops) {
    engine::Animator& animator = AddAnimator(&player_.transform());
    animator.Play("Loop");
    // The event is due at 0.5, 1.5 and 2.5 s, all within 3.1 s.
    EXPECT_EQ(WaterShows(31), 3) << "3.1 s of a one-second loop";
    // Goes from 3.1 to 5.8 s in one step, past 3.5, 4.5 and 5.5. The water was hidden by the last
    // counted frame, so seeing it means that this step fired.
    animator.Advance(2.7f);
    EXPECT_TRUE(water_->activeSelf()) << "one step past several loops fires once";
}

TEST_F(AnimatorStateBehavioursTest, WithoutAnOwnerOnlyTheBucketActs) {
    // With no parent there is no player to find, as for a model shown on its own.
    engine::Animator& preview = AddAnimator(nullptr);
    preview.Play("Loop");
    // Six frames pass 0.5 once, and the bucket responds although nobody owns it.
    EXPECT_EQ(WaterShows(6), 1);
    player_.armsAnimator->canTake = false;
    preview.Play("Clip");
    // Five frames pass the events at 0 and 0.2; both need a player, so the local player's flags
    // must stay as they were.
    app().Step(5);
    EXPECT_FALSE(player_.armsAnimator->canTake);
    EXPECT_FALSE(player_.armsAnimator->EatAnimNow);
    preview.Play("ShowAxe");
    EXPECT_FALSE(player_.axe->wasActivate);
}

TEST_F(AnimatorStateBehavioursTest, TheLocalBodyRunsNoEventActionsButStillShowsAndHidesTools) {
    // The arms already run the event actions for the local player, so the same clip on the body
    // must not run them a second time.
    engine::Animator& body = AddLocalBody();
    player_.armsAnimator->canTake = false;
    body.Play("Clip");
    app().Step(5);
    EXPECT_FALSE(player_.armsAnimator->canTake);
    EXPECT_FALSE(player_.armsAnimator->EatAnimNow);
    body.Play("Loop");
    // The free object above shows its water in the same six frames; here the owner is found and is
    // the local body, which stops the bucket's event as well.
    EXPECT_EQ(WaterShows(6), 0) << "not even the bucket";

    // Showing happens on entry, before any frame.
    body.Play("ShowAxe");
    EXPECT_TRUE(player_.axe->wasActivate);
    // Entering the hide state leaves the axe in view, so the putting away can be seen; the change
    // to Idle below ends the state and removes it.
    body.Play("HideAxe");
    EXPECT_TRUE(player_.axe->wasActivate) << "a tool goes when its hide state ends";
    body.Play("Idle");
    EXPECT_FALSE(player_.axe->wasActivate);
}

TEST_F(AnimatorStateBehavioursTest, ABodyModelAwayFromItsPlayerFindsItsOwnerThroughTheModel) {
    Player& other = MakeOtherPlayer();
    other.SetCurrentState(PlayerState::Stay);
    engine::Animator& body = AddAnimator(nullptr);
    // The model hangs under no player, so only the owner set on it can lead to the other player.
    body.gameObject().AddComponent<CustomizationPlayer>().SetPlayerOwner(other);
    other.armsAnimator->canTake = false;
    body.Play("ShowAxe");
    EXPECT_TRUE(other.axe->wasActivate);
    // The local player must not stand in when the owner is someone else.
    EXPECT_FALSE(player_.axe->wasActivate);
}

TEST_F(AnimatorStateBehavioursTest, TheCompassStartsItsPutAwayGestureWhenItsHideStateBegins) {
    // The compass gets its own animator, separate from the one that plays the hide state, with
    // just the one trigger to observe.
    engine::Animator& compasAnimator = player_.compas->gameObject().AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Compas";
    controller->parameters = {engine::TriggerParameter("CompasOut")};
    controller->layers.push_back({.states = {{.name = "Shown", .loop = true}}});
    compasAnimator.SetRuntimeAnimatorController(controller);
    player_.compas->animator = compasAnimator;
    engine::Animator& arms = AddAnimator(&player_.transform());
    arms.Play("HideCompas");
    // Unlike the axe, the compass acts on entry: its gesture has to play while the state lasts. No
    // frame has run and the controller has no transition that would use up the trigger, so it
    // still reads as set.
    EXPECT_TRUE(compasAnimator.GetBool("CompasOut"));
}

TEST_F(AnimatorStateBehavioursTest, SwingSoundsPlayOncePerLoopOnTheirSideOnly) {
    struct SoundCase {
        const char* state;
        int expected;
    };
    // In 26 frames the time 0.3 is passed at 0.3, 1.3 and 2.3 s, which gives three sounds. The
    // replica's sound stays silent because the animator belongs to the local player. A sound due
    // at 0 plays once only, since the time never drops below 0 to clear its flag.
    for (const SoundCase& c :
         std::vector<SoundCase>{{"LocalSwing", 3}, {"ReplicaSwing", 0}, {"SwingAtZero", 1}}) {
        SCOPED_TRACE(c.state);
        // Emptied so that each case counts its own sounds.
        backend_->started.clear();
        engine::Animator& animator = AddAnimator(&player_.transform());
        animator.Play(c.state);
        app().Step(26);
        EXPECT_EQ(SwingSounds(), c.expected);
        // The state is left at 2.6 s with its sound already played. Two frames after coming back
        // the time is 0.2: below 0.3, which clears the flag, but too early for the next sound.
        // With the sound due at 0, the flag that was kept is what prevents a second one.
        animator.Play("Idle");
        animator.Play(c.state);
        app().Step(2);
        EXPECT_EQ(SwingSounds(), c.expected)
            << "re-entering keeps the played flag until the time drops below it";
        // Removed at once, so that its loops add no sounds to the next case.
        engine::DestroyImmediate(animator.gameObject());
    }
}

}  // namespace
}  // namespace player_test
