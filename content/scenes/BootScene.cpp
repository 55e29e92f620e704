#include "content/scenes/BootScene.hpp"

#include <map>
#include <string>

#include "content/Content.hpp"
#include "content/building/PieceTemplates.hpp"
#include "content/items/ItemContent.hpp"
#include "content/player/PlayerBodies.hpp"
#include "content/text/LocalizationContent.hpp"
#include "content/trade/TradeContent.hpp"
#include "content/transport/TransportContent.hpp"
#include "content/ui/windowkit/WindowKitContent.hpp"
#include "content/utils/UtilsContent.hpp"
#include "content/world/IslandCatalogue.hpp"
#include "content/world/LandAnimals.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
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
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_AdsLimiter.hpp"
#include "game/monetization/z_DailyBonusManager.hpp"
#include "game/monetization/z_EconomyManager.hpp"
#include "game/player/PlayerSpawner.hpp"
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
    void Start() override {
        const auto& app = engine::App::Current().application();
        engine::LogInfo(std::string(game::GameInfo::kProductName) + " " + app.version +
                        " started (data folder: " + app.persistentDataPath + ")");
    }
    void OnApplicationQuit() override { engine::LogInfo("Quitting"); }
};

// An application-wide manager on an object of its own, kept across scene loads.
template <class T>
T& AddKeptManager(const std::string& name) {
    T& manager = engine::SceneObject::Create(name).AddComponent<T>();
    manager.doNotDestroyOnLoad = true;
    return manager;
}

// A library service that would otherwise be made on first use in whatever scene is active, and
// go with it; the quit-time save needs it after every scene load.
template <class T>
T& AddKeptService(const std::string& name) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    T& service = object.AddComponent<T>();
    engine::DontDestroyOnLoad(object);
    return service;
}

// The pearl prices of the shop's packs of extra inventory cells.
std::map<ItemPackType, int32_t> ExtraCellPackPrices() {
    return {{ItemPackType::INVENTORY_SLOT_1, 320}, {ItemPackType::INVENTORY_SLOT_10, 2400}};
}

}  // namespace

void RegisterBootScene(engine::App& app) {
    app.scenes().RegisterBuilder(kBootScene, [](engine::Scene&) {
        AddKeptService<BootAnnouncer>("Boot");
        AddKeptService<z_FileSystemManager>("FileSystemManager");
        AddKeptService<z_SavableVarManager>("SavableVarManager");
        AddKeptManager<Torvane::z_SaveStore>("SaveStore");
        AddKeptManager<LoadingCanvas>("LoadingCanvas");
        AddKeptManager<Torvane::SceneController>("SceneController");
        AddKeptManager<Torvane::z_EngineGameServices>("EngineGameServices");
        AddKeptManager<SettingsGameManager>("SettingsGameManager");
        AddKeptManager<LocalizationManager>("LocalizationManager").localizationProgress =
            LoadLocalizationProgress();
        auto& preloader = AddKeptManager<AssetsPreloader>("AssetsPreloader");
        preloader.registry->customizationObjects = PlayerBodyAssets();
        AddIslandAssets(preloader);
        AddLandAnimalAssets(preloader);
        AddTradeAssets(preloader);
        AddKeptManager<z_DailyBonusManager>("DailyBonusManager");
        AddKeptManager<z_SaveLoadCustomizationManager>("SaveLoadCustomizationManager");
        AddKeptManager<ChristmasManager>("ChristmasManager");
        AddKeptManager<Torvane::z_HalloweenManager>("HalloweenManager");
        AddKeptManager<ZudiDuveziviz>("Analytics");
        AddKeptManager<MoneyManager>("MoneyManager").packPrices = ExtraCellPackPrices();
        AddKeptService<ShopManager>("ShopManager");
        AddKeptManager<z_AdsLimiter>("AdsLimiter");
        AddKeptManager<z_AdManager>("AdManager");
        AddKeptManager<z_EconomyManager>("EconomyManager");
        SetUpIslandManager(AddKeptManager<IslandManager>("IslandManager"));
        AddKeptManager<RateUsManager>("RateUsManager");
        SetUpWindowManager(AddKeptManager<ui_WindowManager>("WindowManager"));
        AddKeptManager<Torvane::UI::Utils::z_CheatMode>("CheatMode");
        AddKeptManager<PlayerSpawner>("PlayerSpawner").NetTransportTemplates = NetTransportTemplates();
        // Here before the game manager wakes, which switches it on.
        AddKeptManager<FPSMeterContoller>("FPSMeter");
        SetUpEntitiesManager(AddKeptService<Torvane::EntitiesManager>("EntitiesManager"));
        for (const char* kept : {kDatabaseItemTemplate, kLayerManagerTemplate})
            if (engine::SceneObject* object = engine::App::Current().templates().Instantiate(kept))
                engine::DontDestroyOnLoad(*object);
        engine::SceneObject::Create("LoadingGame").AddComponent<Torvane::LoadingGame>();
    });
}

}  // namespace content
