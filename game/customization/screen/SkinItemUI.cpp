/*
 * Draws one item's cell from the item and its record, and passes button clicks to the handlers
 * given in the data. Init stores the data, hooks the buttons and fills the texts and pictures;
 * UpdateView then derives the marks and buttons from lock, selection state, tag and input device.
 * Lock and selection live in the record, so code that changes the record directly must call
 * UpdateView for the change to show.
 */
#include "game/customization/screen/SkinItemUI.hpp"

#include <algorithm>

#include "engine/input/InputPlayer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/core/input/labels/InputGlyphs.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/utils/assets/GameplayConst.hpp"

namespace {

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// A reference is returned, so the fallback is static and outlives the call.
const GameplayConst& Constants(const std::shared_ptr<const GameplayConst>& constants) {
    static const GameplayConst defaults;
    return constants ? *constants : defaults;
}

// Takes a percentage off in 64-bit arithmetic, since price times 100 can exceed 32 bits. Price 999
// with discount 15 gives 999 * 85 / 100 = 849. A discount over 100 counts as 100 and gives 0, and
// a negative price also ends at 0.
int32_t Discounted(int32_t price, int32_t discount) {
    if (discount <= 0) return std::max(price, 0);
    const int64_t reduced = static_cast<int64_t>(price) * (100 - std::min(discount, 100)) / 100;
    return static_cast<int32_t>(std::max<int64_t>(reduced, 0));
}

}  // namespace

void SkinItemUI::Init(SkinItemUIData data) {
    data_ = std::move(data);
    // An item priced below 1 is never left locked: the lock is lifted in the record itself, before
    // UpdateView reads it.
    if (data_.item && data_.item->price < 1 && data_.skinModel) data_.skinModel->isLock = false;
    Bind(clickButton, &SkinItemUI::Click);
    Bind(_colorButton, &SkinItemUI::ChangeColor);
    Bind(_buyButton, &SkinItemUI::Buy);
    Bind(_takeOnOff, &SkinItemUI::TakeOff);
    UpdateColorButtonText();
    UpdateTakeOffButtonText();
    if (priceText && data_.item) priceText->SetText(std::to_string(data_.item->price));
    if (data_.item) SetPreviewSprite(data_.item->preview);
    UpdateSpritesCurrency();
    UpdateView();
}

void SkinItemUI::Bind(const engine::Ref<engine::ui::Button>& button, void (SkinItemUI::*handler)()) {
    if (!button) return;
    // Clearing this cell's earlier subscriptions first lets Init run again on the same cell
    // without one click firing twice.
    button->onClick().UnsubscribeOwner(this);
    button->onClick().Subscribe([this, handler] { (this->*handler)(); }, this);
    bound_.push_back(button);
}

// The handlers capture this, so they must leave the buttons before the cell is gone.
void SkinItemUI::OnDestroy() {
    for (const auto& button : bound_)
        if (button) button->onClick().UnsubscribeOwner(this);
}

// The click sounds even when no action was supplied.
void SkinItemUI::Run(const CellAction& action, SkinItemUI& cell) {
    customization_screen::PlayUiClick();
    if (action) action(cell);
}

void SkinItemUI::Click() {
    Run(data_.onClickAction, *this);
}

void SkinItemUI::ChangeColor() {
    Run(data_.onColorAction, *this);
}

void SkinItemUI::Buy() {
    Run(data_.onBuyAction, *this);
}

void SkinItemUI::TakeOff() {
    Run(data_.onTakeOnOffAction, *this);
}

void SkinItemUI::UpdateColorButtonText() {
    if (!_colorButtonText) return;
    std::string text = customization_screen::Localized("Customization/SkinItemUI/Color");
    // The gamepad glyph goes only on cells that can be recoloured. The text starts from the
    // localized string at each call, so tags do not pile up; UpdateView does not refresh it.
    if (CanChangeColor() && customization_screen::IsGamepadInput())
        if (const auto glyph = Torvane::InputSystem::GlyphForAction("ChangeColor"))
            text += engine::FormatText(" <sprite=\"controllers\" index={0} tint=1>",
                                       std::to_string(glyph->spriteIndex));
    _colorButtonText->SetText(text);
}

void SkinItemUI::UpdateTakeOffButtonText() {
    if (_takeOffButtonText)
        _takeOffButtonText->SetText(customization_screen::Localized("Customization/SkinItemUI/TakeOff"));
}

void SkinItemUI::UpdateSpritesCurrency() {
    const auto sprite = Constants(_gameplayConst).GetSpriteCurrency(IsPvpCurrency());
    for (const auto& image : currencyIcons)
        if (image) image->SetSpriteName(sprite ? sprite->name() : std::string());
}

void SkinItemUI::SetPreviewSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (icon) icon->SetSpriteName(sprite ? sprite->name() : std::string());
}

