/*
 * Assembles the game's scenes in code: RegisterGameScenes gives the scene manager a builder for
 * each scene name and registers the object templates that scene code later refers to by name. The
 * raft and island builders both start from AddWorldScene, which creates input, the world view, the
 * interface, the world services and the managers, and returns the GameManager for the scene to
 * finish. BaseUIManager is the interface's shared state: helpers create objects under one canvas
 * and leave references in its fields, which later helpers read. Call order therefore matters
 * twice, for those references and for which window lies over which.
 */
#include "content/scenes/GameScenes.hpp"

#include <string>

#include "content/building/BurstEffects.hpp"
#include "content/building/FireDovoTemplate.hpp"
#include "content/building/PieceTemplates.hpp"
#include "content/building/RaftBounds.hpp"
#include "content/guided/CheatPanelContent.hpp"
#include "content/guided/ChristmasWindows.hpp"
#include "content/guided/DeveloperToolsContent.hpp"
#include "content/guided/DialogueWindowContent.hpp"
#include "content/guided/SailmanDialogue.hpp"
#include "content/guided/TutorialContent.hpp"
#include "content/items/PickableTemplates.hpp"
#include "content/looks/Looks.hpp"
#include "content/monetization/AdFeaturesContent.hpp"
#include "content/network/HubContent.hpp"
#include "content/network/NetTemplateNames.hpp"
#include "content/network/NetworkContent.hpp"
#include "content/player/BucketContent.hpp"
#include "content/player/PlayerAnimators.hpp"
#include "content/player/PlayerBodies.hpp"
#include "content/player/PlayerContent.hpp"
#include "content/pvp/PvPContent.hpp"
#include "content/pvp/PvPFinishContent.hpp"
#include "content/scenes/Crosshair.hpp"
#include "content/scenes/CutsceneScene.hpp"
#include "content/scenes/GameInterfaceWindows.hpp"
#include "content/scenes/HotbarLayout.hpp"
#include "content/scenes/HudControls.hpp"
#include "content/scenes/InterfaceHelpers.hpp"
#include "content/scenes/InventoryLayout.hpp"
#include "content/scenes/IslandChestWindows.hpp"
#include "content/scenes/MenuWindows.hpp"
#include "content/scenes/PhotoWindows.hpp"
#include "content/scenes/PlayerCameras.hpp"
#include "content/scenes/PlayerTemplates.hpp"
#include "content/scenes/PopupWindows.hpp"
#include "content/scenes/SceneSounds.hpp"
#include "content/scenes/SettingsWindowLayout.hpp"
#include "content/scenes/ShareRaftWindows.hpp"
#include "content/scenes/ShopWindowLayout.hpp"
#include "content/scenes/StatBars.hpp"
#include "content/scenes/TrasherWindowLayout.hpp"
#include "content/scenes/WorldView.hpp"
#include "content/timelines/TimelineContent.hpp"
#include "content/trade/TradePanelsContent.hpp"
#include "content/transport/TransportContent.hpp"
#include "content/ui/CodeKeypadContent.hpp"
#include "content/ui/ColorBrushWindowContent.hpp"
#include "content/ui/EnvironmentTextsContent.hpp"
#include "content/ui/IslandResourceWindows.hpp"
#include "content/ui/IslandTripWindows.hpp"
#include "content/ui/RecipeWindowsContent.hpp"
#include "content/ui/TextInputWindowContent.hpp"
#include "content/ui/ToastContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/weapons/HookContent.hpp"
#include "content/weapons/WeaponsContent.hpp"
#include "content/world/OceanEffects.hpp"
#include "content/world/SceneComponents.hpp"
#include "content/world/SharkContent.hpp"
#include "content/world/WeatherContent.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkTransformView.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "engine/timeline/SignalReceiver.hpp"
#include "engine/timeline/TimelineAsset.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/boot/AppSceneStarter.hpp"
#include "game/core/input/touch/TouchMouseBridge.hpp"
#include "game/core/localization/LocalizationToolsPanel.hpp"
#include "game/core/localization/TranslationToolManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/IntroCutscene.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/MineralPickableParamsSync.hpp"
#include "game/network/NetPlayersManager.hpp"
#include "game/network/NetTemplatePool.hpp"
#include "game/network/PropsGroupSyncPositionView.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/network/friends/FriendListController.hpp"
#include "game/network/friends/FriendListService.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerBuildController.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/saveload/AutosaveGame.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/guided/QuestWindows.hpp"
#include "game/ui/hud/HudMenuKeys.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/windows/ColorBrushPicker.hpp"
#include "game/ui/windows/TextInputWindow.hpp"
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/WaveObjectMover.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/effects/ParticleManager.hpp"
#include "game/world/scene/InertSceneComponents.hpp"

