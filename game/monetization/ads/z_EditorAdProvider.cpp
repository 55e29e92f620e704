/*
 * Shows an ad by opening the matching test panel and turning the way it was left into the
 * provider's notifications.
 */
#include "game/monetization/ads/z_EditorAdProvider.hpp"

engine::Task<> z_EditorAdProvider::ShowAsync(z_AdType type) {
    engine::Ref<z_AdMockInEditor> panel;
    if (type == z_AdType::RewardedVideo)
        panel = mockInEditorRewarded;
    else if (type == z_AdType::Interstitial)
        panel = mockInEditorInterstitial;
    else
        ThrowUnsupportedAdType(type);
    if (!panel) throw std::logic_error("No test ad panel for " + engine::EnumName(type));
    const engine::Ref<z_EditorAdProvider> self(*this);
    panel->Show();
    OnShown();
    co_await engine::WaitUntil([panel] { return !panel || !panel->isShowing(); });
    // Either object may be destroyed during the wait, so both are checked again before use.
    if (!self) co_return;
    // Everything but a reward is reported as closed, a destroyed panel included.
    if (panel && panel->rewarded)
        OnUserRewarded();
    else
        OnClosed();
}
