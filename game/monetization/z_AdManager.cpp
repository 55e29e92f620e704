/*
 * Runs a rewarded ad from request to answer. Start-up collects the active child providers, waits a
 * limited time for consent, subscribes to their events and then initializes them. TryShow checks a
 * request step by step, refusing with a reported reason, and hands an accepted one to the Show
 * coroutine, which pauses the game's sound and weather, awaits the provider and answers the
 * callback. Provider events and Show meet in playerRewarded: the event sets it, Show reads it
 * after the ad.
 */
#include "game/monetization/z_AdManager.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/audio/SoundSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/modules/z_TaskExtension.hpp"
#include "game/monetization/ads/z_MediationAdProvider.hpp"
#include "game/monetization/z_Analytics.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/WeatherManager.hpp"

engine::Task<> z_AdManager::InitInternal() {
    providers.clear();
    for (z_BaseAdProvider* provider : GetComponentsInChildren<z_BaseAdProvider>())
        if (provider->isActiveAndEnabled()) providers.emplace_back(*provider);
    if (mediationAdProvider) {
        const engine::Ref<z_AdManager> self(*this);
        // Errors and the time-out of the consent flow are swallowed, so a failed or hanging
        // consent form delays the providers but doesn't stop them.
        co_await z_TaskExtension::IgnoreErrors(
            engine::WithTimeout(mediationAdProvider->StartConsentFlow(), kConsentTimeout));
        // The manager can be destroyed during the wait; past this point its members are used
        // again.
        if (!self) co_return;
    }
    // All handlers are attached before the first provider starts, so an event raised during
    // start-up is not missed.
    for (const engine::Ref<z_BaseAdProvider>& provider : providers) AttachHandlers(*provider);
    for (const engine::Ref<z_BaseAdProvider>& provider : providers) {
        // Caught per provider, so one that throws leaves the others to start.
        try {
            provider->Initialize();
        } catch (const std::exception& failure) {
            engine::LogError(
                "Ad provider " + provider->gameObject().name() + " failed to start: " + failure.what(),
                provider.get());
        }
    }
    // Gives ad reports a provider name before any show, since analytics reads it from
    // lastUsedProvider.
    if (!providers.empty()) lastUsedProvider = providers.front();
}

void z_AdManager::AttachHandlers(z_BaseAdProvider& provider) {
    // The lobby's disconnect time-out is held off from the moment the ad appears; reward, close
    // and failed show each release it, so whichever event comes first ends the hold.
    provider.onShown.Subscribe(
        [this] {
            playerRewarded = false;
            LobbyController::SetPreventDisconnectTimeout(true);
            if (lastUsedPlacement) Report(z_AdAction::Showed, *lastUsedPlacement);
        },
        this);
    provider.onUserRewarded.Subscribe(
        [this] {
            playerRewarded = true;
            LobbyController::SetPreventDisconnectTimeout(false);
        },
        this);
    provider.onClosed.Subscribe([] { LobbyController::SetPreventDisconnectTimeout(false); }, this);
    provider.onShowFailed.Subscribe([] { LobbyController::SetPreventDisconnectTimeout(false); }, this);
}

void z_AdManager::SortProviders() {
    std::stable_sort(providers.begin(), providers.end(),
                     [](const engine::Ref<z_BaseAdProvider>& a, const engine::Ref<z_BaseAdProvider>& b) {
                         // The lowest number is asked first: priorities 2, 1, 2 become 1, 2, 2,
                         // with the two equal ones in their former order.
                         return a->priority < b->priority;
                     });
}

void z_AdManager::TryShow(const z_AdPlacementRef& placement, Callback callback) {
    if (!placement) return;
    if (isAnyAdShowing_) {
        if (callback) callback(false);
        return;
    }
    lastUsedPlacement = placement;
    // A disabled placement is answered but not reported, as the request is only reported below.
    if (!placement->enabled) {
        if (callback) callback(false);
        return;
    }
    Report(z_AdAction::Request, *placement);
    // From here the first failing check decides the reason reported, so the order of the checks
    // matters to the statistics.
    if (!initialized()) return Refuse(callback, z_AdAction::FailedShowNotInitialized, *placement);
    if (!placement->ignoreAllTimeouts && !GetTimeout(*placement).isElapsed())
        return Refuse(callback, z_AdAction::FailedShowPlacementTimeout, *placement);
    const auto loaded = std::find_if(providers.begin(), providers.end(), [&](const auto& provider) {
        return provider && provider->IsAdLoaded(placement->type);
    });
    if (loaded == providers.end()) return Refuse(callback, z_AdAction::FailedShowNotLoaded, *placement);
    // Set before the remaining check and the show, so that their reports name the provider that
    // had the ad.
    lastUsedProvider = *loaded;
    if (!CanShowAdsForThisPlayer(placement->type))
        return Refuse(callback, z_AdAction::FailedShowPremiumPlayer, *placement);
    if (saveGameBeforeShowAds) {
        // A failed save is logged and the ad still runs.
        try {
            if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->SaveAll(true, false);
        } catch (const std::exception& failure) {
            engine::LogError(std::string("Saving before the ad failed: ") + failure.what(), this);
        }
    }
    // The coroutine outlives this call, so it gets references to the manager and the provider and
    // owns the placement reference and callback.
    Show(engine::Ref<z_AdManager>(*this), placement, *loaded, std::move(callback)).Forget();
}

