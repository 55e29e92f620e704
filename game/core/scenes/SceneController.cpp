/*
 * Moves the game between loading, raft, cutscene and island scenes as a set of routines. Trips to
 * the raft and the island pass through a preload scene, where the object pool is readied and kept
 * for the next load, and the pool is handed over once the main scene is in. In a room, a guest
 * waits for the master's scene instead of loading it. The loading screen helpers accept a missing
 * canvas, while a missing pool or scene throws. StartTravel and EndTravel bracket the networked
 * trips, so the island failure path calls EndTravel too.
 */
#include "game/core/scenes/SceneController.hpp"

#include <optional>
#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/guided/IntroCutsceneManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/BasePickable.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/offers/SmartOfferItemsController.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/LoadingCanvas.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/WaveObjectMover.hpp"

namespace Torvane {
namespace {

using engine::Routine;

// Load progress at which FollowProgress lets a held scene activate. A held load that never reports
// this much would stay held and keep the routine waiting.
constexpr float kRaftActivationProgress = 0.89f;
constexpr float kIslandActivationProgress = 0.9f;

struct SceneFlowEvents {
    engine::Event<const std::string&> sceneChanged;
};

engine::SceneManager& Scenes() {
    return engine::App::Current().scenes();
}

std::string ActiveSceneName() {
    return Scenes().GetActiveScene().name();
}

void RaiseSceneChanged(const std::string& sceneName) {
    engine::LogInfo("Scene changed: " + sceneName);
    SceneController::OnSceneChanged().Raise(sceneName);
}

// The localized text of the key, empty when no language has it.
std::string LocalizedOrEmpty(std::string_view key) {
    const engine::Localization& texts = engine::Localization::Current();
    return texts.HasKey(key) ? texts.GetText(key) : std::string();
}

void SetLoadingText(std::string text) {
    if (LoadingCanvas* canvas = LoadingCanvas::Instance()) canvas->SetText(std::move(text));
}

// Also handed to the island template request as its progress callback, so the same bar serves
// scene loads and the download.
void SetLoadingProgress(float progress) {
    if (LoadingCanvas* canvas = LoadingCanvas::Instance()) canvas->SetProgress(progress);
}

void SetLoadingVisible(bool visible) {
    if (LoadingCanvas* canvas = LoadingCanvas::Instance()) canvas->SetVisible(visible);
}

void FadeOutLoading() {
    if (LoadingCanvas* canvas = LoadingCanvas::Instance()) canvas->FadeOut();
}

// False outside a room, so a solo player takes the master's branch and loads scenes itself. The
// answer is worked out at each call and may differ after a wait.
bool IsGuest() {
    return LobbyController::InRoom() && !LobbyController::IsMasterClient();
}

// The counterpart of PreparePool. It runs as the completion callback of a scene load, or directly
// where the flow has no such callback.
void HandOverPool() {
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance()) pool->HandOver();
}

void FreeSceneAssets() {
    if (AssetsPreloader* assets = AssetsPreloader::Instance()) assets->FreeMemory();
}

// Used right after PreloadSingle: the single load has replaced the earlier scene, so its assets
// can be freed, and a plain camera stands in until the next scene brings its own.
void FreeAndCamera() {
    FreeSceneAssets();
    engine::SceneObject::Create("MainCamera").AddComponent<engine::Camera>();
}

// A guest stops following and publishing scenes while its trip starts.
void TravelGuard() {
    if (!IsGuest()) return;
    // Both settings are taken back separately: the preload branches clear the second before they
    // wait for the other players, and FollowMaster turns the scene sync on again.
    LobbyController::SetAutomaticallySyncScene(false);
    LobbyController::SetDontUpdateCurrentSceneInProperties(true);
}

Routine FadeInLoading() {
    if (LoadingCanvas* canvas = LoadingCanvas::Instance()) co_await canvas->FadeIn();
}

// The preload scene loaded alone, made active a frame later.
Routine PreloadSingle(std::string sceneName) {
    // The reference is tested after the wait, since the scene may be gone by the next frame and
    // could then not be made active.
    const engine::Ref<engine::Scene> scene(Scenes().LoadScene(sceneName, engine::LoadSceneMode::Single));
    co_await engine::WaitForNextFrame();
    if (scene) Scenes().SetActiveScene(*scene);
}

Routine PreloadSurvivalMaterials() {
    if (AssetsPreloader* assets = AssetsPreloader::Instance())
        co_await assets->StartRoutine(assets->PreloadSurvivalMaterials());
}

// The island's root template through the downloaders; an island the preloader knows nothing of
// fails the load instead of the trip.
void RequestIslandTemplate(std::optional<AssetDownloadResponse<GameTemplate>>& response) {
    try {
        AssetsPreloader::GetIslandTemplate(
            SetLoadingProgress,
            [&response](const AssetDownloadResponse<GameTemplate>& answer) { response = answer; });
    } catch (const std::exception& failure) {
        engine::LogException(failure);
        // The caller waits until the response holds a value, so an exception has to leave one
        // behind. The null template then leads to FailedLoad.
        response = AssetDownloadResponse<GameTemplate>{IslandLoadResultCode::UnknowError, nullptr};
    }
}

// Waits whose conditions own captured values are named before they are awaited: g++ 12 destroys such
// a temporary twice inside a routine's co_await expression.

// The pool initialised and ready, kept across the next scene load.
Routine PreparePool() {
    const engine::Ref<engine::ObjectPool> pool(engine::ObjectPool::Instance());
    if (!pool) throw std::runtime_error("The preload scene holds no object pool");
    pool->Initialize();
    // A pool destroyed during the wait also satisfies the condition, so the routine cannot hang on
    // it; the test after the wait then skips the keeping.
    engine::Wait ready = engine::WaitUntil([pool] { return !pool || pool->isReady(); });
    co_await ready;
    if (pool) pool->KeepAcrossSceneLoads();
}

// The bar follows the load at each end of frame until it is done; a held load is let through
// once it reaches `activationProgress`, which also fills the bar when `fillBar`.
Routine FollowProgress(std::shared_ptr<engine::AsyncOperation> load, float activationProgress = 0.0f,
                       bool fillBar = false) {
    while (!load->isDone()) {
        co_await engine::WaitForEndOfFrame();
        SetLoadingProgress(load->progress());
        // With a threshold of 0.9, progress of 0.5 only moves the bar, while 0.9 releases the load
        // and the loop runs on until it is done. A load that was not held never enters this
        // branch, so the default threshold has no effect on it.
        if (!load->allowSceneActivation() && load->progress() >= activationProgress) {
            load->SetAllowSceneActivation(true);
            if (fillBar) SetLoadingProgress(1.0f);
        }
    }
}

// A scene operation that started; a scene nobody registered ends the move.
std::shared_ptr<engine::AsyncOperation> Required(std::shared_ptr<engine::AsyncOperation> operation,
                                                 const std::string& sceneName) {
    if (!operation) throw std::runtime_error("The scene '" + sceneName + "' could not be loaded or unloaded");
    return operation;
}

std::shared_ptr<engine::AsyncOperation> LoadSingleAsync(const std::string& sceneName, bool holdActivation,
                                                        std::function<void()> completion) {
    auto load = Required(Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Single), sceneName);
    // The hold and the callback are set in the same call that starts the load, before the caller
    // reaches a wait. An empty completion is not registered, because calling an empty
    // std::function throws.
    load->SetAllowSceneActivation(!holdActivation);
    if (completion)
        load->OnCompleted([completion = std::move(completion)](engine::AsyncOperation&) { completion(); });
    return load;
}

