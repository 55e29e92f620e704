/*
 * Runs a strip whose pieces can be worn together, so its click handlers change one cell without
 * resetting the others. The buying buttons depend on the locked cells: UpdateView prices them
 * after Init and again after a purchase, and hides the buttons when a joint purchase no longer
 * applies. A set purchase goes through a dialog: the game state changes first, the window then
 * calls back to confirm or cancel, and both ways end in FocusStrip, which restores the state and
 * the focus.
 */
#include "game/customization/screen/CategorySkinSetUI.hpp"

#include "engine/text/TextFormat.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/monetization/BuySkinWindow.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/ui/nav/ScrollHelpers.hpp"

void CategorySkinSetUI::Init(HumanCategoryView& category, CreationSkinItemFilter filter) {
    CategoryUI::Init(category, filter);
    UpdateView();
    if (!tryOnSetButton) return;
    // Cleared first so that a second Init does not leave two handlers on the button.
    tryOnSetButton->onClick().Clear();
    const engine::Ref<CategorySkinSetUI> self(*this);
    tryOnSetButton->onClick().Subscribe([self] {
        if (self) self->Button_TryOnSet();
    });
}

int32_t CategorySkinSetUI::CountLockedItems() const {
    int32_t count = 0;
    for (const SkinItemUI* cell : Cells())
        if (cell->IsLock()) ++count;
    return count;
}

// Sums both price lists in one pass and picks one at the end. Locked pieces at 100 and 150 with
// set prices 80 and 120 give 200; if just the second is locked, the result is its full 150. With
// nothing locked it is 0.
int32_t CategorySkinSetUI::CalculatePriceForSet() const {
    int32_t count = 0;
    int32_t price = 0;
    int32_t setPrice = 0;
    for (const SkinItemUI* cell : Cells()) {
        if (!cell->IsLock()) continue;
        ++count;
        price += cell->GetPrice();
        setPrice += cell->GetPriceInComplect();
    }
    return count < 2 ? price : setPrice;
}

// One piece priced in the PvP currency is enough to give the whole set the PvP sprite. UpdateView
// puts the price in place of {0}.
std::string CategorySkinSetUI::GetLocalizedKey() const {
    return IsPvPSet() ? "<sprite=\"PvPCurrency\" index=2> {0}" : "<sprite=\"Currency\" index=1> {0}";
}

void CategorySkinSetUI::SetEnablePriceButton(bool enabled) {
    if (buyButton) buyButton->SetActive(enabled);
    if (tryOnSetButton) tryOnSetButton->gameObject().SetActive(enabled);
}

void CategorySkinSetUI::UpdateView() {
    const int32_t price = CalculatePriceForSet();
    if (price < 1 || CountLockedItems() <= 1) {
        SetEnablePriceButton(false);
        return;
    }
    SetEnablePriceButton(true);
    if (butButtonText) butButtonText->SetText(engine::FormatText(GetLocalizedKey(), std::to_string(price)));
}

void CategorySkinSetUI::OnClickSkinAction(SkinItemUI& cell) {
    switch (cell.SelectionState()) {
        case SelectionState::None:
            SetState(cell, cell.IsLock() ? SelectionState::Preview : SelectionState::Selected);
            break;
        // A locked piece stays in preview on a second click and just gets its colour applied; an
        // unlocked one becomes worn.
        case SelectionState::Preview:
            ApplyCellColor(cell, false);
            if (!cell.IsLock()) SetState(cell, SelectionState::Selected);
            break;
        case SelectionState::Selected:
            break;
    }
}

// A plain toggle: None and Preview both lead to Selected, and no none item is put on when a piece
// comes off.
void CategorySkinSetUI::OnClickTakeOnOffAction(SkinItemUI& cell) {
    SetState(cell, cell.SelectionState() == SelectionState::Selected ? SelectionState::None
                                                                     : SelectionState::Selected);
}

void CategorySkinSetUI::Button_TryOnSet() {
    // Old previews go first, on each strip; done after the loop, this would undo the previews just
    // set.
    DisableItemsWithState(SelectionState::Preview);
    for (SkinItemUI* cell : Cells())
        if (!cell->IsNone()) SetState(*cell, SelectionState::Preview);
}

void CategorySkinSetUI::OnPieceBought(SkinItemUI& cell) {
    SetState(cell, SelectionState::Selected);
    // The caller has already unlocked the cell, so the recount leaves it out: with two locked
    // pieces, buying one hides the buttons.
    UpdateView();
}

void CategorySkinSetUI::FocusCell(SkinItemUI&) {
    FocusStrip();
}

void CategorySkinSetUI::FocusStrip() {
    customization_screen::SetGameState(Torvane::GameState::Customization);
    SelectedFistItem();
}

void CategorySkinSetUI::Button_BuySkinSet() {
    const int32_t price = CalculatePriceForSet();
    if (price == 0) return;
    CustomizationManager* manager = CustomizationManager::Instance();
    if (!manager || !manager->buySkinSetWindow) return;
    const bool pvp = IsPvPSet();
    const engine::Ref<CategorySkinSetUI> self(*this);
    const auto finish = [self] {
        if (self) self->FocusStrip();
    };
    customization_screen::SetGameState(Torvane::GameState::DialogWindow);
    // Price and currency are captured when the window opens, so the charge equals the amount shown
    // there.
    const auto confirm = [self, price, pvp, finish] {
        if (!self) return;
        MoneyManager* money = MoneyManager::Instance();
        if (money && money->HasMoneyCommon(price, false, pvp)) {
            money->ClaimMoneyCommon(price, false, pvp, true);
            for (SkinItemUI* cell : self->Cells()) {
                ZudiDuveziviz::ReportCustomizationBuy(cell->Id());
                cell->SetIsLock(false);
                cell->UpdateView();
            }
            self->UpdateView();
        } else {
            // The retry opens the set purchase again from the start, with a newly calculated
            // price.
            OfferCurrency(pvp, price, [self] {
                if (self) self->Button_BuySkinSet();
            });
        }
        finish();
    };
    const auto cancel = [finish] {
        customization_screen::PlayUiClick();
        finish();
    };
    manager->buySkinSetWindow->OpenWindow(price, true, pvp, confirm, cancel);
}

void CategorySkinSetUI::AddCenteredScroll(engine::ui::ScrollRect& scroll) {
    CategoryUI::AddCenteredScroll(scroll);
    // A missing button yields null in this list and is skipped below.
    for (engine::SceneObject* object :
         {buyButton.get(), tryOnSetButton ? &tryOnSetButton->gameObject() : nullptr}) {
        if (!object) continue;
        auto& centred = object->AddComponent<Torvane::UI::Windows::Selection::CenteredScroll>();
        centred.SetContent(&scroll);
        centred.SetRect(&engine::ui::RectOf(*object));
    }
}
