#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::UI::Cutscene {
class CameraFreeLook;
}

// The intro cutscene scene's manager: the stage the quick-time events have reached, which the
// timeline waits on, and the scene objects they share.
class IntroCutsceneManager : public Kestrix::Utils::SimpleSingleton<IntroCutsceneManager> {
public:
    enum class CutsceneStage : int32_t {
        None = 0,
        EyeQTE = 1,
        PreWakeSon = 2,
        AwaitWakeSon = 3,
        TakeBelt = 4,
        OpenWindow = 5,
        Faint = 6,
        EndIntro = 7,
    };

    CutsceneStage currentStage = CutsceneStage::None;
    engine::Ref<Torvane::UI::Cutscene::CameraFreeLook> cameraFreeLook;
    engine::Ref<engine::PlayableDirector> cutsceneTimeline;
    engine::Ref<engine::SceneObject> crosshair;
    // The touch look control.
    engine::Ref<engine::SceneObject> lookMobile;

    // A new survival game has just left the intro scene: the engine preference "FromCutscene".
    static bool FromCutscene();
    static void SetFromCutscene(bool fromCutscene);

    // The stage moves forward only; an earlier one is ignored.
    void SetStage(CutsceneStage stage);
    // The cutscene's end: leaves it for the raft scene, once.
    void OnEndCutscene();
    bool ended() const { return ended_; }
    // Shows or hides a scene object of the cutscene when there is one.
    static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);

protected:
    // The gamepad takes the cutscene's control maps; the crosshair waits for a QTE.
    void Start() override;

private:
    bool ended_ = false;
};
