/*
 * Lists a set of items with their total price per currency, then buys them all or drops the
 * previews. Init fills the list and the totals that the other methods work from, so it must run
 * before a purchase. Buying checks the totals first, then for each item takes the price, updates
 * the body models and hands them to the store. A completed purchase and a reset both end in
 * CloseWindowCor.
 */
#include "game/customization/screen/BuyPreviewCustomizationWindow.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"

namespace {

using CurrencyType = Torvane::Island::CurrencyType;

// Each format keeps a {0} where Init puts the total.
std::string PriceFormat(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Money:
            return "<sprite=\"Currency\" index=0> {0}";
        case CurrencyType::MoneyTrade:
            return "<sprite=\"Currency\" index=2> {0}";
        case CurrencyType::PvpDooblons:
            return "<sprite=\"PvPCurrency\" index=2> {0}";
        default:
            return "";
    }
}

}  // namespace

void BuyPreviewCustomizationWindow::Init(const std::vector<std::shared_ptr<const CustomizationItem>>& items) {
    if (_container) {
        // The children are held in a local list, so destroying them cannot disturb the loop.
        const std::vector<engine::Transform*> children = _container->transform().children();
        for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    }
    _summComplect.clear();
    // Every currency restarts at 0, so totals of an earlier opening do not carry over.
    for (const CurrencyType currency :
         {CurrencyType::None, CurrencyType::Money, CurrencyType::MoneyTrade, CurrencyType::PvpDooblons})
        _summComplect[currency] = 0;
    _itemsForBuy.clear();
    items_.clear();
    for (const auto& item : items) {
        // Only the first item with an id is kept: two entries with the same id priced 50 add 50,
        // not 100.
        if (!item || std::any_of(items_.begin(), items_.end(),
                                 [&](const auto& listed) { return listed->id == item->id; }))
            continue;
        // Listed and priced before its row is made, so an item whose row cannot be created is
        // still part of the purchase.
        items_.push_back(item);
        _summComplect[item->isPvPCurrency ? CurrencyType::PvpDooblons : CurrencyType::Money] += item->price;
        engine::SceneObject* object =
            itemTemplate.empty() ? nullptr
                                 : engine::App::Current().templates().Instantiate(
                                       itemTemplate, _container ? &_container->transform() : &transform());
        if (SkinBuyPreviewItemUI* listed = object ? object->GetComponent<SkinBuyPreviewItemUI>() : nullptr) {
            listed->Init(item);
            _itemsForBuy.emplace_back(*listed);
        }
    }
    std::string text;
    // Currencies with nothing to pay are left out: totals of 300 Money and 0 PvpDooblons give the
    // Money part alone.
    for (const auto& [currency, total] : _summComplect)
        if (total >= 1) text += engine::FormatText(PriceFormat(currency), std::to_string(total)) + " ";
    if (_priceText) _priceText->SetText(text);
}

std::vector<std::shared_ptr<const CustomizationItem>> BuyPreviewCustomizationWindow::ItemsForBuy() const {
    return items_;
}

bool BuyPreviewCustomizationWindow::HasCurrencyForAll() const {
    MoneyManager* money = MoneyManager::Instance();
    // Whole totals are compared, not single prices: two items at 60 need 120 in that currency,
    // though a balance of 100 would cover either one.
    for (const auto& [currency, total] : _summComplect) {
        // Skipped before the manager is needed, so a list that costs nothing passes even without
        // one.
        if (total < 1) continue;
        if (!money) return false;
        switch (currency) {
            case CurrencyType::PvpDooblons:
                if (!money->HasMoneyPvPDoubloon(total)) return false;
                break;
            case CurrencyType::MoneyTrade:
                if (!money->HasMoneyShell(total)) return false;
                break;
            case CurrencyType::Money:
                if (!money->HasMoneyPearl(total)) return false;
                break;
            default:
                break;
        }
    }
    return true;
}

void BuyPreviewCustomizationWindow::ClaimMoney(const CustomizationItem& item) {
    MoneyManager* money = MoneyManager::Instance();
    if (!money) return;
    // The same choice as in Init, so each price is taken from the currency whose total was
    // checked.
    if (item.isPvPCurrency)
        money->ClaimMoneyPvPDoubloon(item.price, true);
    else
        money->ClaimMoneyPearl(item.price, true);
}