namespace content {
namespace {

using Torvane::GameState;
using Torvane::SceneController;

constexpr const char* kObjectPoolTemplate = "ObjectPool";
// These ids must stay distinct within a scene: of the four, the raft scene uses 1, 2 and 4, the
// island scene 1, 2 and 5. The first two appear in both because AddWorldScene creates their views.
constexpr int32_t kWeatherViewId = 1;     // the scene view of the weather
constexpr int32_t kEffectsViewId = 2;     // the scene view of the effects service
constexpr int32_t kPropsGroupViewId = 4;  // the scene view of the floating props' positions
constexpr int32_t kMineralsViewId = 5;    // the scene view of the island rocks' hit points
constexpr int32_t kShorePlacements = 36;  // the island shore's hand-run placement
constexpr float kBeachOffset = 0.5f;
// The unread-chat badge sits on the corner of the HUD's chat button, the fourth from the right.
constexpr float kChatCounterRight = 3.0f * 96.0f;

// The scene's object pool, from its template when one is registered.
void AddObjectPool() {
    // A registered template wins, so the pool can come with its own setup; without one, a bare
    // object of the same name gets the ObjectPool component. The preload builder calls this, the
    // raft and island builders do not.
    engine::TemplateRegistry& templates = engine::App::Current().templates();
    if (templates.Has(kObjectPoolTemplate))
        templates.Instantiate(kObjectPoolTemplate);
    else
        engine::SceneObject::Create(kObjectPoolTemplate).AddComponent<engine::ObjectPool>();
}

// Wraps the window in the Ref that the interface manager's fields hold. Where a layout helper
// needs the concrete window, AddInterface calls AddWindowObject directly and makes the Ref
// afterwards.
template <class W>
engine::Ref<W> AddWindow(engine::ui::RectTransform& canvas, const std::string& name) {
    return engine::Ref<W>(AddWindowObject<W>(canvas, name));
}

engine::Ref<engine::SceneObject> AddHudObject(engine::Transform& hud, const std::string& name, bool shown) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &hud);
    object.SetActive(shown);
    return engine::Ref<engine::SceneObject>(object);
}

// The translation tool: a closed panel over the interface, opened by its key while the setting is on.
void AddTranslationTool(engine::Transform& canvas) {
    // The panel is switched off before its component and label are added, so it is not shown while
    // being built. The manager gets an object of its own beside the panel, which stays active
    // while the panel is closed.
    engine::SceneObject& panelObject = engine::ui::CreateUiObject("LocalizationToolsPanel");
    panelObject.transform().SetParent(&canvas, false);
    panelObject.SetActive(false);
    Torvane::LocalizationToolsPanel& panel = panelObject.AddComponent<Torvane::LocalizationToolsPanel>();
    panel.langCode = engine::ui::CreateUiObject("LangCode", &engine::ui::RectOf(panelObject))
                         .AddComponent<engine::ui::Text>();
    engine::SceneObject::Create("TranslationToolManager", &canvas)
        .AddComponent<Torvane::TranslationToolManager>()
        .ToolsPanel = panel;
}

