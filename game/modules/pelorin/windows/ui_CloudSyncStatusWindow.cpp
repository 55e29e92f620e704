/*
 * Copies the storage service's status into a text every frame. The service is looked up anew on
 * each Update, so the window holds no pointer to it and starts showing a status as soon as a
 * client with storage exists.
 */
#include "game/modules/pelorin/windows/ui_CloudSyncStatusWindow.hpp"

#include <string>

#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"
#include "game/utils/extensions/z_Utils.hpp"

namespace Pelorin::Storage {

z_StorageService* ui_CloudSyncStatusWindow::CurrentStorage() {
    z_Pelorin* client = z_Pelorin::HasInstance() ? z_Pelorin::Instance() : nullptr;
    return client ? client->storage.get() : nullptr;
}

void ui_CloudSyncStatusWindow::Update() {
    const z_StorageService* storage = CurrentStorage();
    // Without a service the last text simply stays.
    if (!statusText || !storage) return;
    statusText->SetText(storage->statusText() +
                        (storage->isSyncing() ? z_Utils::GetAnimatedThreeDots() : std::string()));
}

}  // namespace Pelorin::Storage
