/*
 * Fills one strip of the customization screen with cells for a category's items and handles
 * clicks, purchases, colours and taking items off. Init builds, sorts and hides the cells, whose
 * callbacks then reach the OnClick handlers. These mostly end in SetState, which brings the cell,
 * the body, excluded items and alternate views in line. Strips affect each other through the
 * manager's list, since an item can stand in more than one strip and strips can share a category
 * view. Derived strips change the end of a purchase through OnPieceBought and FocusCell.
 */
#include "game/customization/screen/CategoryUI.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/input/InputController.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/screen/ColorMultiPickerWindow.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/customization/screen/SeasonalItems.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/monetization/BuySkinWindow.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/pvp/popups/PvPDoubloonNotEnoughPopup.hpp"
#include "game/ui/nav/ScrollHelpers.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/extensions/z_UiExtension.hpp"

using Torvane::GameState;

namespace {

// Passes when tags has no bit outside filter. With filter 0b011, tags 0b001 pass and tags 0b101
// fail because 0b100 is left over; tags of 0 pass with any filter.
bool HasBit(CreationSkinItemFilter tags, CreationSkinItemFilter filter) {
    return (static_cast<int32_t>(tags) & ~static_cast<int32_t>(filter)) == 0;
}

const GameplayConst& Constants(const std::shared_ptr<const GameplayConst>& constants) {
    // Static, so the returned reference stays valid after the call.
    static const GameplayConst defaults;
    return constants ? *constants : defaults;
}

// An item being tried on counts as worn here, the same as a selected one.
bool Worn(const SkinItemUI& cell) {
    return cell.SelectionState() != SelectionState::None;
}

}  // namespace

// Builds a new list on each call and leaves out empty refs, so callers can use the pointers
// without a null check.
std::vector<SkinItemUI*> CategoryUI::Cells() const {
    std::vector<SkinItemUI*> cells;
    for (const auto& cell : skinViews)
        if (cell) cells.push_back(cell.get());
    return cells;
}

std::vector<CategoryUI*> CategoryUI::Strips() {
    std::vector<CategoryUI*> strips;
    if (const CustomizationManager* manager = CustomizationManager::Instance())
        for (const auto& strip : manager->createdCustomizationCategories)
            if (strip) strips.push_back(strip.get());
    return strips;
}

// Compares addresses, not ids: another item object with an equal id does not count as held.
bool CategoryUI::Holds(const CustomizationItem& item) const {
    const HumanCategoryView* view = View();
    if (!view || !view->categoryData) return false;
    const auto& items = view->categoryData->items;
    return std::any_of(items.begin(), items.end(), [&](const auto& each) { return each.get() == &item; });
}

// Can be called again for another category or filter: the old cells are dropped from the list and
// their objects destroyed before new ones are made.
void CategoryUI::Init(HumanCategoryView& category, CreationSkinItemFilter filter) {
    humanCategoryView = engine::Ref<HumanCategoryView>(category);
    skinViews.clear();
    // A skin set is flagged as having a none item even if the category reports index -1.
    const bool hasNoneItem =
        category.GetNoneItemIndex() != -1 || (category.categoryData && category.categoryData->isSkinSet);
    if (container) {
        // The child list is copied, so destroying objects cannot disturb the loop over it.
        const std::vector<engine::Transform*> children = container->transform().children();
        for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    }
    CreateItems(hasNoneItem, filter);
    SortItems();
    UpdateVisibleItems();
    // When the filter lets no item through, the whole strip is hidden.
    if (skinViews.empty()) gameObject().SetActive(false);
}