// The interface of a world scene: every window the game states open, and the HUD under the playing
// HUD's window.
BaseUIManager& AddInterface() {
    engine::SceneObject& root = CreateInterfaceRoot();
    BaseUIManager& ui = root.AddComponent<BaseUIManager>();
    TopMessagingInfoController& toasts = root.AddComponent<TopMessagingInfoController>();
    engine::ui::RectTransform& canvas = engine::ui::RectOf(root);
    ui.UICanvas = root.GetComponent<engine::ui::Canvas>();
    // The playing HUD first, so the windows draw over it and take the pointer before its touch areas.
    ui.InGameWindow = AddWindow<InGameWindow>(canvas, "InGameWindow");
    // The HUD is a child of the playing window's object, so deactivating that window takes the
    // whole HUD with it.
    engine::SceneObject& hud = engine::ui::CreateUiObject("Hud", &engine::ui::RectOf(*ui.InGameWindow));
    // Needs ui.InGameWindow to be set already: AddTouchControls stores the chat button in that
    // window and silently leaves the button out when the reference is empty. It also registers the
    // HUD sprites, ahead of the rest of the HUD.
    AddTouchControls(ui, hud);
    // The offset is 3 * 96 = 288 units from the right, the same place AddTopButton gives the chat
    // button in column 3. A change to the button size or to that column has to be repeated in
    // kChatCounterRight.
    AddChatMessageCounter(ui, hud, kChatCounterRight);
    AddCrosshair(ui, hud);
    hud.AddComponent<Torvane::UI::TouchMouseBridge>();
    hud.AddComponent<HudMenuKeys>().hud = ui.InGameWindow;
    ui.buildingPlan = AddHudObject(hud.transform(), "buildingPlan", true);
    // The brush's paint-mode hint and cannot-paint marker, shown by the brush.
    ui.paintingPlan = AddHudObject(hud.transform(), "paintingPlan", false);
    ui.canNotPainting = AddHudObject(hud.transform(), "canNotPainting", false);
    // The fields are filled through their addresses. Their objects all get the name HudButton, so
    // a search by name cannot tell them apart; reach them through these references.
    for (auto* button : {&ui.buttonEat, &ui.buttonHeal, &ui.buttonInteract, &ui.buttonSit, &ui.buttonSleep,
                         &ui.canBuilding, &ui.canNotBuilding})
        *button = AddHudObject(hud.transform(), "HudButton", false);
    ui.QuestRestoreTaskWindow =
        engine::Ref<QuestRestoreTaskWindow>(AddHudObject(hud.transform(), "QuestRestoreTaskWindow", false)
                                                ->AddComponent<QuestRestoreTaskWindow>());
    // The creative fly toggle, shown by the player's fly mode in creative worlds.
    engine::SceneObject& flyToggle = engine::ui::CreateUiObject("flyModeToggle", &engine::ui::RectOf(hud));
    flyToggle.SetActive(false);
    ui.flyModeToggle = flyToggle;
    // The sprite names are stored first because the image created below starts from
    // flyModeDisabled. The toggle thus begins hidden and with its off look.
    ui.flyModeEnabled = "FlyModeEnabled";
    ui.flyModeDisabled = "FlyModeDisabled";
    engine::ui::Image& flyImage = flyToggle.AddComponent<engine::ui::Image>();
    flyImage.SetSpriteName(ui.flyModeDisabled);
    ui.flymodeImage.emplace_back(flyImage);
    AddHudIndicators(ui, hud);
    AddCreativeSettingsButton(root, hud);
    AddStatBars(ui, hud);
    AddEnvironmentTexts(hud);
    AddTradePanels(hud);
    ui.BottomPanelWindow = AddWindow<BottomPanelWindow>(canvas, "BottomPanelWindow");
    AddHotbarLayout(*ui.BottomPanelWindow);
    // With the HUD, under the windows that open over play.
    ui.questInfoWindow = AddWindow<QuestInfoWindow>(canvas, "QuestInfoWindow");
    AddBlackScreen(ui, canvas);
    // A window created later is a later child of the canvas and lies over the earlier ones. Moving
    // a call up or down this list changes which window covers which, and which gets the pointer
    // first.
    ui.MainMenuWindow = AddWindow<MainMenuWindow>(canvas, "MainMenuWindow");
    ui.InventoryWindow = AddWindow<InventoryWindow>(canvas, "InventoryWindow");
    AddInventoryLayout(*ui.InventoryWindow);
    ui.ChestInventoryWindow = AddWindow<ChestInventoryWindow>(canvas, "ChestInventoryWindow");
    AddChestInventoryLayout(*ui.ChestInventoryWindow);
    ui.TreasureChestInventoryWindow =
        AddWindow<TreasureChestInventoryWindow>(canvas, "TreasureChestInventoryWindow");
    AddTreasureChestLayout(*ui.TreasureChestInventoryWindow);
    AddPuzzleWindows(ui, canvas);
    ui.CraftingWindow = AddWindow<CraftingWindow>(canvas, "CraftingWindow");
    ui.BuildingWindow = AddWindow<BuildingWindow>(canvas, "BuildingWindow");
    AddRecipeWindowContent(ui, canvas);
    // The picker is kept as a local because its layout helper takes the object itself, while the
    // manager's field knows it only as a ColorBrushWindow.
    auto& colorPicker = AddWindowObject<ColorBrushPicker>(canvas, "ColorBrushWindow");
    AddColorBrushWindowLayout(colorPicker);
    ui.ColorBrushWindow = engine::Ref<ColorBrushWindow>(colorPicker);
    auto& keypad = AddWindowObject<UnlockCodeChestWindow>(canvas, "UnlockCodeChestWindow");
    AddCodeKeypadLayout(keypad);
    ui.UnlockCodeChestWindow = engine::Ref<UnlockCodeChestWindow>(keypad);
    AddTraderWindows(ui, canvas);
    auto& textInput = AddWindowObject<TextInputWindow>(canvas, "TextInputWindow");
    AddTextInputWindowLayout(textInput);
    ui.TextInputWindow = engine::Ref<TextInputWindow>(textInput);
    AddShopWindow(ui, canvas);
    AddIslandTripWindows(ui, canvas);
    AddPhotoWindows(ui, canvas);
    AddShareRaftWindows(ui, root, hud, canvas);
    ui.DeadWindow = AddWindow<DeadWindow>(canvas, "DeadWindow");
    ui.PvPScorePanel = AddWindow<PvPScorePanel>(canvas, "PvPScorePanel");
    AddPvPCombatWindows(ui, canvas);
    AddPvPSpawnObjectMenu(ui, canvas);
    AddPvPDoubloonPopup(canvas);
    AddPvPMatchWindows(ui, canvas);
    AddSettingsWindows(ui, canvas);
    ui.newGameConfigWindow = AddNewGameWindow(canvas);
    ui.SendBugReportWindow = AddWindow<SendBugReportWindow>(canvas, "SendBugReportWindow");
    ui.SelectSlotWindow = AddWindow<SelectSlotWindow>(canvas, "SelectSlotWindow");
    ui.PauseWindow = AddWindow<PauseWindow>(canvas, "PauseWindow");
    ui.tutorialFocusWindow = AddWindow<ui_TutorialFocusWindow>(canvas, "TutorialFocusWindow");
    // Gets only `ui`, so it reaches the menu windows through the manager's fields and has to stay
    // after the calls that fill them. The next line likewise dereferences PauseWindow, which must
    // exist by then.
    AddMenuWindowContent(ui);
    AddPauseOfferFrames(ui.PauseWindow->gameObject());
    AddPopupWindows(ui, canvas);
    AddChristmasWindows(ui, canvas);
    AddCreativeOffers(ui, hud, canvas);
    AddMatchStatisticsButton(ui, hud);
    AddNetworkWindows(ui, canvas);
    AddGameInterfaceWindows(ui, canvas);
    AddAdFeatureWindows(ui, hud, canvas);
    AddToastContainers(toasts, canvas);
    AddCheatControls(hud, canvas);

    AddTranslationTool(root.transform());
    return ui;
}