void SkinItemUI::UpdateView() {
    // Without both record and item the cell keeps its present look.
    if (!data_.skinModel || !data_.item) return;
    const GameplayConst& constants = Constants(_gameplayConst);
    const SkinModel& record = *data_.skinModel;
    const bool sale = record.tag == CreationSkinItemFilter::DiscountItems;
    if (_border)
        _border->SetColor(record.tag == CreationSkinItemFilter::NewItems ? constants.skinViewNewColor
                          : sale                                         ? constants.skinViewSaleColor
                                                                         : constants.skinViewNormalColor);
    Show(_discount, sale);
    if (sale && _discountText)
        _discountText->SetText(engine::FormatText("{0}%", std::to_string(record.discount)));

    const bool locked = record.isLock;
    // The leading :: picks the enum, because inside the class the method of the same name hides
    // it.
    const ::SelectionState state = record.selectionState;
    const bool worn = state == ::SelectionState::Selected;
    const bool tried = state == ::SelectionState::Preview;
    Show(selectedPart, !locked && worn);
    Show(blockedPart, locked && state == ::SelectionState::None);
    // A locked item being tried on offers Buy and hides its blocked mark; once unlocked, it offers
    // the colour button instead if it can be recoloured. Taking off needs a worn, unlocked item
    // that is not the none item, and a none item to exist.
    bool buy = locked && (tried || worn);
    bool color = !locked && (worn || tried) && CanChangeColor();
    bool takeOnOff = !locked && worn && data_.hasNoneItem && !IsNone();
    // With a gamepad only the focused cell keeps its buttons, except that skin-set cells keep them
    // unfocused too.
    if (customization_screen::IsGamepadInput() && !isSelectedNow_ && !data_.isSkinSet)
        buy = color = takeOnOff = false;
    Show(_buyButton, buy);
    Show(_colorButton, color);
    Show(_takeOnOff, takeOnOff);
}

void SkinItemUI::SetViewedTime(int64_t time) {
    // A stamp below 1 means not viewed yet: after a first call with 500, a later 900 is ignored.
    if (data_.skinModel && data_.skinModel->viewedTimestamp < 1) data_.skinModel->viewedTimestamp = time;
}

int32_t SkinItemUI::GetPrice() const {
    return data_.item ? Discounted(data_.item->price, data_.skinModel ? data_.skinModel->discount : 0) : 0;
}

int32_t SkinItemUI::GetPriceInComplect() const {
    return data_.item
               ? Discounted(data_.item->priceInComplect, data_.skinModel ? data_.skinModel->discount : 0)
               : 0;
}

bool SkinItemUI::CanGamepadChangeColor() const {
    const ::SelectionState state = SelectionState();
    return CanChangeColor() && isSelectedNow_ &&
           (state == ::SelectionState::Preview || state == ::SelectionState::Selected);
}

::SelectionState SkinItemUI::SelectionState() const {
    return data_.skinModel ? data_.skinModel->selectionState : ::SelectionState::None;
}

// Redraws at once, unlike SetIsLock, whose change shows at the next UpdateView.
void SkinItemUI::SetSelectionState(::SelectionState state) {
    if (data_.skinModel) data_.skinModel->selectionState = state;
    UpdateView();
}

bool SkinItemUI::IsLock() const {
    return data_.skinModel && data_.skinModel->isLock;
}

void SkinItemUI::SetIsLock(bool locked) {
    if (data_.skinModel) data_.skinModel->isLock = locked;
}

const std::string& SkinItemUI::Id() const {
    static const std::string none;
    return data_.item ? data_.item->id : none;
}

EventAccessType SkinItemUI::GetEventAccessType() const {
    return data_.item ? data_.item->eventAccessType : EventAccessType::None;
}

bool SkinItemUI::CanChangeColor() const {
    return data_.skinModel && data_.skinModel->canChangeColor;
}

bool SkinItemUI::IsNone() const {
    return data_.item && data_.item->isNone;
}

engine::Color SkinItemUI::Color() const {
    return data_.skinModel ? data_.skinModel->selectedColor : engine::color::white;
}

bool SkinItemUI::IsPvpCurrency() const {
    return data_.item && data_.item->isPvPCurrency;
}

engine::ui::Selectable* SkinItemUI::GetSelectable() const {
    return clickButton.get();
}

void SkinItemUI::OnSelect(engine::ui::BaseEventData&) {
    // Other input leaves the flag alone, but the redraw runs either way and picks up a change of
    // device.
    if (customization_screen::IsGamepadInput()) isSelectedNow_ = true;
    UpdateView();
}

void SkinItemUI::OnDeselect(engine::ui::BaseEventData&) {
    if (customization_screen::IsGamepadInput()) isSelectedNow_ = false;
    UpdateView();
}

// Goes through ChangeColor, so the gamepad press sounds and reports just like a click on the
// colour button.
void SkinItemUI::Update() {
    const engine::InputPlayer* player = customization_screen::GamepadPlayer();
    if (player && CanGamepadChangeColor() && player->GetButtonDown(kChangeColorAction)) ChangeColor();
}
