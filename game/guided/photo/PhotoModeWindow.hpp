#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/WindowPopup.hpp"

// Photo mode's buttons: the tools (pose, weather, day cycle, camera) and the picture and close
// buttons. Open exactly while photo mode is on.
class PhotoModeWindow : public WindowPopup {
public:
    bool _canChangePose = true;
    bool _canUseTools = true;
    engine::Ref<engine::SceneObject> _changePoseButton;
    engine::Ref<engine::SceneObject> _tools;

    bool CanUseTools() const { return _canUseTools; }
    void SetCanUseTools(bool can);
    bool CanChangePose() const { return _canChangePose; }
    void SetCanChangePose(bool can);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
