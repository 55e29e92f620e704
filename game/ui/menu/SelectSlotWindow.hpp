#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/saveload/SavingMetaData.hpp"
#include "game/ui/PopupWindow.hpp"
#include "game/ui/WindowPopup.hpp"

namespace Torvane::UI {

// One row of the slot list: a saved, an empty or a locked face, and for a saved slot the buttons
// that take it online.
class SaveSlotUI : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> hasSaveContainer;
    engine::Ref<engine::SceneObject> newGameContainer;
    engine::Ref<engine::SceneObject> lockSlotContainer;
    engine::Ref<engine::SceneObject> multiplayerButtonContainer;
    std::vector<engine::Ref<engine::ui::Image>> selectionFrames;
    engine::Color selectedSlotColor{1.0f, 0.85f, 0.3f, 1.0f};
    engine::Color unselectedSlotColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::ui::Image> preview;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> descriptionLeft;
    engine::Ref<engine::ui::Text> descriptionRight;
    engine::Ref<engine::ui::Text> priceUnlockSlotText;
    engine::Ref<engine::ui::Button> clickButton;
    SavingMetaData savingSlotInfo;
    bool isBlocked = false;
    bool IsInvited = false;

    int32_t IndexSlot() const { return indexSlot; }
    bool IsBlocked() const { return isBlocked; }
    bool IsEmpty() const { return savingSlotInfo.IsEmpty(); }

    // The slot's summary and whether it is locked, then the row's click, its purchase and its face.
    engine::Task<> Init(int32_t index, std::function<void(int32_t)> clickAction,
                        std::function<void(SaveSlotUI&)> buyCallback = {});
    void UpdateView();
    void SetSelectedSlot(bool selected);
    void Button_CopyRoomId();
    void Button_Invite();
    void Button_BuySlot();
    void UnlockSlot();

    // The slot's summary file; without one, the summary of its world file; without either, the
    // empty default summary.
    static engine::Task<SavingMetaData> CreateOrLoadSaveMeta(int32_t slot);

private:
    // Shows the slot's preview picture once it is loaded; hides the image when there is none.
    engine::Task<> SetupPreviewSlot();

    int32_t indexSlot = 0;
    std::string stringBuilder;
    std::function<void(SaveSlotUI&)> _buyCallback;
};

}  // namespace Torvane::UI

// The save-slot list, the window of `SelectSlotSave`: 30 rows in one column, a new-game and a
// continue button acting on the selected row.
class SelectSlotWindow : public WindowPopup {
public:
    using SaveSlotUI = Torvane::UI::SaveSlotUI;
    static constexpr int32_t TOTAL_SAVE_SLOTS = 30;
    static constexpr float kRowPitch = 220.2767f;

    engine::Ref<engine::ui::RectTransform> slotContainer;
    std::string rowTemplate;  // an object template with a SaveSlotUI
    std::vector<engine::Ref<SaveSlotUI>> allSaveList;
    engine::Ref<engine::ui::Button> newGameButton;
    engine::Ref<engine::ui::Button> continueButton;
    int32_t selectedSlot = 0;
    bool autoStartNewGameIfAllSlotsAreEmpty = true;

    // The rows anew; a list of only empty slots starts a new world in slot 0 at once.
    engine::Task<> CreateSlots();
    void ClickSlotAction(int32_t clickSlotIndex);
    void SelectNextSlot();
    void SelectPrevSlot();
    // An empty slot opens the new-game options; a saved one asks first.
    void NewGameCallback(bool isEmptySlot, int32_t clickSlotIndex);
    engine::Task<> ContinueButtonAction(int32_t clickSlotIndex);
    // Puts the local player into the hub's world once the menu has loaded it.
    void ContinueButtonLoadHub();
    // Offers the locked row's slot for its price in pearls.
    void BuyCallback(SaveSlotUI& saveSlot);
    void Button_CloseWindow();

protected:
    void OnOpen() override;
    // The gamepad keys of the list.
    void Update() override;

private:
    void OpenNewGameOptions(int32_t slot);
    SaveSlotUI* RowAt(int32_t index) const;
    // Back to the slot list's state at the end of the frame the offer closed in.
    engine::Task<> BuyClickCloseWindowCor();
};

// The offer to buy a locked save slot with pearls.
class UnlockSaveSlotWindow : public PopupWindow {
public:
    engine::Ref<engine::ui::Text> priceText;

    using PopupWindow::OpenWindow;
    void OpenWindow(int32_t price, std::function<void()> ok, std::function<void()> cancel);
};