// Makes the item owned and worn on one model, then takes off what it excludes. Only locked states
// count, so a view where the item is already owned is left alone, exclusions included.
void BuyPreviewCustomizationWindow::UnlockOnModel(CustomizationPlayer& model, const CustomizationItem& item) {
    for (const auto& view : model.categoryViews) {
        if (!view) continue;
        bool bought = false;
        // States and items are paired by index, so the loop stops at the shorter list.
        const size_t count = std::min(view->ItemCount(), view->skins.size());
        for (size_t index = 0; index < count; ++index) {
            SkinModel* state = view->skins[index].get();
            if (!state || !state->isLock || view->ItemAt(index)->id != item.id) continue;
            state->isLock = false;
            state->selectionState = SelectionState::Selected;
            view->SetVisibleItemOnPlayer(item.id, true);
            ZudiDuveziviz::ReportCustomizationBuy(item.id);
            bought = true;
        }
        if (!bought) continue;
        for (const auto& excluded : item.GetExcludeItems()) {
            if (!excluded) continue;
            for (const auto& other : model.categoryViews) {
                if (!other || !other->categoryData) continue;
                const auto& items = other->categoryData->items;
                // The excluded item is looked for by pointer, and views whose category does not
                // hold it are left untouched.
                if (std::none_of(items.begin(), items.end(),
                                 [&](const auto& each) { return each.get() == excluded.get(); }))
                    continue;
                const size_t size = std::min(other->ItemCount(), other->skins.size());
                for (size_t index = 0; index < size; ++index) {
                    SkinModel* state = other->skins[index].get();
                    const std::string& id = other->ItemAt(index)->id;
                    if (!state) continue;
                    // In the bought item's own view every state with another id is dropped,
                    // whatever it was. In other views only the excluded item goes, and only if it
                    // was worn or tried on.
                    const bool drop =
                        other == view ? id != item.id
                                      : id == excluded->id && state->selectionState != SelectionState::None;
                    if (!drop) continue;
                    state->selectionState = SelectionState::None;
                    other->SetVisibleItemOnPlayer(id, false);
                }
            }
        }
    }
}

void BuyPreviewCustomizationWindow::Button_BuyAll() {
    CustomizationManager* manager = CustomizationManager::Instance();
    // Checked before the first charge, so a shortfall takes no money and leaves the window open.
    if (!HasCurrencyForAll()) {
        if (manager) manager->ShowMessage_NotEnoughPearls();
        return;
    }
    customization_screen::PlaySound("buy");
    z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
    for (const auto& item : items_) {
        ClaimMoney(*item);
        if (!manager) continue;
        // All models are unlocked before the next loop passes any of them to the store. The store
        // is updated after each item, not once at the end.
        for (const SexPlayerData& entry : manager->SexPlayer)
            if (entry.playerObject) UnlockOnModel(*entry.playerObject, *item);
        for (const SexPlayerData& entry : manager->SexPlayer)
            if (entry.playerObject && store)
                store->UpdateCustomizationData(entry.sexPlayerType, entry.playerObject.get());
    }
    CloseWindowCor();
}

void BuyPreviewCustomizationWindow::ResetCustomizationPreview() {
    CustomizationManager* manager = CustomizationManager::Instance();
    z_SaveLoadCustomizationManager* store = z_SaveLoadCustomizationManager::Instance();
    if (!manager) return;
    for (const SexPlayerData& entry : manager->SexPlayer)
        if (entry.playerObject) {
            entry.playerObject->ResetAllPreviewState();
            // Follows the reset so that the store is handed the model without its previews; with
            // no store the models are still reset.
            if (store) store->UpdateCustomizationData(entry.sexPlayerType, entry.playerObject.get());
        }
}

void BuyPreviewCustomizationWindow::Button_ResetAll() {
    ResetCustomizationPreview();
    CloseWindowCor();
}

// Ends a purchase or a reset. Unlike Button_Close it also tells the manager, after the game state
// has been set back.
void BuyPreviewCustomizationWindow::CloseWindowCor() {
    CloseWindow();
    customization_screen::SetGameState(Torvane::GameState::Customization);
    if (CustomizationManager* manager = CustomizationManager::Instance()) manager->OnCloseCustomization();
}

// Neither buys nor resets, so the choice about the previews stays open.
void BuyPreviewCustomizationWindow::Button_Close() {
    CloseWindow();
    customization_screen::SetGameState(Torvane::GameState::Customization);
}
