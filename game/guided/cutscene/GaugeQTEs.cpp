/*
 * Runs the two events in which jump presses fill a gauge that opens the eyelids. Both play an
 * opening animation first, and their Update calls StepGauge only once that is over: EyeQTE waits
 * for isActiveInteractive, FaintQTE for isActive. StepGauge calls the virtual End when the gauge
 * is full, and each End closes the base event, hides the slider and moves the cutscene to its next
 * stage. Neither Begin calls BaseQTE::Begin, so `skip` does not end these events at once but makes
 * the gauge fill by itself.
 */
#include "game/guided/cutscene/GaugeQTEs.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweener.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/IntroCutsceneManager.hpp"

namespace Torvane::UI::Cutscene {

namespace {

using Stage = IntroCutsceneManager::CutsceneStage;

constexpr float kClosedMidHeight = 100.0f;
constexpr float kEyesOpeningSeconds = 3.0f;

void SetHeight(engine::ui::RectTransform& rect, float height) {
    rect.SetSizeDelta({rect.sizeDelta().x, height});
}

void SetStage(Stage stage) {
    if (IntroCutsceneManager* manager = IntroCutsceneManager::Instance()) manager->SetStage(stage);
}

}  // namespace

bool GaugeQTE::JumpWentDown() {
    const auto* input = InputSystem::InputController::Instance();
    return input && input->Input().jumpDown;
}

float GaugeQTE::MidHeight() const {
    return midEye ? midEye->sizeDelta().y : 0.0f;
}

void GaugeQTE::SetMidHeight(float height) {
    if (midEye) SetHeight(*midEye, height);
}

void GaugeQTE::SetEyeHeights(float height) {
    for (const engine::Ref<engine::ui::RectTransform>& eye : eyes)
        if (eye) SetHeight(*eye, height);
}

void GaugeQTE::ShowSlider(bool shown) {
    if (forceSlider) forceSlider->gameObject().SetActive(shown);
}

// Must run before the first StepGauge of an event, since the force left from an earlier run would
// otherwise count.
void GaugeQTE::ResetGauge() {
    currentForce = 0.0f;
    if (forceSlider) {
        forceSlider->SetValue(0.0f);
        forceSlider->SetMaxValue(totalForce);
    }
    ShowSlider(!skip);
}

// With the defaults a press adds 0.2 and the drain takes 0.05 a second, so five presses spread
// over time fall just short of 1 and a sixth is needed. When skipping, the net gain is 0.95 a
// second, a little over one second in all.
bool GaugeQTE::StepGauge() {
    const float frame = FrameSeconds();
    if (skip)
        currentForce += increamentPerClickWhenSkipPerSecond * frame;
    else if (JumpWentDown())
        currentForce += increamentPerClick;
    // Tested before the drain, so a press that reaches the total counts in full: 0.85 plus 0.2
    // ends the event. The slider and eyelids are not updated on that last frame.
    if (currentForce >= totalForce) {
        End();
        return true;
    }
    currentForce = std::max(currentForce - speedDecreased * frame, 0.0f);
    if (forceSlider) forceSlider->SetValue(currentForce);
    // The force itself is the blend factor, so the end sizes belong to a force of 1. At 0.2 the
    // defaults give 500 for the middle and 128 + 0.2 * 436 = 215.2 for the eyelids.
    SetMidHeight(beginMidSizeDelta + currentForce * (endMidSizeDelta - beginMidSizeDelta));
    SetEyeHeights(beginImageSizeY + currentForce * (endImageSize - beginImageSizeY));
    return false;
}

void EyeQTE::Begin() {
    gameObject().SetActive(true);
    SetStage(Stage::EyeQTE);
    ResetGauge();
    isActive = true;
    isActiveInteractive = false;
    // Set before the tween is made, as the tween reads its starting height through MidHeight.
    SetMidHeight(kClosedMidHeight);
    fadeEyeOpenTween =
        engine::Tweens::To<float>(
            *this, [this] { return MidHeight(); }, [this](const float& height) { SetMidHeight(height); },
            beginMidSizeDelta, kEyesOpeningSeconds)
            .OnComplete([self = engine::Ref<EyeQTE>(*this)] {
                if (self) self->BecomeInteractive();
            });
}

// Reached from the tween's end or from an early press. It may run twice, since it only sets fixed
// values, and it leaves the height where an empty gauge puts it, so the eyelids do not jump when
// StepGauge takes over.
void EyeQTE::BecomeInteractive() {
    isActiveInteractive = true;
    SetMidHeight(beginMidSizeDelta);
}

void EyeQTE::Update() {
    if (!isActive) return;
    if (!isActiveInteractive) {
        if (!JumpWentDown()) return;
        BecomeInteractive();
        if (fadeEyeOpenTween.IsPlaying()) fadeEyeOpenTween.Complete();
        // The press that cuts the opening short is used up here and adds nothing to the gauge.
        return;
    }
    StepGauge();
}

void EyeQTE::End() {
    BaseQTE::End();
    isActive = false;
    ShowSlider(false);
    SetStage(Stage::PreWakeSon);
}

}  // namespace Torvane::UI::Cutscene

