#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ObjectRegistry.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Time.hpp"
#include "engine/math/Random.hpp"

namespace engine {

class Scheduler;
struct MomentLists;

// The stages that follow LateUpdate, in the order every frame runs them. Each platform system
// subscribes to its own stage, so the order never depends on which system was made first.
enum class RenderStage {
    CameraBrains,      // camera brains move their cameras to the live virtual camera
    Canvases,          // canvases refit, marked layouts rebuild
    DeveloperWindows,  // immediate-mode windows draw
    Cameras,           // enabled cameras cull and render in depth order
    Particles,         // particle systems advance
    Sound,             // the sound system mixes
    RoomService,       // the room service sends its updates
};
inline constexpr size_t kRenderStageCount = static_cast<size_t>(RenderStage::RoomService) + 1;

struct AppOptions {
    float frameDeltaTime = 1.0f / 30.0f;  // simulated time per headless frame
    float fixedDeltaTime = 0.02f;
    uint32_t seed = 0;
    std::string dataFolder;  // persistent data folder; empty: none (tests set one)
    bool logToStderr = true;
    bool logToFile = false;
};

// One running game: scenes, objects, time, random generator, log, per-app static state and the
// frame loop. Several apps can live in one process; the one being stepped is the current one.
class App {
public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();
    static App* CurrentOrNull();
    void MakeCurrent();

    // Runs `frames` frames of `frameDeltaTime` each (or of `deltaTime` when given).
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    void SetFrameDeltaTime(float seconds) { options_.frameDeltaTime = seconds; }
    float frameDeltaTime() const { return options_.frameDeltaTime; }

    // Runs until Quit or until the frame limit (negative: none) and then quits.
    void Run(int maxFrames = -1);
    // Quitting flag, quit moments, every object destroyed; the run loop then ends.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    bool hasQuit() const { return hasQuit_; }

    void SetPaused(bool paused);
    void SetFocused(bool focused);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    SceneManager& scenes() { return *scenes_; }
    TemplateRegistry& templates() { return templates_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Application& application() { return application_; }
    const Application& application() const { return application_; }
    AppStatics& statics() { return statics_; }
    Scheduler& scheduler() { return *scheduler_; }
    ObjectRegistry& objects() { return objects_; }
    int32_t NextInstanceId() { return ++lastInstanceId_; }

    // Hooks for platform layers that run inside the frame.
    Event<>& beforeUpdate() { return beforeUpdate_; }  // after the fixed steps, before Start and Update
    Event<>& physicsStep() { return physicsStep_; }    // after every fixed step's FixedUpdate
    Event<>& afterUpdate() { return afterUpdate_; }    // after Update and its waits, before LateUpdate
    Event<>& beforeRender() { return beforeRender_; }  // after LateUpdate, before the render stages
    Event<>& renderStage(RenderStage stage) { return renderStages_[static_cast<size_t>(stage)]; }
    Event<>& afterRender() { return afterRender_; }    // after the render stages, before end-of-frame waits

    // Destruction requested with a delay, carried out at the end of the frame it falls due.
    void DestroyLater(SceneObject& object, float delaySeconds);

private:
    friend class Lifecycle;

    void Frame();
    void FixedSteps();
    void RunStarts();
    void RunDeferredDestruction();
    // Quit moments aside, the end of every object: lists, scenes, registry.
    void UnloadEverything();
    template <class Moment>
    void ForEachStarted(Moment&& moment);

    AppOptions options_;
    Log log_;
    AppStatics statics_;
    Time time_;
    Random random_;
    Application application_;
    ObjectRegistry objects_;
    TemplateRegistry templates_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Scheduler> scheduler_;
    Event<> beforeUpdate_;
    Event<> physicsStep_;
    Event<> afterUpdate_;
    Event<> beforeRender_;
    std::array<Event<>, kRenderStageCount> renderStages_;
    Event<> afterRender_;
    std::vector<std::pair<float, Ref<SceneObject>>> delayedDestroys_;
    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Ref<Component>> startQueue_;
    std::unique_ptr<MomentLists> moments_;  // running components, per frame moment
    std::vector<std::vector<Ref<SceneObject>>*> constructionScopes_;
    int32_t lastInstanceId_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

template <class T>
T& AppStatic<T>::Get() {
    return App::Current().statics().Get<T>();
}

// Shorthands for the current app.
inline Time& CurrentTime() {
    return App::Current().time();
}
inline Random& SharedRandom() {
    return App::Current().random();
}

}  // namespace engine
