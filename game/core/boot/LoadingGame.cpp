/*
 * Runs the start-up as one chain of steps, most of them awaited so that a service has finished
 * before the next step begins. The player folder is settled before the settings, the settings
 * before the language, and the scene load comes last. A required object that is missing throws and
 * ends the chain, except in the steps wrapped in IgnoreErrors or started with Forget.
 */
#include "game/core/boot/LoadingGame.hpp"

#include "engine/core/Log.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/boot/RequiredSingleton.hpp"
#include "game/core/boot/z_EngineGameServices.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/customization/CustomizationOffer.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/NotificationManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/z_TaskExtension.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_AdPlacementApplyRemoteConfig.hpp"
#include "game/monetization/z_AdProviderApplyRemoteConfig.hpp"
#include "game/monetization/z_AdsLimiter.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/LoadingCanvas.hpp"
#include "game/utils/extensions/z_Utils.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"

namespace Torvane {
namespace {

// The boot's own player folder, used without a backend.
constexpr const char* kFixedPlayerFolder = "Xxdafw6840";

// With a backend named the client signs in (its popups included) and chooses the player folder;
// without one the game plays offline in the fixed folder and sends no request.
engine::Task<> StartOnlineServices() {
    // A missing client counts as offline, just like one with autoInitOnStart off.
    Pelorin::z_Pelorin* client = Pelorin::z_Pelorin::Instance();
    const bool online = client && client->autoInitOnStart;
    if (online)
        co_await client->WaitInitialized();
    else
        engine::LogInfo("Online services: no backend named, playing offline");
    z_FileSystemManager& files = *z_FileSystemManager::Instance();
    // A folder that is already set is kept; the fixed one only fills an empty name.
    if (!files.playerFolderName.empty()) co_return;
    // Offline, an empty name is the normal case, so only the online case logs an error.
    if (online) engine::LogError("The backend client chose no player folder; the fixed one is used");
    files.SetPlayerFolder(kFixedPlayerFolder);
}

}  // namespace

engine::Task<> LoadingGame::LoadGame() {
    z_Utils::DebugTimeStart();
    RequiredSingleton<LoadingCanvas>().SetVisible(true);
    z_SaveStore::SetPreventSave(true);
    // Once per app: the boot scene loads again after an account change.
    if (!z_SaveStore::initialised()) z_SaveStore::Init();
    engine::TweenManager::Current();  // the tweening library with its default settings

    // A failure of these services is passed over, whereas an exception in a bare await such as
    // services.Init below ends LoadGame.
    co_await z_TaskExtension::IgnoreErrors(InitRequired<z_EngineGameServices>());
    GameServicesManager& services = RequiredSingleton<GameServicesManager>();
    co_await services.Init();
    services.RequestAdsTrackingIosPermission();
    z_Utils::DebugTimeStep("Services");

    co_await StartOnlineServices();
    z_Utils::DebugTimeStep("Init file system");

    // StartOnlineServices has returned by now, so the player folder name is set before the
    // settings start.
    co_await InitRequired<SettingsGameManager>();
    z_Utils::DebugTimeStep("Settings");

    LocalizationManager& localization = RequiredSingleton<LocalizationManager>();
    localization.Init();
    // Read from the settings model, so the settings must be up first. An empty code selects the
    // default language; a code such as "en" is passed on as it is.
    const std::string languageCode = RequiredSingleton<SettingsGameManager>().model().languageCode;
    if (languageCode.empty())
        localization.ResetLanguageDefault();
    else
        localization.SetLanguage(languageCode);
    z_Utils::DebugTimeStep("Localization");

    co_await InitRequired<z_DailyBonusManager>();
    z_Utils::DebugTimeStep("Daily Bonus");

    co_await InitRequired<z_SaveLoadCustomizationManager>();
    z_Utils::DebugTimeStep("Customization");

    // Like the online services, this step may fail without stopping the boot, so the steps after
    // it must not rely on fetched values.
    co_await z_TaskExtension::IgnoreErrors(InitRequired<RemoteConfig>());
    z_Utils::DebugTimeStep("Remote Config");

    LobbyController::Init();
    // These three are started but not awaited, so the steps below cannot count on them having
    // finished.
    InitRequired<ChristmasManager>().Forget();
    InitRequired<ZudiDuveziviz>().Forget();
    InitRequired<StatsManager>().Forget();
    co_await InitRequired<MoneyManager>();
    co_await InitRequired<SmartOfferItemsController>();
    CustomizationOffer::Init();
    z_Utils::DebugTimeStep("Managers");

    z_AdPlacementApplyRemoteConfig::Init();
    co_await InitRequired<z_AdsLimiter>();
    co_await InitRequired<z_AdManager>();
    z_AdProviderApplyRemoteConfig::Init();
    z_Utils::DebugTimeStep("Ads");

    co_await InitRequired<NotificationManager>();
    z_Utils::DebugTimeStep("Notifications");

    RequiredSingleton<AssetsPreloader>().AddDownloaderService();
    SceneController& scenes = RequiredSingleton<SceneController>();
    // Runs on the SceneController, not on this component, and is not awaited, so the total logged
    // next does not wait for the scene to load.
    scenes.StartRoutine(scenes.LoadSurvivalSceneFromLoading());
    z_Utils::DebugTimeEnd("LoadGame");
}

}  // namespace Torvane
