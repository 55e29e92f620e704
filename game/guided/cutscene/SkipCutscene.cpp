/*
 * Start empties the bar and arms the skip; Update then makes the one remote check, tests whether
 * the bar should go, and fills or drains it. The held bar and the remote switch both finish in
 * Skip, which ends the cutscene through the manager and disarms Update.
 */
#include "game/guided/cutscene/SkipCutscene.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/text/Localization.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "game/core/input/InputController.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/ui/LoadingCanvas.hpp"

namespace Torvane::UI::Cutscene {

std::string SkipCutscene::GetTextForSkip() {
    return engine::Localization::Current().GetText("Cutscene/Skip/Mobile");
}

void SkipCutscene::Start() {
    SetProgress(0.0f);
    isActive = true;
    startFrame_ = static_cast<int64_t>(engine::App::Current().time().frameCount());
    if (skipDescription) skipDescription->SetText(GetTextForSkip());
}

bool SkipCutscene::SkipHeld() {
    const auto* input = InputSystem::InputController::Instance();
    return engine::Input::GetKey(engine::KeyCode::Escape) ||
           (input && (input->Input().escape || input->IsUiCancelHeld()));
}

void SkipCutscene::Update() {
    const auto frame = static_cast<int64_t>(engine::App::Current().time().frameCount());
    // Counted from Start: begun on frame 100, the check falls on frame 102. It is made once,
    // whatever the switch says.
    if (!remoteChecked_ && frame - startFrame_ >= kFramesBeforeRemoteSkip) {
        remoteChecked_ = true;
        if (isActive && RemoteConfig::GetBool("skipCutscene", false)) SkipNow();
    }
    if (!isActive) return;
    IntroCutsceneManager* manager = IntroCutsceneManager::Instance();
    const engine::PlayableDirector* timeline = manager ? manager->cutsceneTimeline.get() : nullptr;
    // A bar that is not empty keeps the object alive, so a hold begun at 3 s can still finish its
    // four seconds at the default 0.25 a second.
    if (timeline && timeline->time() > disableAfterTime && progress <= 0.0f) {
        gameObject().SetActive(false);
        return;
    }
    const float seconds = engine::App::Current().time().deltaTime();
    SetProgress(SkipHeld() ? std::min(progress + speedIncresed * seconds, 1.0f)
                           : std::max(progress - speedDecreased * seconds, 0.0f));
    // When there is a slider, its own value decides, not `progress`.
    if ((skipSlider ? skipSlider->value() : progress) >= 1.0f) Skip();
}

void SkipCutscene::SetProgress(float value) {
    progress = value;
    if (skipSlider) skipSlider->SetValue(progress);
}

void SkipCutscene::SkipNow() {
    if (LoadingCanvas* loading = LoadingCanvas::Instance()) {
        loading->SetVisible(true);
        loading->SetProgress(0.0f);
        loading->FadeIn();
    }
    Skip();
}

void SkipCutscene::Skip() {
    // Cleared before the manager is called, so later Updates return early and do not end the
    // cutscene again.
    isActive = false;
    if (IntroCutsceneManager* manager = IntroCutsceneManager::Instance()) manager->OnEndCutscene();
}

}  // namespace Torvane::UI::Cutscene