namespace {

constexpr float kFaintSeconds = 4.0f;
constexpr float kEyesHalfOpenAt = 2.0f;
constexpr float kEyesHalfOpenSeconds = 1.5f;

}  // namespace

void FaintQTE::Begin() {
    engine::PlayableDirector* timeline = Timeline();
    if (timeline) {
        timeline->Pause();
        if (jumpTimelineBefore) {
            timeline->SetTime(jumpingTimeBefore);
            // The timeline is paused, so the new time is evaluated explicitly.
            timeline->Evaluate();
        }
    }
    gameObject().SetActive(true);
    if (IntroCutsceneManager* manager = IntroCutsceneManager::Instance())
        manager->SetStage(IntroCutsceneManager::CutsceneStage::Faint);
    // The callbacks run long after Begin returns, so each one checks this reference before using
    // the event.
    const engine::Ref<FaintQTE> self(*this);
    engine::Sequence faint = engine::Tweens::MakeSequence();
    faint.InsertCallback(0.0f, [self] {
        if (!self) return;
        self->SetMidHeight(0.0f);
        self->SetEyeHeights(0.0f);
    });
    // The eyes stay shut for 2 s, open from 2 s to 3.5 s up to the sizes of an empty gauge, then
    // rest half a second before the gauge starts at 4 s.
    faint.Insert(kEyesHalfOpenAt, engine::Tweens::To<float>(
                                      *this, [self] { return self ? self->MidHeight() : 0.0f; },
                                      [self](const float& height) {
                                          if (self) self->SetMidHeight(height);
                                      },
                                      beginMidSizeDelta, kEyesHalfOpenSeconds));
    for (const engine::Ref<engine::ui::RectTransform>& eye : eyes) {
        if (!eye) continue;
        faint.Insert(kEyesHalfOpenAt, engine::Tweens::To<float>(
                                          *eye, [eye] { return eye ? eye->sizeDelta().y : 0.0f; },
                                          [eye](const float& height) {
                                              if (eye) eye->SetSizeDelta({eye->sizeDelta().x, height});
                                          },
                                          beginImageSizeY, kEyesHalfOpenSeconds));
    }
    faint.InsertCallback(kFaintSeconds, [self] {
        if (!self) return;
        self->ResetGauge();
        // Until this is set Update does nothing, so presses during the animation are ignored.
        self->isActive = true;
    });
    faint.SetTarget(*this);
}

void FaintQTE::Update() {
    if (isActive) StepGauge();
}

void FaintQTE::End() {
    BaseQTE::End();
    isActive = false;
    ShowSlider(false);
    if (IntroCutsceneManager* manager = IntroCutsceneManager::Instance())
        manager->SetStage(IntroCutsceneManager::CutsceneStage::EndIntro);
    // Lifts the pause made in Begin, after the base End has had its chance to move the time.
    if (engine::PlayableDirector* timeline = Timeline()) timeline->Resume();
}