// A guest waits for the master's scene to arrive through the network's scene sync.
Routine FollowMaster(std::string sceneName) {
    // The waits build on each other: the master has to report the scene, then the sync has to make
    // it active here, then all players have to be in it. The pool is handed over last, as a guest
    // starts no load whose completion could do it.
    LobbyController::SetAutomaticallySyncScene(true);
    engine::Wait masterThere = engine::WaitUntil(
        [sceneName] { return LobbyController::GetCurrentSceneNameOnMaster() == sceneName; });
    co_await masterThere;
    engine::Wait activeThere = engine::WaitUntil([sceneName] { return ActiveSceneName() == sceneName; });
    co_await activeThere;
    co_await engine::WaitUntil(LobbyController::IsAllPlayerLoadedSameScene);
    HandOverPool();
}

// Keeps each message up for at least a second. The key is taken by value so that the coroutine
// frame owns it; a reference to a caller's temporary string could dangle.
Routine TextStep(std::string key) {
    SetLoadingText(engine::Localization::Current().GetText(key));
    co_await engine::WaitForSeconds(1.0f);
}

// Called before the first scene load of a trip, while the managers of the scene being left can
// still be reached. A missing manager is skipped.
void StartTravel() {
    if (TransportManager* transports = TransportManager::Instance()) transports->OnStartTravelScene();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->OnStartTravelScene();
}

