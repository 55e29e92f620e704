#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/App.hpp"

namespace engine {

TweenManager::TweenManager() {
    App& app = App::Current();
    app.afterUpdate().Subscribe([this] { Update(UpdateType::Normal); });
    app.physicsStep().Subscribe([this] { Update(UpdateType::Fixed); });
}

TweenManager& TweenManager::Current() {
    return AppStatic<TweenManager>::Get();
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    roots_.push_back(core);
    return Tween(std::move(core));
}

void TweenManager::Update(UpdateType phase) {
    App& app = App::Current();
    const Time& time = app.time();
    for (size_t i = 0, n = roots_.size(); i < n; ++i) {
        const std::shared_ptr<TweenCore> core = roots_[i];
        if (!core->IsActive() || core->nested() || core->updateType != phase) continue;
        if (core->TargetIsGone()) {
            core->Drop();
            continue;
        }
        const float dt = phase == UpdateType::Fixed ? time.fixedDeltaTime()
                         : core->independentUpdate  ? time.unscaledDeltaTime()
                                                    : time.deltaTime();
        try {
            core->Advance(dt);
        } catch (const std::exception& error) {
            app.log().Exception(error);
        }
    }
    std::erase_if(roots_, [](const std::shared_ptr<TweenCore>& c) { return !c->IsActive() || c->nested(); });
}

namespace Tweens {

int Kill(const TweenId& idOrTarget, bool complete) {
    return TweenManager::Current().ForEachMatching(idOrTarget, [&](TweenCore& t) { t.Kill(complete); });
}

int Complete(const TweenId& idOrTarget) {
    return TweenManager::Current().ForEachMatching(idOrTarget, [](TweenCore& t) { t.Complete(); });
}

int Pause(const TweenId& idOrTarget) {
    return TweenManager::Current().ForEachMatching(idOrTarget, [](TweenCore& t) { t.SetPlaying(false); });
}

int Play(const TweenId& idOrTarget) {
    return TweenManager::Current().ForEachMatching(idOrTarget, [](TweenCore& t) { t.SetPlaying(true); });
}

void PauseAll() {
    TweenManager::Current().ForEachRoot([](TweenCore& t) { t.SetPlaying(false); });
}

void PlayAll() {
    TweenManager::Current().ForEachRoot([](TweenCore& t) { t.SetPlaying(true); });
}

void KillAll(bool complete) {
    TweenManager::Current().ForEachRoot([complete](TweenCore& t) { t.Kill(complete); });
}

bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfIsPlaying) {
    bool found = false;
    TweenManager::Current().ForEachMatching(
        idOrTarget, [&](TweenCore& t) { found = found || !alsoCheckIfIsPlaying || t.IsPlaying(); });
    return found;
}

}  // namespace Tweens

}  // namespace engine
