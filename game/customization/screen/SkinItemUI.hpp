/*
 * Joins an item, its changeable record and four callbacks into one cell, filled through Init. The
 * item is read-only here, while lock, selection state and first-view time are written to the
 * record. Queries fall back to neutral values when the item or record is absent, except Item,
 * which needs one.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/customization/SkinModel.hpp"

class GameplayConst;

// One item's cell on a strip: preview, price and currency, tag colour, discount badge, lock and worn
// marks, and four buttons whose clicks go to the strip.
class SkinItemUI : public engine::Behaviour,
                   public engine::ui::ISelectHandler,
                   public engine::ui::IDeselectHandler {
public:
    using CellAction = std::function<void(SkinItemUI&)>;

    // Init takes this by value and moves it into the cell. A callback may be empty; its click then
    // only plays the sound.
    struct SkinItemUIData {
        int32_t index = 0;  // in the category's items and the view's states
        SkinModelRef skinModel;
        std::shared_ptr<const CustomizationItem> item;
        CellAction onClickAction;
        CellAction onColorAction;
        CellAction onBuyAction;
        CellAction onTakeOnOffAction;
        // The take-off button can show only when this is set.
        bool hasNoneItem = false;
        // Keeps the buttons from being hidden while the cell lacks gamepad focus.
        bool isSkinSet = false;
    };

    // Update polls this number, while the label's glyph is looked up by the action's name.
    static constexpr int32_t kChangeColorAction = 96;

    engine::Ref<engine::ui::Button> clickButton;
    engine::Ref<engine::SceneObject> selectedPart;
    engine::Ref<engine::SceneObject> blockedPart;
    engine::Ref<engine::ui::Button> _colorButton;
    engine::Ref<engine::ui::Text> _colorButtonText;
    engine::Ref<engine::ui::Button> _buyButton;
    engine::Ref<engine::ui::Image> _border;
    engine::Ref<engine::SceneObject> _discount;
    engine::Ref<engine::ui::Text> _discountText;
    engine::Ref<engine::ui::Button> _takeOnOff;
    engine::Ref<engine::ui::Text> _takeOffButtonText;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::ui::Image> icon;
    std::vector<engine::Ref<engine::ui::Image>> currencyIcons;
    std::shared_ptr<const GameplayConst> _gameplayConst;

    void Init(SkinItemUIData data);
    void UpdateView();
    void UpdateColorButtonText();
    void UpdateTakeOffButtonText();
    void UpdateSpritesCurrency();
    void SetPreviewSprite(const std::shared_ptr<engine::Sprite>& sprite);
    // Only the first view counts.
    void SetViewedTime(int64_t time);
    // The list price less the discount, rounded down; never below 0.
    int32_t GetPrice() const;
    // The same discount and rounding as GetPrice, applied to the item's priceInComplect.
    int32_t GetPriceInComplect() const;
    // Needs gamepad focus as well as a recolourable item that is tried on or worn.
    bool CanGamepadChangeColor() const;

    void Click();
    void ChangeColor();
    void Buy();
    void TakeOff();

    ::SelectionState SelectionState() const;
    void SetSelectionState(::SelectionState state);
    bool IsLock() const;
    // Changes the record without redrawing; call UpdateView afterwards to show it.
    void SetIsLock(bool locked);
    int32_t Index() const { return data_.index; }
    const std::string& Id() const;
    EventAccessType GetEventAccessType() const;
    bool CanChangeColor() const;
    bool IsNone() const;
    // Requires a stored item; where there may be none, test ItemPtr first.
    const CustomizationItem& Item() const { return *data_.item; }
    const std::shared_ptr<const CustomizationItem>& ItemPtr() const { return data_.item; }
    engine::Color Color() const;
    bool IsPvpCurrency() const;
    bool IsSelectedNow() const { return isSelectedNow_; }
    // Sets the focus without redrawing, so the buttons follow at the next UpdateView.
    void SetIsSelectedNow(bool selected) { isSelectedNow_ = selected; }
    const SkinItemUIData& Data() const { return data_; }
    // The cell's own control for the gamepad's focus: its face.
    engine::ui::Selectable* GetSelectable() const;

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Skips a null button, so a cell may leave out controls it does not need.
    void Bind(const engine::Ref<engine::ui::Button>& button, void (SkinItemUI::*handler)());
    static void Run(const CellAction& action, SkinItemUI& cell);

    SkinItemUIData data_;
    // Gamepad focus, set by OnSelect and cleared by OnDeselect while a gamepad is in use.
    bool isSelectedNow_ = false;
    // The buttons hooked by Bind, kept so that OnDestroy can unhook them even if the fields have
    // been reassigned.
    std::vector<engine::Ref<engine::ui::Button>> bound_;
};