void EndTravel() {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->OnEndTravelScene();
}

// LoadIslandScene asks for this first, so a missing manager stops the trip before the network
// settings or the loading screen are touched.
IslandManager& Islands() {
    IslandManager* islands = IslandManager::Instance();
    if (!islands) throw std::runtime_error("There is no IslandManager for the island trip");
    return *islands;
}

// Waits for a task the step hands over; a failure is logged and the sequence goes on.
// Back to the raft: its preload scene and materials, the pool, then the raft scene itself behind
// the loading screen, which fades out when it is in.
Routine ReturnToRaft(engine::Behaviour& host) {
    // The loading screen must already be up when this starts, since the routine only fades it out
    // at the end.
    co_await host.StartRoutine(PreloadSingle(SceneController::SurvivalPreloadSceneName));
    FreeAndCamera();
    co_await host.StartRoutine(PreloadSurvivalMaterials());
    co_await host.StartRoutine(PreparePool());
    // PreparePool has marked the pool to survive this load, and the completion callback hands it
    // over when the load is done.
    auto load = LoadSingleAsync(SceneController::SurvivalSceneName, false, HandOverPool);
    co_await host.StartRoutine(FollowProgress(load));
    FadeOutLoading();
    RaiseSceneChanged(SceneController::SurvivalSceneName);
}

Routine AwaitLoggingFailure(engine::Task<> task) {
    // The task is a parameter held by value in the coroutine frame, so the reference in the
    // condition stays valid during the wait. Logging the failure instead of rethrowing it lets the
    // arrival go on to EndTravel.
    co_await engine::WaitUntil([&task] { return task.IsCompleted(); });
    if (task.IsFaulted()) engine::LogException(task.Exception());
}

}  // namespace

engine::Event<const std::string&>& SceneController::OnSceneChanged() {
    return engine::AppStatic<SceneFlowEvents>::Get().sceneChanged;
}

Routine SceneController::LoadSurvivalSceneFromLoading() {
    engine::LogInfo("Preload");
    // Added beside the current scene rather than replacing it, unlike in the other flows; the
    // later single load of the raft removes both.
    const engine::Ref<engine::Scene> preload(
        Scenes().LoadScene(SurvivalPreloadSceneName, engine::LoadSceneMode::Additive));
    co_await engine::WaitForNextFrame();
    if (preload) Scenes().SetActiveScene(*preload);
    co_await StartRoutine(PreloadSurvivalMaterials());
    co_await StartRoutine(PreparePool());
    engine::LogInfo("Preload End");
    // Saving is allowed again only from the completion callback, after the pool is handed over, so
    // the preload steps run without lifting the block.
    auto load = LoadSingleAsync(SurvivalSceneName, false, [] {
        HandOverPool();
        z_SaveStore::SetPreventSave(false);
    });
    co_await StartRoutine(FollowProgress(load));
    SetLoadingVisible(false);
    RaiseSceneChanged(SurvivalSceneName);
}

Routine SceneController::LoadSurvivalScene() {
    co_await StartRoutine(FadeInLoading());
    co_await StartRoutine(PreloadSingle(SurvivalPreloadSceneName));
    FreeAndCamera();
    co_await StartRoutine(PreparePool());
    auto load = LoadSingleAsync(SurvivalSceneName, false, {});
    co_await StartRoutine(FollowProgress(load));
    // Handed over after the progress loop instead of in a callback, but still before the event, so
    // its subscribers find the pool already handed over.
    HandOverPool();
    RaiseSceneChanged(SurvivalSceneName);
}

