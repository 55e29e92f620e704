/*
 * Plays the three ad packages over the one test ad, so that loading, showing, rewarding and
 * closing run without a network. TestAdSettings::HasAds() decides whether an ad loads,
 * ShowTestAd() shows it, and each class turns the TestAdOutcome into its own package's events.
 * Delayed callbacks that capture a raw `this` are tied to the object's alive_ flag and are dropped
 * once it has gone. LocalRegionalAd instead holds itself through a shared pointer and checks
 * destroyed_.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ads/AdPackages.hpp"
#include "engine/services/ads/TestAd.hpp"
#include "engine/tasks/Task.hpp"

namespace engine::services::ads {
namespace {

constexpr const char* kFailedText = "the test ad failed";

// Runs `action` on the next frame unless the owner of `alive` has gone.
Task<> NextFrame(std::weak_ptr<bool> alive, std::function<void()> action) {
    // The parameters are taken by value, so the coroutine keeps its own copies across this wait.
    co_await WaitForNextFrame();
    if (!alive.expired()) action();
}

// Shows the test ad and hands its outcome to `done` while the owner of `alive` lives.
void ShowGuarded(const std::shared_ptr<bool>& alive, std::function<void(TestAdOutcome)> done) {
    // The capture is weak because a shared one would keep the flag alive itself, and the check
    // below would always pass.
    ShowTestAd([weak = std::weak_ptr<bool>(alive), done = std::move(done)](TestAdOutcome outcome) {
        if (!weak.expired()) done(outcome);
    });
}

class LocalMediationAdManager final : public MediationAdManager {
public:
    bool IsReady(MediationAdType) const override { return TestAdSettings::Get().HasAds(); }
    void Show(MediationAdType type) override {
        ShowGuarded(alive_, [this, type](TestAdOutcome outcome) {
            if (type == MediationAdType::Interstitial) {
                // An interstitial pays nothing, so Rewarded and Closed both end as
                // interstitialClosed.
                if (outcome == TestAdOutcome::Failed)
                    interstitialFailedToShow.Raise(kFailedText);
                else
                    interstitialClosed.Raise();
                return;
            }
            // The package has no event for a rewarded ad that fails while showing, so the failure
            // is reported as a failed load and no close follows.
            if (outcome == TestAdOutcome::Failed)
                return rewardedFailedToLoad.Raise(MediationErrorCode::InternalError);
            // The reward comes before the close, so a listener to rewardedClosed already knows
            // whether it was paid; a skipped ad raises the close alone.
            if (outcome == TestAdOutcome::Rewarded) rewardedCompleted.Raise();
            rewardedClosed.Raise();
        });
    }
    // The player never leaves the game for another app here, so no return ad comes.
    void SetReturnAdsEnabled(bool) override {}
    void SkipNextReturnAd() override {}

private:
    // Only its lifetime matters, not its value: it expires with this object and so cancels the
    // outcomes still pending.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class LocalMediationPackage final : public MediationPackage {
public:
    void SetTestDeviceIds(std::vector<std::string> ids) override { testDeviceIds_ = std::move(ids); }
    // The local start-up, the consent included, is done at once.
    std::shared_ptr<MediationAdManager> BuildAdManager(Initialized initialized) override {
        // Runs before the manager exists, so the callback cannot yet use the pointer this method
        // returns.
        initialized(true, "");
        return std::make_shared<LocalMediationAdManager>();
    }

private:
    std::vector<std::string> testDeviceIds_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class LocalSecondMediationPackage final : public SecondMediationPackage {
public:
    void Init(const std::string&) override {
        // Raised a frame later, so a listener added right after Init() returns still hears it.
        NextFrame(alive_, [this] { initializationCompleted.Raise(); }).Forget();
    }
    void ValidateIntegration() override {}
    void LoadInterstitial() override {
        // The flag is set before the event, so a listener may ask IsInterstitialReady() or show
        // the ad at once. The event is raised inside this call, so listeners must be subscribed
        // beforehand.
        interstitialLoaded_ = TestAdSettings::Get().HasAds();
        if (interstitialLoaded_)
            interstitialReady.Raise();
        else
            interstitialLoadFailed.Raise("no test ad");
    }
    bool IsInterstitialReady() const override { return interstitialLoaded_; }
    void ShowInterstitial() override {
        // Showing uses up the loaded ad. Cleared before any event, so that a load started by a
        // listener is not wiped afterwards.
        interstitialLoaded_ = false;
        // Comes before the outcome is known, and therefore also ahead of interstitialShowFailed.
        interstitialOpened.Raise();
        ShowGuarded(alive_, [this](TestAdOutcome outcome) {
            if (outcome == TestAdOutcome::Failed) return interstitialShowFailed.Raise(kFailedText);
            interstitialShowSucceeded.Raise();
            interstitialClosed.Raise();
        });
    }
    void LoadRewarded() override {
        // Like LoadInterstitial(), sets the flag first and raises the event within the call, but a
        // missing ad is told as unavailable, without an error text.
        rewardedLoaded_ = TestAdSettings::Get().HasAds();
        if (rewardedLoaded_)
            rewardedAvailable.Raise();
        else
            rewardedUnavailable.Raise();
    }
    bool IsRewardedAvailable() const override { return rewardedLoaded_; }
    void ShowRewarded() override {
        rewardedLoaded_ = false;
        ShowGuarded(alive_, [this](TestAdOutcome outcome) {
            // A failure ends the sequence here: neither a reward nor a close follows.
            if (outcome == TestAdOutcome::Failed) return rewardedShowFailed.Raise(kFailedText);
            if (outcome == TestAdOutcome::Rewarded) rewarded.Raise();
            rewardedClosed.Raise();
        });
    }
    void OnApplicationPause(bool) override {}

private:
    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class LocalRegionalAd final : public RegionalAd, public std::enable_shared_from_this<LocalRegionalAd> {
public:
    explicit LocalRegionalAd(RegionalAdKind kind) : kind_(kind) {}
    // The holder may destroy and drop the ad from any of its notifications.
    void Show() override {
        // Keeps the ad alive while its listeners run and, through the capture below, until the
        // test ad answers. The ad must be owned by a shared_ptr, as the loader makes it; otherwise
        // shared_from_this() throws.
        const std::shared_ptr<LocalRegionalAd> self = shared_from_this();
        if (kind_ == RegionalAdKind::Interstitial) shown.Raise();
        // A `shown` listener may have called Destroy(), in which case no test ad appears.
        if (destroyed_) return;
        ShowTestAd([self](TestAdOutcome outcome) {
            if (self->destroyed_) return;
            if (outcome == TestAdOutcome::Failed) return self->failedToShow.Raise(kFailedText);
            // The outcome can be Rewarded for an interstitial too; that one is only dismissed.
            if (outcome == TestAdOutcome::Rewarded && self->kind_ == RegionalAdKind::Rewarded)
                self->rewarded.Raise();
            // Checked again because the `rewarded` listener may have destroyed the ad.
            if (!self->destroyed_) self->dismissed.Raise();
        });
    }
    // Silences the ad rather than stopping it: a test ad already showing runs on, but its outcome
    // raises nothing.
    void Destroy() override { destroyed_ = true; }

private:
    RegionalAdKind kind_;
    bool destroyed_ = false;
};

class LocalRegionalAdLoader final : public RegionalAdLoader {
public:
    explicit LocalRegionalAdLoader(RegionalAdKind kind) : kind_(kind) {}
    void Load(const std::string&) override {
        // The caller must keep the loader until the next frame, or neither event comes. HasAds()
        // is read on that frame, not when Load() is called.
        NextFrame(alive_, [this] {
            if (TestAdSettings::Get().HasAds())
                loaded.Raise(std::make_shared<LocalRegionalAd>(kind_));
            else
                failedToLoad.Raise("no test ad");
        }).Forget();
    }

private:
    RegionalAdKind kind_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class LocalRegionalAdNetwork final : public RegionalAdNetwork {
public:
    std::shared_ptr<RegionalAdLoader> CreateLoader(RegionalAdKind kind) override {
        return std::make_shared<LocalRegionalAdLoader>(kind);
    }
};

}  // namespace

std::unique_ptr<MediationPackage> MakeLocalMediationPackage() {
    return std::make_unique<LocalMediationPackage>();
}
std::unique_ptr<SecondMediationPackage> MakeLocalSecondMediationPackage() {
    return std::make_unique<LocalSecondMediationPackage>();
}
std::unique_ptr<RegionalAdNetwork> MakeLocalRegionalAdNetwork() {
    return std::make_unique<LocalRegionalAdNetwork>();
}

}  // namespace engine::services::ads
