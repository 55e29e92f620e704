/*
 * Registers the builder that fills the boot scene. When the scene is built, a local KeptObjects
 * puts up the game's long-lived services and managers one after another, each under an object name
 * and some with a set-up function that fills in their content. Those functions are partly here,
 * for analytics, money, remote variables and notifications, and partly come from the content
 * headers. A check before the Pelorin client and a restart after it handle a scene built again
 * while that client is still kept. The LoadingGame object comes last, after the kept objects have
 * been asked for.
 */
#include "content/scenes/BootScene.hpp"

#include <string>

#include "content/Content.hpp"
#include "content/ContentFolder.hpp"
#include "content/building/PieceTemplates.hpp"
#include "content/guided/CheatModeSettings.hpp"
#include "content/guided/SeasonalEventsContent.hpp"
#include "content/items/ItemContent.hpp"
#include "content/monetization/AdsContent.hpp"
#include "content/online/PelorinContent.hpp"
#include "content/online/SocialContent.hpp"
#include "content/player/PlayerBodies.hpp"
#include "content/pvp/PvPContent.hpp"
#include "content/scenes/CustomizationScreen.hpp"
#include "content/scenes/KeptObjects.hpp"
#include "content/shop/ShopContent.hpp"
#include "content/text/LocalizationContent.hpp"
#include "content/trade/TradeContent.hpp"
#include "content/transport/TransportContent.hpp"
#include "content/ui/windowkit/WindowKitContent.hpp"
#include "content/utils/UtilsContent.hpp"
#include "content/world/IslandCatalogue.hpp"
#include "content/world/LandAnimals.hpp"
#include "content/world/OceanEffects.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/services/analytics/AnalyticsServiceStarter.hpp"
#include "engine/services/notifications/LocalNotificationsStarter.hpp"
#include "game/GameInfo.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/boot/LoadingGame.hpp"
#include "game/core/boot/z_EngineGameServices.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/rateus/RateUsManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/z_CheatMode.hpp"
#include "game/guided/z_HalloweenManager.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/NotificationManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/modules/social/LeaderboardsManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_AdPlacementApplyRemoteConfig.hpp"
#include "game/monetization/z_AdProviderApplyRemoteConfig.hpp"
#include "game/monetization/z_AdsLimiter.hpp"
#include "game/monetization/z_Analytics.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/monetization/z_ServiceAnalyticsTransport.hpp"
#include "game/monetization/z_UserReporter.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/pvp/PvPProfileController.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/LoadingCanvas.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/utils/debug/FPSMeterContoller.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "game/utils/savable/z_SavableVarManager.hpp"
#include "game/world/IslandManager.hpp"