Routine SceneController::StartNewGameCutsceneCor() {
    SetLoadingText(LocalizedOrEmpty("Loading/Text"));
    SetLoadingProgress(0.0f);
    co_await StartRoutine(FadeInLoading());
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->ResetTutorial();
    if (SmartOfferItemsController* offers = SmartOfferItemsController::Instance())
        offers->OnFiredEvent(Shop::OfferEventType::OnStartNewGame);
    ZudiDuveziviz::ReportStartNewGame_Survival();
    SaveLoadManager* save = SaveLoadManager::Instance();
    // The order is despawn, reset, save: the old buildings and pooled objects are cleared first,
    // and what is written afterwards is the reset data.
    if (save) save->SavingData.DespawnAllBuildings();
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance()) pool->DespawnAll();
    if (save) {
        save->SavingData.ResetSave();
        save->SaveAll(false, false);
        // From the menu there is no player yet, which a save waits for: the new world and the options
        // just chosen are written all the same, or the raft would load the slot without them.
        if (!Player::Instance()) save->SaveToFile(false);
    }
    auto load = LoadSingleAsync(CutsceneName, false, {});
    // The load runs in the background, so this camera is made while the current scene is still
    // active and covers the time until the cutscene is in.
    engine::SceneObject::Create("MainCamera").AddComponent<engine::Camera>();
    co_await StartRoutine(FollowProgress(load));
    FadeOutLoading();
    RaiseSceneChanged(CutsceneName);
}

Routine SceneController::LoadSurvivalFromCutSceneCor() {
    // A request that comes when the raft is already active is dropped, so the raft is not loaded a
    // second time.
    if (ActiveSceneName() == SurvivalSceneName) co_return;
    SetLoadingProgress(0.0f);
    SetLoadingVisible(true);
    if (InputSystem::InputController* input = InputSystem::InputController::Instance())
        input->ResetControll();
    if (IntroCutsceneManager* intro = IntroCutsceneManager::Instance(); intro && intro->cutsceneTimeline)
        intro->cutsceneTimeline->Stop();
    // Set before the raft is loaded, so code that starts with that scene can already read it.
    IntroCutsceneManager::SetFromCutscene(true);
    co_await StartRoutine(ReturnToRaft(*this));
}

