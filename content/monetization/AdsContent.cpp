/*
 * Builds the ad side of the game in code: named placements, the providers under the ad manager,
 * the full-screen test ad and the shop's watch buttons. AdPlacementAsset is the shared way to a
 * placement; its callback derives type, time-out and enabled state from two name lists, and the
 * other set-up functions fetch their placements through it. SetUpAdManager builds the test panel
 * first, because the test-ad callback and the editor provider both keep a reference to it.
 * Callbacks hold an engine::Ref and check it before use, so one that outlives its object does not
 * touch it.
 */
#include "content/monetization/AdsContent.hpp"

#include <array>

#include "content/scenes/InterfaceHelpers.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/services/ads/TestAd.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/ads/AdRewardTimeoutListener.hpp"
#include "game/monetization/ads/ShowAdsReward.hpp"
#include "game/monetization/ads/z_AdAutorunManager.hpp"
#include "game/monetization/ads/z_AdMockInEditor.hpp"
#include "game/monetization/ads/z_EditorAdProvider.hpp"
#include "game/monetization/ads/z_GameAdEventListener.hpp"
#include "game/monetization/ads/z_MediationAdProvider.hpp"
#include "game/monetization/ads/z_RegionalAdProvider.hpp"
#include "game/monetization/ads/z_SecondMediationAdProvider.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_AdPlacementApplyRemoteConfig.hpp"

