/*
 * Adds an upload button to the status window: a press requests an upload, and each Update sets
 * whether the button can be pressed.
 */
#include "game/modules/pelorin/windows/ui_CloudSyncUploadWindow.hpp"

#include "game/modules/pelorin/storage/z_StorageService.hpp"

namespace Pelorin::Storage {

void ui_CloudSyncUploadWindow::Awake() {
    ui_CloudSyncStatusWindow::Awake();
    if (!uploadButton) return;
    uploadButton->onClick().Subscribe([] {
        // The service is looked up at the press, so the listener captures neither it nor the
        // window.
        if (z_StorageService* storage = CurrentStorage()) storage->RequestSyncUpload(true);
    });
}

void ui_CloudSyncUploadWindow::Update() {
    ui_CloudSyncStatusWindow::Update();
    const z_StorageService* storage = CurrentStorage();
    // A missing service turns the button off too, not just a running sync.
    if (uploadButton) uploadButton->SetInteractable(storage && !storage->isSyncing());
}

}  // namespace Pelorin::Storage
