/*
 * Runs one game's frame loop and its shutdown. Step, StepSeconds and Run all go through Frame,
 * which advances the clocks, takes the fixed steps that are due, runs starts, updates, waits and
 * render stages, and carries out queued destruction at the end. Quit runs the quit moments and
 * unloads everything, at once between frames or else when the frame in progress is over. Each
 * entry point first makes its app the current one, since other code finds it through Current().
 */
#include "engine/core/App.hpp"

#include <algorithm>

#include "engine/core/Assert.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/core/MomentList.hpp"
#include "engine/tasks/Scheduler.hpp"

namespace engine {
namespace {

// Each thread has its own current app. A new thread starts with none, so Current() throws there
// until MakeCurrent is called.
thread_local App* currentApp = nullptr;

// Fixed steps tolerate float noise in the accumulated frame time.
constexpr double kFixedStepTolerance = 1e-6;
// The smoothed frame time moves this part of the way towards each new frame's time.
constexpr float kSmoothing = 0.2f;

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
    // The new app replaces whichever was current on this thread and stays current after
    // construction.
    MakeCurrent();
    log_.SetStderr(options_.logToStderr);
    random_.Seed(options_.seed);
    time_.SetFixedDeltaTime(options_.fixedDeltaTime);
    application_.persistentDataPath = options_.dataFolder;
    ReadSystemFacts(application_);
    if (options_.logToFile && !options_.dataFolder.empty())
        log_.OpenFile(std::filesystem::path(options_.dataFolder) / kLogFolderName / kLogFileName);
    scenes_ = std::make_unique<SceneManager>();
    scheduler_ = std::make_unique<Scheduler>();
    moments_ = std::make_unique<MomentLists>();
}

App::~App() {
    // Another app that was current is put back at the end; if it was this one, the thread is left
    // with none.
    App* previous = currentApp == this ? nullptr : currentApp;
    MakeCurrent();
    // The teardown runs disable and destroy moments: they see the app quitting, as after Quit, so
    // nothing they ask for is made in a scene that is going.
    application_.isQuitting = true;
    hasQuit_ = true;
    UnloadEverything();
    objects_.Clear();
    scheduler_.reset();
    // Statics go while this app is still current, so their destructors can still reach it through
    // Current().
    statics_.Clear();
    startQueue_.clear();
    currentApp = previous;
}

App& App::Current() {
    if (!currentApp) throw std::logic_error("No app is running");
    return *currentApp;
}

App* App::CurrentOrNull() {
    return currentApp;
}

void App::MakeCurrent() {
    currentApp = this;
}

void App::Step(int frames) {
    MakeCurrent();
    for (int i = 0; i < frames && !hasQuit_; ++i) Frame();
}

void App::StepSeconds(float seconds) {
    // The small subtraction keeps rounding noise from adding a frame: 0.1 s at 1/30 s may divide
    // to 3.00001 and must give 3, not 4. The caller below still runs one frame for zero seconds.
    const int frames = static_cast<int>(std::ceil(seconds / options_.frameDeltaTime - 1e-4f));
    Step(std::max(frames, 1));
}

void App::Run(int maxFrames) {
    MakeCurrent();
    for (int frame = 0; !hasQuit_ && (maxFrames < 0 || frame < maxFrames); ++frame) Frame();
    if (!hasQuit_) Quit();
}

// Pause and focus notices, which are rare, walk the registry.
template <class Moment>
void App::ForEachStarted(Moment&& moment) {
    // Both loops read their size again on each pass, because a moment can add objects or
    // components while they run.
    for (size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* object = objects_.at(i);
        if (!object->activeInHierarchy_ || object->awaitingCreation_ || object->IsDestroyed()) continue;
        for (size_t k = 1; k < object->components_.size(); ++k) {
            Component& c = *object->components_[k];
            if (Lifecycle::IsRunning(c)) moment(c);
            // A moment may deactivate its own object; its remaining components then get no notice.
            if (!object->activeInHierarchy_) break;
        }
    }
}

void App::Frame() {
    DRIFTWOOD_ASSERT(!inFrame_, "frames do not nest: a moment must not step its own app");
    inFrame_ = true;
    const float dt = options_.frameDeltaTime;
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = dt;
    time_.unscaledTime_ += dt;
    time_.realtime_ += dt;
    // The cap comes before the scale, and the unscaled clocks ignore both. A 0.04 s frame within
    // the cap at scale 0.5 gives 0.02.
    time_.deltaTime_ = std::min(dt, time_.maximumDeltaTime_) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    // The first frame has no history and is taken whole. Later, a smoothed 0.02 followed by a 0.04
    // frame becomes 0.024.
    time_.smoothDeltaTime_ =
        time_.frameCount_ == 1
            ? time_.deltaTime_
            : time_.smoothDeltaTime_ + (time_.deltaTime_ - time_.smoothDeltaTime_) * kSmoothing;

    scenes_->AdvanceOperations();
    FixedSteps();

    beforeUpdate_.Raise();
    // Starts also run in every fixed step, but a short frame may have none, so they are needed
    // here before Update.
    Lifecycle::RunStarts(*this);
    Lifecycle::RunMoment(*this, FrameMoment::Update);
    scheduler_->Run(WaitPhase::Update);
    afterUpdate_.Raise();
    Lifecycle::RunMoment(*this, FrameMoment::LateUpdate);
    beforeRender_.Raise();
    for (const Event<>& stage : renderStages_) stage.Raise();
    afterRender_.Raise();
    scheduler_->Run(WaitPhase::EndOfFrame);

    RunDeferredDestruction();
    for (MomentList& list : moments_->lists) list.Purge();
    objects_.Compact();
    inFrame_ = false;
    // inFrame_ must be false by now, or Quit would only record the request again and return.
    if (quitRequested_) Quit();
}

void App::FixedSteps() {
    time_.fixedAccumulator_ += time_.deltaTime_;
    const double step = time_.fixedDeltaTime_;
    // With frames of 1/30 s and steps of 0.02 s, three frames take 1, 2 and 2 steps. The third has
    // about 0.04 accumulated, and the tolerance keeps a sum just under that from losing a step.
    // Time left over carries into the next frame, and a time scale of 0 adds none.
    while (time_.fixedAccumulator_ + kFixedStepTolerance >= step) {
        time_.fixedAccumulator_ -= step;
        time_.fixedTime_ += time_.fixedDeltaTime_;
        time_.inFixedStep_ = true;
        Lifecycle::RunStarts(*this);
        Lifecycle::RunMoment(*this, FrameMoment::FixedUpdate);
        physicsStep_.Raise();
        scheduler_->Run(WaitPhase::FixedStep);
        time_.inFixedStep_ = false;
    }
}

void App::RunDeferredDestruction() {
    const float now = time_.time();
    for (auto& [due, object] : delayedDestroys_)
        if (object && due <= now) Lifecycle::RequestDestroy(*object);
    // Uses the same time as the loop above, so exactly the entries handled there leave, along with
    // those whose object is already gone.
    std::erase_if(delayedDestroys_, [now](const auto& d) { return !d.second || d.first <= now; });
    // Moments of destroyed objects may destroy more; finish them all this frame.
    while (!pendingDestroys_.empty()) {
        // The batch is moved out first, since destruction can append to pendingDestroys_ and would
        // invalidate a loop over it.
        const auto batch = std::exchange(pendingDestroys_, {});
        for (const PendingDestroy& d : batch) {
            if (d.object) Lifecycle::DestroyNow(*d.object);
            if (d.component) Lifecycle::DestroyNow(*d.component);
        }
    }
}

void App::DestroyLater(SceneObject& object, float delaySeconds) {
    // The due time is in scaled game time, so a time scale of 0 holds the delay.
    delayedDestroys_.emplace_back(time_.time() + delaySeconds, Ref<SceneObject>(object));
}

void App::Quit() {
    if (hasQuit_) return;
    // Unloading in mid-frame would pull objects from under the running moments, so only the
    // request is recorded and Frame calls back when it ends.
    if (inFrame_) {
        quitRequested_ = true;
        return;
    }
    MakeCurrent();
    quitRequested_ = true;
    // Set before the quit moments so that they, and the destruction after them, see the app
    // quitting.
    application_.isQuitting = true;
    objects_.ForEachLive([](SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        for (size_t k = 1; k < object.componentCount(); ++k) {
            Component& c = object.componentAt(k);
            if (!c.IsDestroyed() && c.isActiveAndEnabled()) Lifecycle::CallQuit(c);
        }
    });
    UnloadEverything();
    hasQuit_ = true;
}

// No moment runs from here on, so the lists go first and the destructions need not update them.
void App::UnloadEverything() {
    for (MomentList& list : moments_->lists) list.Clear();
    scenes_->UnloadAll();
    objects_.Compact();
}

void App::SetPaused(bool paused) {
    MakeCurrent();
    application_.isPaused = paused;
    ForEachStarted([paused](Component& c) { Lifecycle::CallPause(c, paused); });
}

void App::SetFocused(bool focused) {
    MakeCurrent();
    application_.isFocused = focused;
    ForEachStarted([focused](Component& c) { Lifecycle::CallFocus(c, focused); });
}

}  // namespace engine