Routine SceneController::LoadIslandScene() {
    IslandManager& islands = Islands();
    TravelGuard();
    SetLoadingProgress(0.0f);
    co_await StartRoutine(FadeInLoading());
    SetLoadingText(LocalizedOrEmpty("Loading/Text"));
    ZudiDuveziviz::ReportTravelIslandStart(islands.loadedIslandType);
    StartTravel();
    // When the player is on the island and the master reports the same scene, the island scene
    // stays loaded. The preload scene is only added beside it to ready the pool and is then
    // unloaded.
    if (ActiveSceneName() == IslandSceneName &&
        ActiveSceneName() == LobbyController::GetCurrentSceneNameOnMaster()) {
        auto preload =
            Required(Scenes().LoadSceneAsync(IslandPreloadSceneName, engine::LoadSceneMode::Additive),
                     IslandPreloadSceneName);
        co_await preload;
        FreeSceneAssets();
        co_await StartRoutine(PreparePool());
        // No single load follows in this branch, so no completion callback would hand the pool
        // over. It is done here, before the preload scene goes.
        HandOverPool();
        co_await Required(Scenes().UnloadSceneAsync(IslandPreloadSceneName), IslandPreloadSceneName);
    } else {
        LobbyController::DestroyAllAsMaster();
        co_await StartRoutine(PreloadSingle(IslandPreloadSceneName));
        FreeAndCamera();
        co_await StartRoutine(PreparePool());
        // The flag raised by TravelGuard is cleared before the wait, so that a guest publishes its
        // scene again while the players gather in the preload scene.
        LobbyController::SetDontUpdateCurrentSceneInProperties(false);
        co_await engine::WaitUntil(LobbyController::IsAllPlayerLoadedSameScene);
        // The role is asked for anew after the waits. A guest follows the master, and anyone else,
        // a solo player included, loads the island held until the threshold.
        if (IsGuest()) {
            co_await StartRoutine(FollowMaster(IslandSceneName));
        } else {
            auto load = LoadSingleAsync(IslandSceneName, true, HandOverPool);
            co_await StartRoutine(FollowProgress(load, kIslandActivationProgress));
        }
    }
    co_await StartRoutine(TextStep("IslandLoader/CreatingIsland"));

    // The request's callback writes into this local by reference, so the frame has to stay alive
    // until an answer is there; the wait below sees to that.
    std::optional<AssetDownloadResponse<GameTemplate>> response;
    RequestIslandTemplate(response);
    // This condition owns no captured copy, only a reference, so the wait does not have to be
    // named first.
    co_await engine::WaitUntil([&response] { return response.has_value(); });
    if (IsGuest()) co_await engine::WaitUntil(TorvanePlayerManager::HasMasterClientPlayer);
    co_await engine::WaitForSeconds(0.5f);

    engine::SceneObject* root = nullptr;
    if (response->code == IslandLoadResultCode::NoError && response->result) {
        SetLoadingText(engine::Localization::Current().GetText("IslandLoader/CreateComplete"));
        root = engine::App::Current().templates().Instantiate(response->result->templateName);
    }
    // A failed download, a template that could not be instantiated and one without island data all
    // end in an empty reference, so a single test covers them.
    const engine::Ref<IslandData> island(root ? root->GetComponentInChildren<IslandData>() : nullptr);
    if (!island) {
        // A download that reported success but gave no usable island becomes UnknowError, so the
        // failure message never speaks of NoError. Other codes are passed on unchanged.
        const IslandLoadResultCode code = response->code == IslandLoadResultCode::NoError
                                              ? IslandLoadResultCode::UnknowError
                                              : response->code;
        co_await StartRoutine(FailedLoad(code));
        co_return;
    }
    // Runs as a routine of the island itself and is awaited, so the spawners below are read from
    // an island that has finished its setup.
    co_await island->StartRoutine(island->Init());

    ZudiDuveziviz::ReportTravelIslandComplete(islands.loadedIslandType);
    // Without a player spawner these defaults stand, and the player arrives at the origin with no
    // rotation.
    engine::Vector3 spawnPosition{};
    engine::Quaternion spawnRotation = engine::kIdentityRotation;
    if (island->kayakSpawner) {
        engine::ObjectPool* pool = engine::ObjectPool::Instance();
        // The kayak is optional: without a spawner, a pool or a wave component the matching step
        // is skipped and the trip goes on.
        engine::SceneObject* kayak =
            pool ? pool->Spawn("Kayak", {.position = island->kayakSpawner->position(),
                                         .rotation = island->kayakSpawner->rotation()})
                 : nullptr;
        if (kayak)
            if (WaveObjectMover* waves = kayak->GetComponent<WaveObjectMover>()) waves->InitWave();
    }
    if (island->playerSpawner) {
        spawnPosition = island->playerSpawner->position();
        spawnRotation = island->playerSpawner->rotation();
    }
    co_await StartRoutine(TextStep("IslandLoader/SpawnPlayer"));

    if (PlayerSpawner* spawner = PlayerSpawner::Instance())
        spawner->SpawnPlayerImmidiatly(spawnPosition, spawnRotation);
    // The ids are refreshed once the island and the player have been spawned and before they are
    // used: the host stores the pickable ids as the island's starting set, and a guest asks for
    // the data of the island objects.
    InteractionObject::UpdateIds();
    BasePickable::UpdateIds();
    Player* player = Player::Instance();
    if (player && !player->IsHostPlayer() && player->AdditionalRPCs)
        player->AdditionalRPCs->RequestIslandObjectsData();
    else if (player && player->IsHostPlayer())
        islands.SavedBasePickableIds = BasePickable::AllInternalIds();

    islands.CurrentIslandData = island;
    if (islands.removeRouteList) {
        // Cleared before the player is tested, so the request is spent on this arrival even when
        // there is no inventory to remove the route from.
        islands.removeRouteList = false;
        if (player && player->Inventory) player->Inventory->RemoveRouteList(islands.LastIslandData);
    }
    EndTravel();
    FadeOutLoading();
    RaiseSceneChanged(IslandSceneName);
}