void CategoryUI::CreateItems(bool hasNoneItem, CreationSkinItemFilter includeTags) {
    HumanCategoryView* view = View();
    if (!view || !view->categoryData) return;
    engine::Transform* parent = container ? &container->transform() : &transform();
    const engine::Ref<CategoryUI> self(*this);
    // Wraps a handler so that it does nothing once the strip is gone. Calls through a member
    // pointer still dispatch virtually, so a derived strip's overrides are the ones that run.
    const auto call = [self](void (CategoryUI::*handler)(SkinItemUI&)) {
        return [self, handler](SkinItemUI& cell) {
            if (self) (self.get()->*handler)(cell);
        };
    };
    // Items and skins are read with the same index, so the shorter list sets the limit: 10 items
    // and 8 skins give indices 0 to 7.
    const size_t count = std::min(view->ItemCount(), view->skins.size());
    for (size_t index = 0; index < count; ++index) {
        const SkinModelRef& state = view->skins[index];
        if (!state || !HasBit(state->tag, includeTags)) continue;
        engine::SceneObject* object =
            cellTemplate.empty() ? &engine::SceneObject::Create("SkinItem", parent)
                                 : engine::App::Current().templates().Instantiate(cellTemplate, parent);
        if (!object) continue;
        SkinItemUI* cell = object->GetComponent<SkinItemUI>();
        // A template may bring its own SkinItemUI; one is added just where it is absent.
        if (!cell) cell = &object->AddComponent<SkinItemUI>();
        SkinItemUI::SkinItemUIData data;
        // The position in the category, not in the strip: filtered entries leave gaps, and sorting
        // does not change it. The none item index and the excludeIndex arguments use the same
        // numbering.
        data.index = static_cast<int32_t>(index);
        data.skinModel = state;
        data.item = view->categoryData->items[index];
        data.onClickAction = call(&CategoryUI::OnClickSkinAction);
        data.onBuyAction = call(&CategoryUI::OnClickBuyAction);
        data.onTakeOnOffAction = call(&CategoryUI::OnClickTakeOnOffAction);
        data.onColorAction = [self](SkinItemUI& each) {
            if (self) self->OnClickColorAction(each);
        };
        data.hasNoneItem = hasNoneItem;
        data.isSkinSet = view->categoryData->isSkinSet;
        // Constants already set on the cell take precedence over the strip's, and they must be in
        // place before Init.
        if (!cell->_gameplayConst) cell->_gameplayConst = _gameplayConst;
        cell->Init(std::move(data));
        skinViews.emplace_back(*cell);
    }
}

// Orders cells from oldest to newest. The sort is stable, so equal timestamps keep the category's
// order: 30, 10, 30 becomes 10, 30, 30 with the two 30s as they were.
void CategoryUI::SortItems() {
    std::stable_sort(skinViews.begin(), skinViews.end(), [](const auto& a, const auto& b) {
        return a && b && a->Item().createdTimestamp < b->Item().createdTimestamp;
    });
    int index = 0;
    for (SkinItemUI* cell : Cells()) {
        // Gives the scene objects the same order as skinViews, so the first cell in the list is
        // also the first sibling.
        cell->transform().SetSiblingIndex(index++);
        if (IsHiddenBySeason(*cell)) cell->gameObject().SetActive(false);
    }
    const HumanCategoryView* view = View();
    if (!view || !view->categoryData || !view->categoryData->isSkinSet) return;
    std::vector<SkinItemUI*> seasonal;
    for (SkinItemUI* cell : Cells())
        if (cell->GetEventAccessType() != EventAccessType::None) seasonal.push_back(cell);
    // A set with seasonal pieces is shown or hidden as a whole by them; a set without any keeps
    // its current active state.
    if (!seasonal.empty()) gameObject().SetActive(HasUnlockedItemInSet(seasonal));
}

// None cells are hidden but stay in skinViews, because taking an item off still looks them up and
// selects them.
void CategoryUI::UpdateVisibleItems() {
    for (SkinItemUI* cell : Cells())
        if (cell->IsNone()) cell->gameObject().SetActive(false);
}

// Falls back to white when the cell has no colour choice or, with requireUnlocked, is still
// locked. A locked cell with a colour choice thus gets white on the first click and its own colour
// on the second, when OnClickSkinAction passes false.
void CategoryUI::ApplyCellColor(SkinItemUI& cell, bool requireUnlocked) {
    HumanCategoryView* view = View();
    if (!view) return;
    const bool own = cell.CanChangeColor() && (!requireUnlocked || !cell.IsLock());
    view->SelectColor(own ? cell.Color() : engine::color::white);
}

void CategoryUI::OthersToNone(const SkinItemUI& cell, bool onlyPreview) {
    if (onlyPreview)
        ResetPreviewState(cell.Index());
    else
        SetNoneStateAll(cell.Index());
}

