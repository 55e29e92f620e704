#pragma once

#include <vector>

#include "engine/core/Event.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/slots/ArtifactSlotUI.hpp"
#include "game/ui/slots/ArtifactWindowTabUI.hpp"

// The window of the build menu: one cell per building recipe on two pages, the selected recipe's
// panel, lock states and "new" badges, and the way into build mode. The last type built is
// preselected the next time. Closing it returns to play.
class BuildingWindow : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {
public:
    using BuildSlotUI = Torvane::UI::Slots::BuildSlotUI;
    using BuildItemId = Torvane::Building::Enums::BuildItemId;
    using PageType = ArtifactWindowPageType;

    static constexpr int32_t kBuildAction = 35;
    static constexpr int32_t kCloseAction = 36;
    static constexpr int32_t kPrevPageAction = 87;
    static constexpr int32_t kNextPageAction = 88;

    static engine::Event<>& BuildingWindowOpened();
    static engine::Event<>& BuildingWindowClosed();
    engine::Event<BuildItemId> onBuildItemIdChanged;

    std::vector<Torvane::UI::Slots::BuildingPageData> pages;
    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;
    std::vector<engine::Ref<BuildSlotUI>> buildSlots;
    engine::Ref<BuildSlotUI> lastSelectedSlot;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    PageType currentPageType = PageType::Main;
    bool IsPvPVariantWindow = false;

    BuildItemId LastBuildItemId() const { return lastBuildItemId; }
    void SetLastBuildItemId(BuildItemId id);

    // The lock states after a level or blueprint change, with toasts and badges for what opened.
    void UpdateBuildingReceipt();
    // The same without toasts, marking what is open as known, then the badges redrawn.
    void SyncLevelPlayerDependency();
    void UnlockReceipt(const BuildSlotUI::Receipt& receipt, bool showNotification, bool markSlotAsNew);
    // Builds the cell's recipe when its panel can; silent otherwise.
    void TryBuildSelected(BuildSlotUI& buildSlot);
    void SelectPage(PageType pageType);
    void SelectFirstItem(PageType pageType);
    void SetActivePageContent(PageType pageOpened);
    void ShowPvPOnlySlots();
    void UpdateSelectLastBuild();
    BuildSlotUI* GetFirstBuildNew() const;
    void Remember(BuildSlotUI& lastSelected) { lastSelectedSlot = engine::Ref<BuildSlotUI>(lastSelected); }
    void Button_Close();
    // Closes and shows the HUD's building plan.
    void Button_CloseWindow();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

private:
    void BindSlots();
    void SelectSlot(BuildSlotUI& slot);

    BuildItemId lastBuildItemId = BuildItemId::None;
    bool slotsBound_ = false;
};

// A page tab of the building window.
class BuildingWindowTabUI : public Torvane::UI::Slots::ArtifactWindowTabUI {
public:
    engine::Ref<::BuildingWindow> buildingWindow;

    void OnChangeToggle(bool isOn) override;
};