namespace content {
namespace {

using engine::SceneObject;
using engine::ui::CreateUiObject;
using engine::ui::RectOf;
using Torvane::Island::CurrencyType;

// Matched by text against the placement's name in AdPlacementAsset, and walked again by
// SetUpAdPlacementConfig. A placement requested under a name missing from this list gets neither
// the rewarded type nor the time-out there, so a new rewarded offer needs its name added here.
constexpr std::array kRewardedPlacements{"ShopPearls",
                                         "ShopShellPearls",
                                         "DailyBonusX2",
                                         "SpeedUp",
                                         "WatchAdsOffer",
                                         "RouteList",
                                         "IslandResourceComplete",
                                         "RespawnWithItems",
                                         "RespawnWithoutItems",
                                         "CraftForAds",
                                         "UnlockForAds"};
// This list only switches placements off. Their types are set by separate name checks in
// AdPlacementAsset, so a name added here needs its own type line as well.
constexpr std::array kDisabledPlacements{"Autorun", "AppReturn"};
// In seconds, and applied to the names in kRewardedPlacements. "Autorun" is a rewarded video too
// but is not in that list, so it keeps its default time-out.
constexpr int32_t kRewardedTimeout = 30;
// Above every other canvas of the game.
constexpr int kTestAdSortingOrder = 1000;
constexpr float kTestAdSeconds = 5.0f;
constexpr engine::Color kTestAdColor{0.02f, 0.02f, 0.05f, 0.97f};
constexpr engine::Color kCardColor{0.08f, 0.2f, 0.3f, 0.95f};

// Stretches the object over its parent. With the anchors on opposite corners the size delta is a
// difference from the parent's size, so zero means exactly as large, and it follows later
// resizing.
void Fill(SceneObject& object) {
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

// The position is an offset from the parent's centre. The button is made without a click handler,
// so whoever receives the reference has to attach one.
engine::Ref<engine::ui::Button> ButtonAt(SceneObject& parent, const std::string& name, const std::string& key,
                                         const engine::Vector2& at) {
    SceneObject& button = LabelledButton(parent, name, {260.0f, 64.0f}, key, {});
    engine::ui::RectTransform& rect = RectOf(button);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(at);
    return engine::Ref<engine::ui::Button>(*button.GetComponent<engine::ui::Button>());
}

// The full-screen test ad, hidden until an ad shows; the local ad packages show it too.
z_AdMockInEditor& AddTestAdPanel() {
    SceneObject& root = CreateUiObject("TestAdCanvas");
    // The test-ad callback and the editor provider keep references to the panel for longer than
    // one scene. Without this the panel would go away with the scene that was open when it was
    // built.
    engine::DontDestroyOnLoad(root);
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(kTestAdSortingOrder);
    AddInterfaceScaler(root);
    SceneObject& panel = CreateUiObject("TestAd", &RectOf(root));
    Fill(panel);
    panel.AddComponent<engine::ui::Image>().SetColor(kTestAdColor);
    auto& mock = panel.AddComponent<z_AdMockInEditor>();
    mock.countdownSeconds = kTestAdSeconds;
    SceneObject& title = CreateUiObject("Title", &RectOf(panel));
    FromTopLeft(title, {1280.0f, 120.0f}, {0.0f, 120.0f});
    Label(title, "Text", "Test ad \xE2\x80\x93 no ad network", 40, kInk);
    SceneObject& countdown = CreateUiObject("Countdown", &RectOf(panel));
    FromTopLeft(countdown, {1280.0f, 120.0f}, {0.0f, 260.0f});
    mock.countdownText = engine::Ref<engine::ui::Text>(Label(countdown, "Text", "", 64, kInk));
    mock.noRewardButton = ButtonAt(panel, "NoRewardButton", "Ads/TestAd/Close", {-160.0f, -200.0f});
    mock.yesRewardButton = ButtonAt(panel, "YesRewardButton", "Ads/TestAd/Reward", {160.0f, -200.0f});
    // Takes no arguments and works from the two button fields, so both must be assigned before
    // this call.
    mock.BindButtons();
    // Hides the panel alone; its canvas stays active, so switching the panel on is enough to show
    // the ad.
    panel.SetActive(false);
    return mock;
}

// Each provider gets a child object of its own, so one can be switched off without touching the
// manager or the other providers. The calls in SetUpAdManager run in the order in which the
// providers are to be asked, so keep that order when adding one.
template <class Provider>
Provider& AddProvider(z_AdManager& manager, const std::string& name, bool active = true) {
    SceneObject& child = SceneObject::Create(name);
    child.transform().SetParent(&manager.transform());
    Provider& provider = child.AddComponent<Provider>();
    child.SetActive(active);
    return provider;
}

// Builds one holder with two children of the same size: the watch button and a card that covers
// its place while the time-out runs. ShowAdsReward handles the click, and AdRewardTimeoutListener
// gets references to both children. The same currency goes to both components, so they refer to
// the same reward.
void AddWatchButton(ShopWindow& window, SceneObject& area, CurrencyType currency,
                    const std::string& placement, const std::string& key, float top) {
    SceneObject& holder = CreateUiObject(engine::EnumName(currency) + "WatchAd", &RectOf(area));
    FromTopLeft(holder, {216.0f, 160.0f}, {0.0f, top});
    SceneObject& button = LabelledButton(holder, "WatchAdButton", {216.0f, 160.0f}, key, {});
    RectOf(button).SetAnchoredPosition({0.0f, 0.0f});
    auto& reward = holder.AddComponent<ShowAdsReward>();
    reward.shopWindow = engine::Ref<ShopWindow>(window);
    reward.currencyType = currency;
    reward.adPlacement = AdPlacementAsset(placement);
    const engine::Ref<ShowAdsReward> ref(reward);
    // Captures a checked reference instead of the component itself, so a click that arrives after
    // the component is gone does nothing.
    button.GetComponent<engine::ui::Button>()->onClick().Subscribe([ref] {
        if (ref) ref->Button_WatchAd();
    });
    SceneObject& timeout = CreateUiObject("Timeout", &RectOf(holder));
    Fill(timeout);
    timeout.AddComponent<engine::ui::Image>().SetColor(kCardColor);
    // Sits on the holder, not on the button or the card, so switching either of those off does not
    // switch the listener off with it.
    auto& listener = holder.AddComponent<AdRewardTimeoutListener>();
    listener._currencyType = currency;
    listener.showAdsButton = engine::Ref<SceneObject>(button);
    listener.timeoutObj = engine::Ref<SceneObject>(timeout);
    listener.timeoutText = engine::Ref<engine::ui::Text>(Label(timeout, "Text", "", 26, kInk));
    timeout.SetActive(false);
}

}  // namespace

// The callback reads the placement's name, then applies the rules for it. "ShopPearls" becomes a
// rewarded video with a 30 second time-out. "Autorun" misses the first loop, is disabled by the
// second and then gets the rewarded type without that time-out. A name in neither list passes
// through with its defaults.
z_AdPlacementRef AdPlacementAsset(const std::string& name) {
    return z_AdPlacement::Asset(name, [](z_AdPlacement& placement) {
        for (const char* rewarded : kRewardedPlacements)
            if (placement.name == rewarded) {
                placement.type = z_AdType::RewardedVideo;
                placement.timeoutInSeconds = kRewardedTimeout;
            }
        for (const char* disabled : kDisabledPlacements)
            if (placement.name == disabled) placement.enabled = false;
        if (placement.name == "Autorun") placement.type = z_AdType::RewardedVideo;
        if (placement.name == "AppReturn") placement.type = z_AdType::Return;
    });
}

// Appends 11 rewarded and 2 disabled placements, 13 in all. Nothing is cleared first, so a second
// call on the same config would list each placement twice.
void SetUpAdPlacementConfig(z_AdPlacementApplyRemoteConfig& config) {
    for (const char* name : kRewardedPlacements) config.placements.push_back(AdPlacementAsset(name));
    for (const char* name : kDisabledPlacements) config.placements.push_back(AdPlacementAsset(name));
}

void SetUpAdManager(z_AdManager& manager) {
    z_AdMockInEditor& panel = AddTestAdPanel();
    const engine::Ref<z_AdMockInEditor> panelRef(panel);
    engine::services::ads::TestAdSettings& settings = engine::services::ads::TestAdSettings::Get();
    // Both branches must end in the callback: either the panel takes it over, or it is told Failed
    // at once. Without the second branch, an ad requested after the panel was destroyed would
    // never report a result.
    settings.screen = [panelRef](engine::services::ads::TestAdDone done) {
        if (panelRef)
            panelRef->Show(std::move(done));
        else
            done(engine::services::ads::TestAdOutcome::Failed);
    };

    auto& mediation = AddProvider<z_MediationAdProvider>(manager, "Mediation");
    mediation.returnAdPlacement = AdPlacementAsset("AppReturn");
    manager.mediationAdProvider = engine::Ref<z_MediationAdProvider>(mediation);
    // Built and given its ids like the active providers but left switched off, as is the regional
    // one below.
    auto& second = AddProvider<z_SecondMediationAdProvider>(manager, "SecondMediation", false);
    second.androidIds = {"local-app-key", "local-rewarded", "local-interstitial", "local-banner", "local"};
    second.iosIds = second.androidIds;
    auto& regional = AddProvider<z_RegionalAdProvider>(manager, "Regional", false);
    regional.androidIds = {"local-rewarded", "local-interstitial", "local-banner"};
    regional.iosIds = regional.androidIds;
    auto& editor = AddProvider<z_EditorAdProvider>(manager, "Editor");
    // Evaluated once, here at set-up; the editor provider does not follow the settings by itself
    // afterwards.
    editor.isAdLoaded = settings.HasAds();
    // One panel serves both rewarded and interstitial ads, so the two share its countdown and
    // buttons.
    editor.mockInEditorRewarded = panelRef;
    editor.mockInEditorInterstitial = panelRef;
    AddProvider<z_UnsupportedAdProvider>(manager, "Unsupported");

    // These two go on the manager's own object, not on a provider child, so they do not depend on
    // which providers are active.
    manager.gameObject().AddComponent<z_GameAdEventListener>();
    manager.gameObject().AddComponent<z_AdAutorunManager>().adPlacement = AdPlacementAsset("Autorun");
}

// The second holder starts at 180: the first is 160 high, which leaves a gap of 20 between them.
void AddWatchAdButtons(ShopWindow& window, SceneObject& watchAds) {
    AddWatchButton(window, watchAds, CurrencyType::Money, "ShopPearls", "Shop/WatchAd/Pearls", 0.0f);
    AddWatchButton(window, watchAds, CurrencyType::MoneyTrade, "ShopShellPearls", "Shop/WatchAd/ShellPearls",
                   180.0f);
}

}  // namespace content