// The clock and the weather, streamed by the room's master through a scene view of its own.
void AddWeather() {
    // The network view and its id are in place before WeatherManager is added, so the component
    // joins an object that already has them. The two calls at the end then work on the added
    // manager.
    engine::SceneObject& object = engine::SceneObject::Create("Weather");
    object.AddComponent<engine::NetworkView>().SetViewId(kWeatherViewId);
    WeatherManager& weather = object.AddComponent<WeatherManager>();
    AddOceanWorld(weather);
    AddWorldSceneComponents(weather);
}

// The effects service, whose bolts the room's master shows to everybody through its scene view.
void AddEffects() {
    engine::SceneObject& object = engine::SceneObject::Create("ParticleManager");
    object.AddComponent<engine::NetworkView>().SetViewId(kEffectsViewId);
    ParticleManager& particles = object.AddComponent<ParticleManager>();
    SetUpBurstEffects(particles);
    SetUpOceanEffects(particles);
    SetUpFireDovo(particles);
}

// The room service's controller and object pool, the room's player registries and the friends list.
void AddNetworkManagers() {
    // The raft, island, preload and cutscene builders all come through here, and each creates a
    // Network object of its own. The template list is filled in before LobbyController joins the
    // object, so the pool is ready by the time the controller is added.
    engine::SceneObject& network = engine::SceneObject::Create("Network");
    network.AddComponent<NetTemplatePool>().templates = content::NetTemplateNames();
    SetModalPanels(network.AddComponent<LobbyController>());
    network.AddComponent<TorvanePlayerManager>();
    network.AddComponent<NetPlayersManager>();
    network.AddComponent<FriendListController>();
    network.AddComponent<FriendListService>();
}

