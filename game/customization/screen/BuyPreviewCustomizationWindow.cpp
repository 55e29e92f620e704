#include "game/customization/screen/BuyPreviewCustomizationWindow.hpp"

#include "game/customization/CustomizationManager.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"

void BuyPreviewCustomizationWindow::Init(std::vector<std::shared_ptr<const CustomizationItem>> items) {
    _itemsForBuy = std::move(items);
}

void BuyPreviewCustomizationWindow::Button_ResetAll() {
    CustomizationManager* manager = CustomizationManager::Instance();
    z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
    if (manager)
        for (const SexPlayerData& entry : manager->SexPlayer)
            if (entry.playerObject) {
                entry.playerObject->ResetAllPreviewState();
                if (store) store->UpdateCustomizationData(entry.sexPlayerType, entry.playerObject.get());
            }
    CloseWindow();
    customization_screen::SetGameState(Torvane::GameState::Customization);
    if (manager) manager->OnCloseCustomization();
}

void BuyPreviewCustomizationWindow::Button_Close() {
    CloseWindow();
    customization_screen::SetGameState(Torvane::GameState::Customization);
}