void CategoryUI::OnClickSkinAction(SkinItemUI& cell) {
    // The highlight of the clicked cell is set for pointer input alone.
    if (customization_screen::IsPointerInput())
        for (SkinItemUI* each : Cells()) each->SetIsSelectedNow(each == &cell);
    const bool locked = cell.IsLock();
    switch (cell.SelectionState()) {
        case SelectionState::None:
            // For a locked cell this clears the previous trial but not the Selected item, which
            // keeps its state while the new one is tried on.
            ResetPreviewState(cell.Index());
            SetState(cell, locked ? SelectionState::Preview : SelectionState::Selected);
            ApplyCellColor(cell, true);
            break;
        case SelectionState::Preview:
            ApplyCellColor(cell, false);
            if (locked) {
                // On a gamepad the second press on a locked item opens its purchase; with other
                // input the item just stays in preview.
                if (customization_screen::IsGamepadInput()) OnClickBuyAction(cell);
                break;
            }
            SetNoneStateAll(cell.Index());
            SetState(cell, SelectionState::Selected);
            break;
        case SelectionState::Selected:
            ApplyCellColor(cell, false);
            // A gamepad's press on the worn item takes it off.
            if (customization_screen::IsGamepadInput())
                OnClickTakeOnOffAction(cell);
            else
                SetState(cell, SelectionState::Selected);
            break;
    }
}

// Taking an item off means wearing the category's none item in its place. A cell that is not
// Selected is put on instead, after other previews are cleared.
void CategoryUI::OnClickTakeOnOffAction(SkinItemUI& cell) {
    if (cell.SelectionState() != SelectionState::Selected) {
        ResetPreviewState(cell.Index());
        SetState(cell, SelectionState::Selected);
        return;
    }
    HumanCategoryView* view = View();
    const int32_t noneIndex = view ? view->GetNoneItemIndex() : -1;
    // With no none item there is nothing to wear instead, so the item stays on.
    if (noneIndex < 0) {
        SetState(cell, SelectionState::Selected);
        return;
    }
    for (SkinItemUI* each : Cells())
        if (each->Index() == noneIndex) {
            // This also resets the clicked cell, as its index differs from noneIndex.
            SetNoneStateAll(noneIndex);
            SetState(*each, SelectionState::Selected);
            return;
        }
    // The none item stands in another strip of the category: it is worn there.
    SetNoneStateAll(noneIndex);
    // The cell is None already; SetState is called for the rest of its work, such as the
    // visibility on the body and the alternate views.
    SetState(cell, SelectionState::None);
    const SkinModelRef& none = view->skins[static_cast<size_t>(noneIndex)];
    // The state is written to the category's model because this strip has no cell for the none
    // item. Cells showing that model do not learn of it by themselves, hence the UpdateView calls
    // below.
    if (none) none->selectionState = SelectionState::Selected;
    if (const CustomizationItem* item = view->ItemAt(static_cast<size_t>(noneIndex)))
        view->SetVisibleItemOnPlayer(item->id, true);
    for (CategoryUI* strip : Strips())
        if (strip->View() == view)
            for (SkinItemUI* each : strip->Cells())
                if (each->Index() == noneIndex) each->UpdateView();
}

void CategoryUI::OnClickColorAction(SkinItemUI& cell) {
    customization_screen::SetGameState(GameState::CustomizationColorPicker);
    const CustomizationManager* manager = CustomizationManager::Instance();
    if (!manager || !manager->ColorPickerWindow || !View()) return;
    manager->ColorPickerWindow->SetTitle(customization_screen::Localized("Customization/ColorPicker/Title"));
    manager->ColorPickerWindow->Open(*View(), cell.Index());
}

// Asks for the achievement just on a change into Selected; selecting a worn item again does
// nothing.
void CategoryUI::TryUnlockAchievement(SelectionState current, SelectionState next) {
    if (current == SelectionState::Selected || next != SelectionState::Selected) return;
    if (auto* services = Kestrix::Utils::GameServicesManager::Instance())
        services->UnlockAchievement(Kestrix::Utils::AchievementType::CUSTOMIZATION_FIRST);
}