// What the raft and the island scenes share: input first, so the snapshot is fresh for the game
// manager, then the interface, the save manager and the world services.
Torvane::GameManager& AddWorldScene() {
    // GameManager is added last of the managers, when the save, audio, tutorial, enemy and network
    // components already exist, and photo mode follows once both the interface and the manager are
    // there. Parts that belong to the raft or the island alone go in their builders, not here.
    AddInputHub();
    AddWorldView();
    BaseUIManager& ui = AddInterface();
    AddWeather();
    engine::SceneObject& managers = engine::SceneObject::Create("Managers");
    managers.AddComponent<SaveLoadManager>().encryptData = true;  // player files are read with the tag
    managers.AddComponent<AudioManager>();
    AddTutorialContent(managers.AddComponent<TutorialManager>());
    SetUpSharks(managers.AddComponent<EnemyManager>());
    AddEffects();
    AddTransportManager(managers);
    AddBuildingServices();
    AddNetworkManagers();
    Torvane::GameManager& manager = managers.AddComponent<Torvane::GameManager>();
    AddPhotoMode(ui);
    return manager;
}

// The raft's short intro: its timeline's end signal hands over to play.
engine::Ref<IntroCutscene> AddIntroCutscene() {
    // Two things keep the intro from starting by itself: the object is inactive, and play on awake
    // is off, so activating it does not run the timeline either. To play it, the object has to be
    // activated and the director started.
    engine::SceneObject& object = engine::SceneObject::Create("IntroCutscene");
    object.SetActive(false);
    IntroCutscene& intro = object.AddComponent<IntroCutscene>();
    engine::PlayableDirector& director = object.AddComponent<engine::PlayableDirector>();
    director.SetPlayOnAwake(false);
    // The lookup happens while the scene is being built, so the timeline has to be registered
    // before that.
    director.SetPlayableAsset(engine::Timelines::Find(kIntroCutsceneTimeline));
    intro.cutscene = director;
    object.AddComponent<engine::SignalReceiver>().AddReaction(kIntroEndSignal,
                                                              [intro = engine::Ref<IntroCutscene>(intro)] {
                                                                  // The reaction captures a Ref rather than a plain
                                                                  // reference and tests it here, so a signal that
                                                                  // fires after the intro is gone does nothing.
                                                                  if (intro) intro->OnEndIntroSignal();
                                                              });
    return engine::Ref<IntroCutscene>(intro);
}

