#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "game/network/LobbyController.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/ui/BaseUIManager.hpp"

PvPManagerUI* LobbyController::GetPvPManagerUI() {
    if (PvPManagerUI* screen = engine::FindObjectOfType<PvPManagerUI>(true)) return screen;
    engine::Transform* canvas = nullptr;
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->UICanvas)
        canvas = &ui->UICanvas->transform();
    engine::SceneObject* made =
        engine::App::Current().templates().Instantiate(PvPManagerUI::kTemplate, canvas);
    PvPManagerUI* screen = made ? made->GetComponent<PvPManagerUI>() : nullptr;
    if (!screen) engine::LogError("No PvP lobby screen can be made from 'PvPManagerUI'");
    return screen;
}
