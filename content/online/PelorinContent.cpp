/*
 * Configures the online client in the boot scene and starts it again on a later load of that
 * scene. The address from BackendUrl decides nearly everything: when it is empty the services
 * still exist as child objects, but the client does not start by itself and gets no HTTP logger,
 * entry address, windows or state listener. SetUpPelorin records that decision in autoInitOnStart,
 * and RestartPelorin reads it back.
 */
#include "content/online/PelorinContent.hpp"

#include <string>

#include "content/Content.hpp"
#include "content/online/AccountWindowsContent.hpp"
#include "content/online/CloudWindowsContent.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/modules/pelorin/api/z_HttpLogger.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/entry/z_EntryService.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/modules/pelorin/glue/z_BaseGameEventProviderForPelorin.hpp"
#include "game/modules/pelorin/profile/z_ProfileService.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"
#include "game/modules/pelorin/upload/z_UploadService.hpp"
#include "game/modules/pelorin/windows/ui_PlayerProfileWidget.hpp"

namespace content {
namespace {

template <class T>
T& AddService(Pelorin::z_Pelorin& client, const char* name) {
    // The service gets its own object below the client's, so it lives and dies with the client.
    return engine::SceneObject::Create(name, &client.gameObject().transform()).AddComponent<T>();
}

void SetPopup(z_PopupSettings& popup, std::string title, std::string message) {
    popup.title = std::move(title);
    popup.message = std::move(message);
}

}  // namespace

void SetUpPelorin(Pelorin::z_Pelorin& client) {
    const std::string& backend = Pelorin::BackendUrl();
    client.autoInitOnStart = !backend.empty();
    client.developmentMode = false;
    client.projectIdProd = kPelorinProjectId;
    // Both environments carry the same id, and further down the same entry address, so
    // developmentMode does not change which backend a run talks to.
    client.projectIdDev = kPelorinProjectId;
    // Only a run with a backend writes HTTP logs.
    if (!backend.empty()) client.gameObject().AddComponent<Pelorin::z_HttpLogger>();

    client.gameObject().AddComponent<Pelorin::z_BaseGameEventProviderForPelorin>();
    // The children are created in the order entry, auth, profile, storage, upload; keep that order
    // when adding a service.
    auto& entry = AddService<Pelorin::z_EntryService>(client, "Entry");
    if (!backend.empty()) {
        entry.urlsProd = {backend + "/entry"};
        entry.urlsDev = entry.urlsProd;
    }
    auto& auth = AddService<Pelorin::Auth::z_AuthService>(client, "Auth");
    SetPopup(auth.canNotLoginPopupSettings, "Cannot sign in",
             "The game could not sign in to its online services.");
    SetPopup(auth.offlinePopupSettings, "Playing offline",
             "You play offline until the next start; your progress stays on this device.");
    SetPopup(auth.accountWasChangedPopupSettings, "Account changed",
             "The game starts again with the chosen account.");
    auth.firstSceneName = kBootScene;
    client.auth = auth;
    client.profile = AddService<Pelorin::Profile::z_ProfileService>(client, "Profile");
    client.storage = AddService<Pelorin::Storage::z_StorageService>(client, "Storage");
    client.upload = AddService<Pelorin::Upload::z_UploadService>(client, "Upload");
    // The account and cloud windows, and the profile widget that leads to them, serve only a
    // client that signs in.
    if (backend.empty()) return;
    AddCloudWindowTemplates(client.gameObject());
    AddAccountWindowTemplates(client.gameObject());
    client.gameObject().AddComponent<Pelorin::ui_PelorinGameStateListener>();
}

void RestartPelorin() {
    Pelorin::z_Pelorin* client = Pelorin::z_Pelorin::Instance();
    // Without a backend autoInitOnStart is false, so an offline client is left alone here as it
    // was at the first start.
    if (!client || !client->autoInitOnStart) return;
    engine::LogInfo("Pelorin starts again");
    // Nobody waits for the start to finish: the call returns while it may still be running.
    client->Init().Forget();
}

}  // namespace content