namespace content {
namespace {

// Announces the start and, kept across scene loads, the quit.
class BootAnnouncer final : public engine::Behaviour {
protected:
    // The app is already current when Start runs, so the name, version and data folder can be read
    // here; the line ties a log to one build and one save location.
    void Start() override {
        const auto& app = engine::App::Current().application();
        engine::LogInfo(std::string(game::GameInfo::kProductName) + " " + app.version +
                        " started (data folder: " + app.persistentDataPath + ")");
    }
    void OnApplicationQuit() override { engine::LogInfo("Quitting"); }
};

void SetUpAnalyticsService(engine::services::AnalyticsServiceStarter& starter) {
    // The bundle id serves as the service's app key. The user reporter below is given the same
    // backend, so both follow a change of Pelorin::BackendUrl.
    starter.appKey = std::string(game::GameInfo::kBundleId);
    starter.backendUrl = Pelorin::BackendUrl();
}

// The front's one transport, to the analytics service.
void SetUpAnalyticsFront(z_Analytics& front) {
    // The transport sits on the front's own object. It is appended without a look for an earlier
    // one, so one call per front gives one transport and a second call would add another.
    front.transports.emplace_back(front.gameObject().AddComponent<z_ServiceAnalyticsTransport>());
}

void SetUpMoneyManager(MoneyManager& money) {
    SetUpShopPacks(money);
    // The two icon fields take template names, not objects, so both templates have to be
    // registered before an icon is made from them.
    money.pearlIconTemplate = kFlyIconTemplate;
    money.shellPearlIconTemplate = kShellPearlFlyIconTemplate;
}

// A stored set of remote variables is refreshed after six hours.
void SetUpRemoteConfig(RemoteConfig& config) {
    // In seconds: 6 * 60 * 60 = 21600.
    config.secondsBetweenFetch = 6 * 60 * 60;
}

void SetUpNotifications(Torvane::NotificationManager& notifications) {
    // The path is put together from the running app's content folder and stored as text, so the
    // picture itself isn't opened here.
    notifications.largeIcon =
        (ContentFolder(engine::App::Current()) / "data" / "notifications" / "large_icon.png").string();
}

}  // namespace

void RegisterBootScene(engine::App& app) {
    // The lambda captures nothing, so it can run long after this call; the set-up code that needs
    // the app asks App::Current() instead of holding on to the reference.
    app.scenes().RegisterBuilder(kBootScene, [](engine::Scene&) {
        KeptObjects kept;
        kept.Service<BootAnnouncer>("Boot");
        kept.Service<z_FileSystemManager>("FileSystemManager");
        kept.Service<z_SavableVarManager>("SavableVarManager");
        kept.Manager<Torvane::z_SaveStore>("SaveStore");
        kept.Manager<LoadingCanvas>("LoadingCanvas");
        kept.Manager<Torvane::SceneController>("SceneController");
        kept.Manager<Torvane::z_EngineGameServices>("EngineGameServices");
        kept.Manager<GameServicesManager>("GameServicesManager", SetUpGameServices);
        kept.Service<StatsManager>("StatsManager");
        kept.Service<Kestrix::Utils::LeaderboardsManager>("LeaderboardsManager");
        kept.Manager<SettingsGameManager>("SettingsGameManager");
        kept.Manager<LocalizationManager>("LocalizationManager", [](LocalizationManager& localization) {
            localization.localizationProgress = LoadLocalizationProgress();
        });
        kept.Manager<AssetsPreloader>("AssetsPreloader", [](AssetsPreloader& preloader) {
            // The registry must exist by the time this set-up runs. The player bodies replace what
            // customizationObjects held, while the three calls below get the whole preloader to
            // add their own assets.
            preloader.registry->customizationObjects = PlayerBodyAssets();
            AddIslandAssets(preloader);
            AddLandAnimalAssets(preloader);
            AddTradeAssets(preloader);
        });
        kept.Manager<z_DailyBonusManager>("DailyBonusManager");
        kept.Manager<RemoteConfig>("RemoteConfig", SetUpRemoteConfig);
        kept.Service<engine::services::LocalNotificationsStarter>("LocalNotifications");
        kept.Manager<Torvane::NotificationManager>("NotificationManager", SetUpNotifications);
        kept.Manager<z_SaveLoadCustomizationManager>("SaveLoadCustomizationManager");
        kept.Manager<ChristmasManager>("ChristmasManager", SetUpChristmas);
        kept.Manager<Torvane::z_HalloweenManager>("HalloweenManager", SetUpHalloween);
        // The service is put up before the front whose transport sends to it.
        kept.Service<engine::services::AnalyticsServiceStarter>("AnalyticsService", SetUpAnalyticsService);
        kept.Service<z_Analytics>("AnalyticsFront", SetUpAnalyticsFront);
        // Mind the names: the object called Analytics carries ZudiDuveziviz, while z_Analytics is
        // on AnalyticsFront, so a search by object name and one by type lead to different objects.
        kept.Manager<ZudiDuveziviz>("Analytics");
        kept.Manager<z_UserReporter>(
            "UserReporter", [](z_UserReporter& reporter) { reporter.apiBaseUrl = Pelorin::BackendUrl(); });
        kept.Manager<MoneyManager>("MoneyManager", SetUpMoneyManager);
        kept.Service<PvPProfileController>("PvPProfileController", SetUpPvPProfile);
        kept.Manager<SmartOfferItemsController>("SmartOfferItemsController", SetUpSmartOffers);
        kept.Service<ShopManager>("ShopManager");
        kept.Service<z_AdPlacementApplyRemoteConfig>("AdPlacementApplyRemoteConfig", SetUpAdPlacementConfig);
        kept.Service<z_AdProviderApplyRemoteConfig>("AdProviderApplyRemoteConfig");
        kept.Manager<z_AdsLimiter>("AdsLimiter");
        kept.Manager<z_AdManager>("AdManager", SetUpAdManager);
        kept.Manager<z_EconomyManager>("EconomyManager");
        kept.Manager<IslandManager>("IslandManager", SetUpIslandManager);
        kept.Manager<RateUsManager>("RateUsManager");
        kept.Manager<ui_WindowManager>("WindowManager", SetUpWindowManager);
        // Asked before the next line, since afterwards a Pelorin object exists in either case. On
        // the first build it is false and the client just starts; on a later build, with the
        // client still kept, it is true and RestartPelorin runs.
        const bool clientKept = kept.Has("Pelorin");
        kept.Service<Pelorin::z_Pelorin>("Pelorin", SetUpPelorin);
        if (clientKept) RestartPelorin();
        kept.Manager<Torvane::UI::Utils::z_CheatMode>("CheatMode", ConfigureCheatCode);
        kept.Manager<PlayerSpawner>("PlayerSpawner", [](PlayerSpawner& spawner) {
            spawner.NetTransportTemplates = NetTransportTemplates();
            spawner.CustomizationTemplate = kCustomizationScreenTemplate;
        });
        // Here before the game manager wakes, which switches it on.
        kept.Manager<FPSMeterContoller>("FPSMeter");
        kept.Service<Torvane::EntitiesManager>("EntitiesManager", SetUpEntitiesManager);
        // These two are kept by template name, instead of being built around one component type
        // like the objects above.
        for (const char* name : {kDatabaseItemTemplate, kLayerManagerTemplate}) kept.Template(name);
        // Created directly and not through kept, so it belongs to this scene, and a new one is
        // made each time the scene is built.
        engine::SceneObject::Create("LoadingGame").AddComponent<Torvane::LoadingGame>();
    });
}

}  // namespace content
