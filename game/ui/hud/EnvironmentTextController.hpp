#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "game/ui/hud/CanvasGroupFader.hpp"
#include "game/ui/hud/ChestNameUIText.hpp"
#include "game/ui/hud/CycleTimeUI.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The HUD's line about the aimed device: one of its three labels shows, the other two hide.
class EnvironmentTextController : public Kestrix::Utils::SimpleSingleton<EnvironmentTextController> {
public:
    engine::Ref<CycleTimeUI> CycleTimeUi;
    engine::Ref<ChestNameUIText> ChestNameUiText;
    engine::Ref<CanvasGroupFader> SmelterReceiptsText;

    void ShowTime();
    void ShowChestName(const std::string& name);
    void ShowSmelterReceipts();
};
