#pragma once

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncStatusWindow.hpp"

namespace Pelorin::Storage {

// The status and a button that asks for an upload at once; the button is off during a sync.
class ui_CloudSyncUploadWindow : public ui_CloudSyncStatusWindow {
public:
    engine::Ref<engine::ui::Button> uploadButton;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Pelorin::Storage
