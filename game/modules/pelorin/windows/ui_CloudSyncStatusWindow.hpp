#pragma once

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/windowkit/ui_Window.hpp"

namespace Pelorin::Storage {

class z_StorageService;

// A window that shows the storage service's status each frame, with moving dots while it syncs.
class ui_CloudSyncStatusWindow : public ui_Window {
public:
    engine::Ref<engine::ui::Text> statusText;

protected:
    // The backend client's storage service; null without a client.
    static z_StorageService* CurrentStorage();
    void Update() override;
};

// Shown by the storage service over the loading screen while the start-up download runs.
class ui_CloudSyncDownloadWindow : public ui_CloudSyncStatusWindow {};

}  // namespace Pelorin::Storage