// The order matters: excluded items are reset and hidden first, then this item's own visibility is
// set, and alternate views come last because they read the states of the cells in all strips.
void CategoryUI::SetState(SkinItemUI& cell, SelectionState state) {
    // Must come before the state changes. Afterwards the cell would already read Selected and the
    // achievement would not be requested.
    TryUnlockAchievement(cell.SelectionState(), state);
    cell.SetSelectionState(state);
    HumanCategoryView* view = View();
    const CustomizationItem& item = cell.Item();
    const auto excluded = item.GetExcludeItems();
    if (!excluded.empty())
        for (const std::string& id : DisableExcludeItems(item.id, excluded, state))
            if (view) view->SetVisibleItemOnPlayer(id, false);
    // An item turned off here stays visible while another strip has the same id Selected.
    if (view)
        view->SetVisibleItemOnPlayer(
            item.id, state != SelectionState::None || HasEnabledItemsSameIdOtherCategories(item));
    UpdateAlternateView();
}

// Resets cells that clash with the source item and returns the ids the caller must hide on the
// body. An id can appear more than once, for example when one strip holds two of the excluded
// items.
std::vector<std::string> CategoryUI::DisableExcludeItems(
    const std::string& sourceId, const std::vector<std::shared_ptr<const CustomizationItem>>& excludeItems,
    SelectionState state) {
    std::vector<std::string> hidden;
    const bool wearing = state == SelectionState::Selected;
    for (CategoryUI* strip : Strips())
        for (const auto& excluded : excludeItems) {
            if (!excluded || !strip->Holds(*excluded)) continue;
            const std::vector<SkinItemUI*> cells = strip->Cells();
            // In other strips just worn cells with the excluded id are touched. Trying on the
            // source resets a clashing preview, but a clashing Selected cell keeps its state and
            // is merely hidden on the body; wearing the source resets both and selects that
            // strip's none cell.
            if (strip != this) {
                SkinItemUI* none = nullptr;
                for (SkinItemUI* cell : cells)
                    if (cell->IsNone()) {
                        none = cell;
                        break;
                    }
                for (SkinItemUI* cell : cells) {
                    if (cell->Id() != excluded->id || !Worn(*cell)) continue;
                    if (cell->SelectionState() == SelectionState::Preview || wearing)
                        cell->SetSelectionState(SelectionState::None);
                    hidden.push_back(cell->Id());
                    if (wearing && none) none->SetSelectionState(SelectionState::Selected);
                }
                continue;
            }
            // In the source's own strip the other cells are listed for hiding whatever their id,
            // and their state is reset just when the source is worn.
            for (SkinItemUI* cell : cells) {
                if (cell->Id() == sourceId) continue;
                if (wearing) cell->SetSelectionState(SelectionState::None);
                hidden.push_back(cell->Id());
            }
        }
    return hidden;
}

// Selected counts but Preview does not, so a trial in another strip does not keep the item
// visible.
bool CategoryUI::HasEnabledItemsSameIdOtherCategories(const CustomizationItem& item) const {
    for (CategoryUI* strip : Strips()) {
        if (strip == this || !strip->Holds(item)) continue;
        for (SkinItemUI* cell : strip->Cells())
            if (cell->Id() == item.id && cell->SelectionState() == SelectionState::Selected) return true;
    }
    return false;
}

// One cell that passes IsShownBySeason is enough to keep the set's strip shown.
bool CategoryUI::HasUnlockedItemInSet(const std::vector<SkinItemUI*>& cells) const {
    return std::any_of(cells.begin(), cells.end(),
                       [](const SkinItemUI* cell) { return IsShownBySeason(*cell); });
}

// True when at least one linked item is in the list. The links are weak, so an expired one is
// skipped.
bool CategoryUI::NeedAlternateView(const CustomizationItem& source,
                                   const std::vector<std::shared_ptr<const CustomizationItem>>& items) {
    for (const auto& link : source.alternateViewItems)
        if (const auto other = link.lock())
            if (std::find(items.begin(), items.end(), other) != items.end()) return true;
    return false;
}

// Works from what is worn or tried on across all strips. If A has an alternate view linked to B, A
// switches to it while both are on, and the next call after B comes off switches it back.
void CategoryUI::UpdateAlternateView() {
    std::vector<std::shared_ptr<const CustomizationItem>> gathered;
    for (CategoryUI* strip : Strips())
        for (SkinItemUI* cell : strip->Cells())
            if (Worn(*cell)) gathered.push_back(cell->ItemPtr());
    const CustomizationManager* manager = CustomizationManager::Instance();
    CustomizationPlayer* model = manager ? manager->CurrentCustomizationPlayer() : nullptr;
    // With nothing worn or no model loaded, the entries keep the view they had.
    if (gathered.empty() || !model) return;
    for (const auto& item : gathered) {
        if (!item->hasAlternateView) continue;
        const bool alternate = NeedAlternateView(*item, gathered);
        // No early exit: each entry of the model with this id is switched.
        for (const auto& entry : model->allItems)
            if (entry && entry->data.id == item->id) entry->SetAlternateView(alternate);
    }
}

