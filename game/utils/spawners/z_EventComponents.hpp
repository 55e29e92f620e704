#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/utils/components/EditorEvent.hpp"

// Raises its events at its object's first frame, enables and disables.
class z_EntityEvents : public engine::Behaviour {
public:
    EditorEvent onStart;
    EditorEvent onEnable;
    EditorEvent onDisable;

protected:
    void Start() override { onStart.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
};

// Switches two lists of objects the opposite ways as its object is enabled and disabled.
class z_EntityList : public engine::Behaviour {
public:
    void Apply();

    std::vector<engine::Ref<engine::SceneObject>> enableWhenEnabled;
    std::vector<engine::Ref<engine::SceneObject>> disableWhenEnable;

protected:
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

private:
    void Switch(bool enabledNow);
};

// Raises its event once per call, `delay` seconds after the call. A scheduled call still runs
// after the component is disabled, but never once its object is gone.
class z_EngineEventWithDelay : public engine::Behaviour {
public:
    void Invoke(float delay);

    EditorEvent onTime;
};

// Shows and starts a particle effect `delay` seconds after each enable; hides it on disable.
class z_ShowVfxWithDelay : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> vfx;
    float delay = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Destroys its object `timeout` seconds after it is created.
class z_DestroyAfterTimeout : public engine::Behaviour {
public:
    float timeout = 1.0f;

protected:
    void Awake() override;
};

// Deactivates its object in play: after `delay` seconds, else at once, and with
// `onlyInFirstFrame` only when made before the first frame.
class z_DisableInPlayMode : public engine::Behaviour {
public:
    bool onlyInFirstFrame = true;
    float delay = 0.0f;

protected:
    void Awake() override;
};

// A key flips a behaviour's enabled flag and an object's active flag.
class z_EnableByInput : public engine::Behaviour {
public:
    engine::KeyCode keyCode = engine::KeyCode::None;
    engine::Ref<engine::SceneObject> targetEntity;
    engine::Ref<engine::Behaviour> targetComponent;

protected:
    void Update() override;
};

// Slows or stops time for a number of frames, at most once per `timeout` seconds.
class z_GameTimeFreeze : public engine::Behaviour {
public:
    void TryToFreeze();
    void Resume();

    float timeScale = 0.0f;
    int32_t frameCount = 0;
    float timeout = 0.0f;
    float nextTime = 0.0f;
    int32_t frameNumberToResume = 0;

protected:
    void Update() override;
};

// Sets the application's target frame rate on every enable.
class z_LimitFpsForEditorAndWindows : public engine::Behaviour {
public:
    void ApplyFps();

    int32_t fps = 60;

protected:
    void OnEnable() override { ApplyFps(); }
};

// Selects the last selected control again when the selection is cleared.
class z_PreventDeselectionGroup : public engine::Behaviour {
public:
    engine::Ref<engine::ui::EventSystem> evt;
    engine::Ref<engine::SceneObject> sel;

protected:
    void Start() override { evt = engine::ui::EventSystem::current(); }
    void Update() override;
};