Routine SceneController::FailedLoad(IslandLoadResultCode code) {
    IslandManager& islands = Islands();
    ZudiDuveziviz::ReportTravelIslandError(islands.loadedIslandType, engine::EnumName(code));
    SetLoadingText(IslandManager::GetMessageError(code));
    co_await engine::WaitForSeconds(2.0f);
    // The trip ends first: the forced return unloads the island scene, and its save manager with it,
    // before its first wait.
    EndTravel();
    // In a room the way back is a disconnect. Outside one the return is started but not awaited,
    // so the event below is raised while it is under way, and ReturnToRaft raises its own once the
    // raft is in.
    if (LobbyController::InRoom())
        LobbyController::Disconnect(true, false);
    else
        StartRoutine(ForceIslandToSurvivalCor());
    RaiseSceneChanged(SurvivalSceneName);
}

Routine SceneController::ForceIslandToSurvivalCor() {
    GameManager* manager = GameManager::Instance();
    // Either sign of being on the island is enough to go on, the manager's flag or the lobby's
    // scene check. With neither, the call does nothing.
    if (!(manager && manager->IsIsland) && !LobbyController::IsIslandScene()) co_return;
    SetLoadingVisible(true);
    SetLoadingText(LocalizedOrEmpty("Loading/Text"));
    // Both flags are settled before the raft load begins, so code that starts with the raft scene
    // reads the final values.
    IslandManager::SetFromIsland(false);
    if (manager) manager->IsIsland = false;
    co_await StartRoutine(ReturnToRaft(*this));
}

Routine SceneController::LoadDovoSceneCor() {
    // Has to come before the first wait, so that a guest does not follow a scene change of the
    // master while its own loading screen is still fading in.
    TravelGuard();
    co_await StartRoutine(FadeInLoading());
    SetLoadingText(LocalizedOrEmpty("Loading/Text") + "...");
    StartTravel();
    LobbyController::DestroyAllAsMaster();
    co_await StartRoutine(PreloadSingle(SurvivalPreloadSceneName));
    FreeAndCamera();
    co_await StartRoutine(PreloadSurvivalMaterials());
    co_await StartRoutine(PreparePool());
    LobbyController::SetDontUpdateCurrentSceneInProperties(false);
    co_await engine::WaitUntil(LobbyController::IsAllPlayerLoadedSameScene);
    if (IsGuest()) {
        co_await StartRoutine(FollowMaster(SurvivalSceneName));
    } else {
        auto load = LoadSingleAsync(SurvivalSceneName, true, HandOverPool);
        // At 0.89 the load is released and the bar is set to full in the same step, without
        // waiting for the scene to report the rest.
        co_await StartRoutine(FollowProgress(load, kRaftActivationProgress, true));
    }
    co_await StartRoutine(TextStep("IslandLoader/LoadingDovo"));
    co_await StartRoutine(TextStep("IslandLoader/SpawnPlayer"));

    GameManager* manager = GameManager::Instance();
    if (manager) manager->SetMenuCameraRigEnabled(false);
    PlayerSpawner* spawner = PlayerSpawner::Instance();
    if (!spawner) throw std::runtime_error("There is no PlayerSpawner for the arrival on the raft");
    spawner->Spawn();
    SaveLoadManager* save = SaveLoadManager::Instance();
    // The player's saved data is waited for before play starts below. A failure is logged and play
    // starts all the same.
    if (save && spawner->LocalPlayer)
        co_await StartRoutine(AwaitLoggingFailure(save->OnPlayerSpawnAsync(*spawner->LocalPlayer)));

    // Play starts only after the player is spawned and the save step is over. The travel state and
    // the loading screen are released after that, so the start is covered by the screen.
    if (manager) {
        manager->StartPlayingLocalPlayer(false);
        manager->StartTutorialForPlay();
        manager->FinishStartPlaying();
    }
    EndTravel();
    FadeOutLoading();
    RaiseSceneChanged(SurvivalSceneName);
}

}  // namespace Torvane