// Adds the raft's own parts to the shared world. The intro is attached to the manager here, so in
// the island scene introCutscene keeps its default. The scene argument has no name because objects
// are made through SceneObject::Create, which is not given a scene.
void BuildRaftScene(engine::Scene&) {
    Torvane::GameManager& manager = AddWorldScene();
    manager.introCutscene = AddIntroCutscene();
    AddDeveloperTools(manager.gameObject());
    AddPauseRig(manager);
    AddRaftBounds();
    AddPvPArenas();
    AddHubManagers();
    AddDebrisServices(engine::App::Current());
    // The name comes from the constant in Interactions, so code that finds the object by that
    // constant keeps matching. InitWave runs during the build, straight after the component is
    // added.
    engine::SceneObject::Create(Interactions::kDovoSwayObject).AddComponent<WaveObjectMover>().InitWave();
    engine::SceneObject::Create("AutosaveGame").AddComponent<Torvane::AutosaveGame>();
    engine::SceneObject::Create("AppSceneStarter").AddComponent<Torvane::AppSceneStarter>();
    AddRaftSounds();
    AddDialogManager();
    AddDialogueWindow();
    engine::SceneObject& props = engine::SceneObject::Create("PropsGroupSync");
    props.AddComponent<engine::NetworkView>().SetViewId(kPropsGroupViewId);
    props.AddComponent<PropsGroupSyncPositionView>();
}

void BuildIslandScene(engine::Scene&) {
    // The flag is set only after AddWorldScene has returned, so nothing that runs while the shared
    // world is being put together can rely on it.
    AddWorldScene().IsIsland = true;
    WaterShoreGenerator& shore =
        engine::SceneObject::Create("WaterShore").AddComponent<WaterShoreGenerator>();
    shore._count = kShorePlacements;
    shore._beachOffset = kBeachOffset;
    AddIslandSounds();
    AddIslandResourceJournal();
    engine::SceneObject& minerals = engine::SceneObject::Create("MineralSync");
    minerals.AddComponent<engine::NetworkView>().SetViewId(kMineralsViewId);
    minerals.AddComponent<MineralPickableParamsSync>();
}

// Bypasses AddWorldScene and takes just input, the world view and the network managers from the
// shared set. Code reached from here cannot count on the interface, weather or GameManager which
// that function creates.
void BuildCutscene(engine::Scene&) {
    AddInputHub();
    AddWorldView();
    AddNetworkManagers();
    AddCutscene();
}

}  // namespace

// Stores builders and templates; the scenes' objects are created later, when a builder runs. A new
// scene needs its name and builder added here.
void RegisterGameScenes(engine::App& app) {
    engine::SceneManager& scenes = app.scenes();
    // The preload scenes replace the raft or island while a trip waits for every player: the lobby
    // there publishes the scene each player has reached.
    const auto buildPreload = [](engine::Scene&) {
        // The waiting scene gets the pool and the network managers, without input, interface or
        // world. One builder serves both names, since nothing in it depends on whether the raft or
        // the island comes next.
        AddObjectPool();
        AddNetworkManagers();
    };
    scenes.RegisterBuilder(SceneController::SurvivalPreloadSceneName, buildPreload);
    scenes.RegisterBuilder(SceneController::IslandPreloadSceneName, buildPreload);
    scenes.RegisterBuilder(SceneController::SurvivalSceneName, BuildRaftScene);
    scenes.RegisterBuilder(SceneController::IslandSceneName, BuildIslandScene);
    scenes.RegisterBuilder(SceneController::CutsceneName, BuildCutscene);
    // Templates belong to the app, not to a scene, so they are registered here rather than in the
    // builders. Scene code then refers to them by name: AddHotbarLayout, for one, just stores
    // kHotbarSlotTemplate and leaves the registering to RegisterHotbarTemplates.
    RegisterPlayerAssets(app);
    RegisterHookAssets(app);
    RegisterWeaponTemplates(app);
    RegisterPlayerBodies(app);
    RegisterHotbarTemplates(app);
    RegisterColorPickTemplates(app);
    RegisterInventoryTemplates(app);
    RegisterTradePanelTemplates(app);
    RegisterMenuTemplates(app);
    RegisterRemapRows(app);
    RegisterIslandTripTemplates(app);
    RegisterIslandResourceTemplates(app);
    RegisterHubTemplates(app);
    RegisterAdFeatureTemplates(app);
    RegisterPlayerTemplates(app);
}

}  // namespace content