// Ends trials but leaves Selected cells alone. It does not touch excluded items or alternate
// views; in the click handlers a SetState call follows and takes care of those.
void CategoryUI::ResetPreviewState(int32_t excludeIndex) {
    HumanCategoryView* view = View();
    for (SkinItemUI* cell : Cells()) {
        if (cell->Index() == excludeIndex || cell->SelectionState() != SelectionState::Preview) continue;
        cell->SetSelectionState(SelectionState::None);
        if (view)
            view->SetVisibleItemOnPlayer(cell->Id(), HasEnabledItemsSameIdOtherCategories(cell->Item()));
    }
}

// Unlike ResetPreviewState, this clears Selected cells too. It does not select the none item, so
// the caller decides what is worn next.
void CategoryUI::SetNoneStateAll(int32_t excludeIndex) {
    HumanCategoryView* view = View();
    for (SkinItemUI* cell : Cells()) {
        if (cell->Index() == excludeIndex || !Worn(*cell)) continue;
        cell->SetSelectionState(SelectionState::None);
        if (view)
            view->SetVisibleItemOnPlayer(cell->Id(), HasEnabledItemsSameIdOtherCategories(cell->Item()));
    }
}

// Reaches every strip the manager lists, not just this one.
void CategoryUI::DisableItemsWithState(SelectionState state) {
    for (CategoryUI* strip : Strips()) {
        HumanCategoryView* view = strip->View();
        SkinItemUI* none = nullptr;
        for (SkinItemUI* cell : strip->Cells()) {
            if (cell->IsNone() && !none) none = cell;
            if (cell->SelectionState() != state) continue;
            cell->SetSelectionState(SelectionState::None);
            if (view) view->SetVisibleItemOnPlayer(cell->Id(), false);
        }
        if (none) none->SetSelectionState(SelectionState::Selected);
    }
}

// One cell with the PvP currency decides for the whole strip. OnClickBuyAction relies on this too,
// so a single purchase is charged in the strip's currency.
bool CategoryUI::IsPvPSet() const {
    const std::vector<SkinItemUI*> cells = Cells();
    return std::any_of(cells.begin(), cells.end(),
                       [](const SkinItemUI* cell) { return cell->IsPvpCurrency(); });
}

void CategoryUI::FocusCell(SkinItemUI& cell) {
    customization_screen::SetGameState(GameState::Customization);
    z_UiExtension::SetUiFocus(cell);
}

// The PvP popup is given the shortfall, not the price: 500 with a balance of 320 gives 180.
// Without a MoneyManager the balance counts as 0. The retry goes to that popup alone; the shop is
// opened without it.
void CategoryUI::OfferCurrency(bool pvp, int32_t price, std::function<void()> retry) {
    customization_screen::PlayUiClick();
    CustomizationManager* owner = CustomizationManager::Instance();
    if (!owner) return;
    if (pvp && owner->PvPDoubloonNotEnoughPopup) {
        MoneyManager* money = MoneyManager::Instance();
        const int32_t balance = money ? money->GetMoneyPvPDoubloon() : 0;
        owner->PvPDoubloonNotEnoughPopup->Init(price - balance, std::move(retry));
    } else if (!pvp && owner->shopWindow) {
        owner->shopWindow->OpenWindow(ShopPage::Perls, true);
    }
}

// Expects the cell to be unlocked already. The state is set before the save, so that the stored
// data is taken from the model with the new item on it.
void CategoryUI::OnPieceBought(SkinItemUI& cell) {
    customization_screen::PlaySound("buy");
    SetNoneStateAll(cell.Index());
    SetState(cell, SelectionState::Selected);
    CustomizationManager* owner = CustomizationManager::Instance();
    if (auto* store = z_SaveLoadCustomizationManager::Instance(); store && owner) {
        store->UpdateCustomizationData(owner->CurrentSexPlayer(), owner->CurrentCustomizationPlayer());
        store->Save();
    }
}

