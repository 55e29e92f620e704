#pragma once

#include <vector>

#include "engine/ui/ToggleGroup.hpp"
#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/GamepadButtonUI.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/slots/ArtifactSlotUI.hpp"
#include "game/ui/slots/ArtifactWindowTabUI.hpp"
#include "game/ui/slots/CraftSlotInfoUI.hpp"
#include "game/utils/assets/GameplayConst.hpp"

// The window of the craft menu: one cell per craft recipe on two pages, the selected recipe's
// panel, lock states and "new" badges, and the gamepad's craft button. Closing it returns to play.
class CraftingWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {
public:
    using CraftSlotUI = Torvane::UI::Slots::CraftSlotUI;
    using PageType = ArtifactWindowPageType;

    static constexpr int32_t kCraftAction = 35;
    static constexpr int32_t kCloseAction = 36;
    static constexpr int32_t kPrevPageAction = 87;
    static constexpr int32_t kNextPageAction = 88;

    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;
    std::vector<engine::Ref<CraftSlotUI>> craftSlots;
    std::vector<Torvane::UI::Slots::BuildingPageData> pages;
    PageType currentPageType = PageType::Main;
    engine::Ref<GameplayConst> _gameplayConst;
    engine::Ref<CraftSlotUI> prevSelectedSlot;
    engine::Ref<GamepadButtonUI> craftButton;

    // The lock states after a level or blueprint change, with toasts and badges for what opened.
    void UpdateCraftingReceipt();
    // The same without toasts, marking what is open as known, then the badges redrawn.
    void SyncLevelPlayerDependency();
    void UnlockReceipt(const CraftSlotUI::Receipt& receipt, bool showNotification, bool markSlotAsNew);
    void Craft();
    void MultiCraft();
    // The panel of the cell that is on and shown; null without one.
    Torvane::UI::Slots::CraftSlotInfoUI* GetCurrentSlot() const;
    void PrevPage();
    void NextPage();
    void SelectPage(PageType pageType, bool selectFirstOnPage);
    void SelectFirstItem(PageType pageType);
    void DisableAllToggles();
    void OnToggleTabPage(PageType pageOpened);
    void Button_Close();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

private:
    // The cells' toggle listeners, once.
    void BindSlots();
    void BindGamepadButton(CraftSlotUI& slot);

    bool slotsBound_ = false;
};

// A page tab of the crafting window.
class CraftingWindowTabUI : public Torvane::UI::Slots::ArtifactWindowTabUI {
public:
    engine::Ref<::CraftingWindow> CraftingWindow;

    void OnChangeToggle(bool isOn) override;
};