engine::Task<> z_AdManager::Show(engine::Ref<z_AdManager> self, z_AdPlacementRef placement,
                                 engine::Ref<z_BaseAdProvider> provider, Callback callback) {
    bool failed = false;
    try {
        self->Report(z_AdAction::Started, *placement);
        // Clears the reward of an earlier ad, which would otherwise be paid again.
        self->playerRewarded = false;
        self->SetPaused(true);
        co_await provider->ShowAsync(placement->type);
        co_await engine::WaitForSeconds(kAfterShowWait);
    } catch (const std::exception& failure) {
        engine::LogError(failure.what());
        // Only noted here, so that a failure passes through the same resume below as a success;
        // returning at once would leave sound and weather paused.
        failed = true;
    }
    // If the manager went away during the ad, nothing is resumed and the callback is not called.
    if (!self) co_return;
    self->SetPaused(false);
    // An ad closed without a reward leaves the time-out alone, so the player may try again at
    // once; a reward or a failure restarts it.
    if (failed || self->playerRewarded)
        self->GetTimeout(*placement).Reset(static_cast<float>(placement->timeoutInSeconds));
    if (failed) {
        if (callback) callback(false);
        self->Report(z_AdAction::FailedShow, *placement);
        co_return;
    }
    const bool rewarded = self->playerRewarded;
    if (rewarded) self->Report(z_AdAction::PlayerRewarded, *placement);
    if (callback) callback(rewarded);
}

void z_AdManager::Refuse(const Callback& callback, z_AdAction action, const z_AdPlacement& placement) const {
    if (callback) callback(false);
    Report(action, placement);
}

void z_AdManager::Report(z_AdAction action, const z_AdPlacement& placement) const {
    if (z_Analytics* analytics = z_Analytics::Instance()) analytics->ReportAd(action, &placement);
}

void z_AdManager::SetPaused(bool paused) {
    isAnyAdShowing_ = paused;
    if (WeatherManager* weather = WeatherManager::Instance()) weather->SetPause(paused);
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    sound.PauseAllEvents(paused);
    if (paused)
        sound.SuspendMixer();
    else
        sound.ResumeMixer();
}

bool z_AdManager::IsAdLoaded(const z_AdPlacement& placement) const {
    return std::any_of(providers.begin(), providers.end(), [&](const auto& provider) {
        return provider && provider->IsAdLoaded(placement.type);
    });
}

// Asks ahead what TryShow checks of an enabled placement, without reporting. It isn't const
// because GetTimeout may add an entry.
bool z_AdManager::IsAdReadyToShow(const z_AdPlacement& placement) {
    return initialized() && placement.enabled &&
           (placement.ignoreAllTimeouts || GetTimeout(placement).isElapsed()) &&
           CanShowAdsForThisPlayer(placement.type) && IsAdLoaded(placement);
}

bool z_AdManager::IsPlacementAvailable(const z_AdPlacement& placement) const {
    return placement.enabled && CanShowAdsForThisPlayer(placement.type);
}

z_AdTimeout& z_AdManager::GetTimeout(const z_AdPlacement& placement) {
    // Keyed by the placement's address, so two objects with equal settings have separate
    // time-outs. The entry is made on first use, with the start time-out; later changes to
    // startTimeoutInSeconds don't touch it.
    const auto found = timeoutPerPlacement.find(&placement);
    if (found != timeoutPerPlacement.end()) return found->second;
    return timeoutPerPlacement
        .emplace(&placement, z_AdTimeout::StartingIn(static_cast<float>(placement.startTimeoutInSeconds)))
        .first->second;
}

z_AdTimeout& z_AdManager::GetTimeout(z_AdType type) {
    return timeoutPerAdType.try_emplace(type, z_AdTimeout::StartingIn(0.0f)).first->second;
}

void z_AdManager::ResetAllTimeouts() {
    for (auto& [placement, timeout] : timeoutPerPlacement) timeout.Reset(0.0f);
    for (auto& [type, timeout] : timeoutPerAdType) timeout.Reset(0.0f);
}