void CategoryUI::OnClickBuyAction(SkinItemUI& cell) {
    CustomizationManager* manager = CustomizationManager::Instance();
    if (!manager || !manager->buySkinWindow) {
        engine::LogError("Customization: no purchase window for " + cell.Id());
        return;
    }
    // Price and currency are fixed here and captured by value, so confirming charges what the
    // window showed.
    const int32_t price = cell.GetPrice();
    const bool pvp = IsPvPSet();
    const engine::Ref<CategoryUI> self(*this);
    const engine::Ref<SkinItemUI> target(cell);
    customization_screen::SetGameState(GameState::DialogWindow);
    const auto confirm = [self, target, price, pvp] {
        // The callbacks run later, when the strip or the cell may be gone, so both refs are tested
        // first.
        if (!self || !target) return;
        MoneyManager* money = MoneyManager::Instance();
        if (money && money->HasMoneyCommon(price, false, pvp)) {
            money->ClaimMoneyCommon(price, false, pvp, true);
            ZudiDuveziviz::ReportCustomizationBuy(target->Id());
            // Unlocked before OnPieceBought, because a set strip counts its locked pieces there to
            // price the rest.
            target->SetIsLock(false);
            self->OnPieceBought(*target);
        } else {
            // The retry acts as a new click on the cell, so its effect depends on the state by
            // then: with a gamepad, a cell still locked and in preview opens the purchase again.
            self->OfferCurrency(pvp, price, [self, target] {
                if (self && target) self->OnClickSkinAction(*target);
            });
        }
        self->FocusCell(*target);
    };
    const auto cancel = [self, target] {
        customization_screen::PlayUiClick();
        if (self && target) self->FocusCell(*target);
    };
    manager->buySkinWindow->OpenWindow(price, false, pvp, confirm, cancel);
}

// With no event system or nothing selectable, the focus stays where it is.
void CategoryUI::SelectedFistItem() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::ui::Selectable* selected = GetSelected();
    if (events && selected) events->SetSelectedGameObject(&selected->gameObject());
}

// A default set through SetDefaultSelected wins and is returned without a check that it is active.
// Otherwise the first active cell is used, which passes over cells hidden as none items or by
// season.
engine::ui::Selectable* CategoryUI::GetSelected() const {
    if (_defaultSelectable) return _defaultSelectable.get();
    for (SkinItemUI* cell : Cells())
        if (cell->gameObject().activeInHierarchy()) return cell->GetSelectable();
    return nullptr;
}

// AddCenteredScroll does not test these conditions itself.
bool CategoryUI::CanAddCenteredScroll() const {
    return Torvane::InputSystem::InputController::Instance() && customization_screen::IsGamepadInput() &&
           gameObject().activeInHierarchy() && !skinViews.empty();
}

void CategoryUI::AddCenteredScroll(engine::ui::ScrollRect& scroll) {
    for (SkinItemUI* cell : Cells()) {
        auto& centred = cell->gameObject().AddComponent<Torvane::UI::Windows::Selection::CenteredScroll>();
        centred.SetContent(&scroll);
        centred.SetRect(&engine::ui::RectOf(cell->gameObject()));
    }
}

void CategoryUI::SetTitle(const std::string& text) {
    if (titleText) titleText->SetText(text);
}

// The filter is compared as a whole value, not bit by bit, so a mix that equals neither named
// filter gets the normal colour.
void CategoryUI::SetView(CreationSkinItemFilter filter) {
    const GameplayConst& constants = Constants(_gameplayConst);
    const engine::Color color = filter == CreationSkinItemFilter::NewItems ? constants.skinViewNewColor
                                : filter == CreationSkinItemFilter::DiscountItems
                                    ? constants.skinViewSaleColor
                                    : constants.skinViewNormalColor;
    if (titleText) titleText->SetColor(color);
    if (_line) _line->SetColor(color);
}

void CategoryUI::SetViewedTime(int64_t time) {
    for (SkinItemUI* cell : Cells()) cell->SetViewedTime(time);
}

// Passing null makes GetSelected fall back to the first active cell.
void CategoryUI::SetDefaultSelected(engine::ui::Selectable* selectable) {
    _defaultSelectable = selectable;
}
