#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.hpp"

namespace engine {

// The app's playing tweens: frame tweens advance after Update, physics tweens in every fixed step.
class TweenManager {
public:
    TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current();

    Tween Add(std::shared_ptr<TweenCore> core);

    // Root tweens whose id or target is `key`.
    template <class Visit>
    int ForEachMatching(const TweenId& key, Visit&& visit) {
        int count = 0;
        for (size_t i = 0, n = roots_.size(); i < n && i < roots_.size(); ++i) {
            const std::shared_ptr<TweenCore> core = roots_[i];
            if (!core->IsActive() || core->nested()) continue;
            if (!(core->id == key || (!core->target.empty() && core->target == key))) continue;
            visit(*core);
            ++count;
        }
        return count;
    }
    template <class Visit>
    void ForEachRoot(Visit&& visit) {
        for (size_t i = 0, n = roots_.size(); i < n && i < roots_.size(); ++i) {
            const std::shared_ptr<TweenCore> core = roots_[i];
            if (core->IsActive() && !core->nested()) visit(*core);
        }
    }

private:
    void Update(UpdateType phase);

    std::vector<std::shared_ptr<TweenCore>> roots_;
};

// Operations on every tween of the current app.
namespace Tweens {

// Kills the tweens with this id or target; returns how many.
int Kill(const TweenId& idOrTarget, bool complete = false);
int Complete(const TweenId& idOrTarget);
int Pause(const TweenId& idOrTarget);
int Play(const TweenId& idOrTarget);
void PauseAll();
void PlayAll();
void KillAll(bool complete = false);
// Whether a live tween has this id or target (and, when asked, is playing).
bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfIsPlaying = false);

}  // namespace Tweens

}  // namespace engine
