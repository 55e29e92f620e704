#pragma once

#include "engine/core/Object.hpp"
#include "game/core/localization/LocalizationToolsPanel.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane {

// Opens the translation tool panel on its key while the settings' translation tool is on.
class TranslationToolManager : public Kestrix::Utils::SimpleSingleton<TranslationToolManager> {
public:
    engine::Ref<LocalizationToolsPanel> ToolsPanel;
    bool enableDetect = false;

    void SetEnableDetected(bool enabled) { enableDetect = enabled; }

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Torvane
