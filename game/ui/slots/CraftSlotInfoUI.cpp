/*
 * Shows a craft recipe's detail panel and carries out the crafting. UpdateView is the centre: it
 * works out how many crafts the inventory allows, derives from that and the lock whether the main
 * button crafts, offers an ad or explains a refusal, and rebinds the buttons. CraftItem then
 * spends, gives and calls UpdateView again, because the button handlers trust the cached
 * totalCountCraft and _canCraft. Counts are in crafts until GetOutputCount turns them into units.
 */
#include "game/ui/slots/CraftSlotInfoUI.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/AppStatics.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/monetization/ui_ButtonTimerUpdater.hpp"
#include "game/monetization/z_RecipeAdsManagers.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"

namespace Torvane::UI::Slots {

namespace {

struct CraftEvents {
    engine::Event<const Database::BaseItem&, int32_t> itemCrafted;
};

// Outputs whose panel has no craft-all button.
constexpr ItemType kWithoutCraftAll[] = {
    static_cast<ItemType>(37),  static_cast<ItemType>(9),   static_cast<ItemType>(11),
    static_cast<ItemType>(12),  static_cast<ItemType>(30),  static_cast<ItemType>(34),
    static_cast<ItemType>(46),  static_cast<ItemType>(13),  static_cast<ItemType>(231),
    static_cast<ItemType>(106), static_cast<ItemType>(107), static_cast<ItemType>(69),
    static_cast<ItemType>(19),  static_cast<ItemType>(47)};

// Replaces {0}, {1} and {2} in that order, at every place they occur. The search goes on behind
// the inserted text, so an argument holding its own tag cannot loop forever.
std::string Format3(std::string text, const std::string& a, const std::string& b, const std::string& c) {
    const std::string args[] = {a, b, c};
    for (size_t i = 0; i < 3; ++i) {
        const std::string tag = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + args[i].size()))
            text.replace(at, tag.size(), args[i]);
    }
    return text;
}

std::string Upper(std::string text) {
    // Works byte by byte. The unsigned char parameter matters because toupper is undefined for
    // negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// An ad button waits behind a timer while the recipe's ad cooldown runs, then shows `adText`;
// otherwise the button has no timer.
void ShowAdCooldown(CraftSlotInfoUI& panel, const std::string& adText) {
    if (!panel.craftButton) return;
    z_CraftItemForAdsManager* ads = z_CraftItemForAdsManager::Instance();
    // The id is copied into the timer's callback, which therefore doesn't depend on the panel or
    // its current recipe.
    const std::string recipeId = panel.CraftReceipt->id.ToString();
    if (!panel.IsAdCraft() || !panel.craftButtonText || !ads || !ads->IsCooldown(recipeId)) {
        ui_ButtonTimerUpdater::RemoveFrom(*panel.craftButton);
        return;
    }
    ui_ButtonTimerUpdater::On(*panel.craftButton)
        .Init(
            *panel.craftButton, *panel.craftButtonText,
            [recipeId] {
                z_CraftItemForAdsManager* counts = z_CraftItemForAdsManager::Instance();
                return counts ? counts->GetCooldownTime(recipeId) : std::chrono::milliseconds{};
            },
            adText);
}

}  // namespace

// One event serves all panels, so a listener hears of a craft whichever panel made it.
engine::Event<const Database::BaseItem&, int32_t>& CraftSlotInfoUI::ItemCrafted() {
    return engine::AppStatic<CraftEvents>::Get().itemCrafted;
}

void CraftSlotInfoUI::Init(std::shared_ptr<const Receipt> receipt) {
    CraftReceipt = std::move(receipt);
    if (!CraftReceipt) return;
    InitRecipe<NeedItemCraftUI>(CraftReceipt->output.get(), CraftReceipt->inputs);
    SetPanelHeight(GetHeightWindow());
    ShowBuyButton(CraftReceipt->CanBuyBlueprint(), CraftReceipt->priceUnlockedMobile);
}

// Picks a height by input count from one of two tables, depending on whether the output is in the
// list without a craft-all button, and never returns less than 500. A listed output with two
// inputs has 464.758 and gets 500; with three it keeps 581.4208.
float CraftSlotInfoUI::GetHeightWindow() const {
    const size_t n = CraftReceipt ? CraftReceipt->inputs.size() : 0;
    const ItemType output = OutputType();
    float height = 0.0f;
    if (std::find(std::begin(kWithoutCraftAll), std::end(kWithoutCraftAll), output) !=
        std::end(kWithoutCraftAll)) {
        constexpr float kHeights[] = {367.25f, 367.25f, 464.758f, 581.4208f, 669.6f};
        height = n < 5 ? kHeights[n] : 765.99f;
    } else {
        constexpr float kHeights[] = {0.0f, 500.295f, 578.545f, 670.845f, 772.715f};
        height = n < 5 ? kHeights[n] : 0.0f;
    }
    return std::max(height, 500.0f);
}

// Units made by one craft: two crafts of Snails give 6.
int32_t CraftSlotInfoUI::GetOutputCount() const {
    switch (OutputType()) {
        case ItemType::Snails:
            return 3;
        case ItemType::BowArrow_Poison:
        case ItemType::BankPaint:
            return 10;
        default:
            return 1;
    }
}

// Finds the largest number of crafts that both the inputs and the free space allow. It starts from
// the bound set by the input with the highest count and steps down until everything fits. For
// inputs of 4 and 2 with 13 and 5 held, it starts at 13 / 4 = 3, fails because 3 * 2 = 6 exceeds
// 5, and returns 2 if the output fits.
int32_t CraftSlotInfoUI::CalculateTotalCraft() const {
    if (!CraftReceipt || !CraftReceipt->output) return 0;
    // With infinite resources neither the inventory nor the free space is looked at.
    if (InfinityResources()) return CraftReceipt->output->maxStack;
    PlayerInventory* inventory = LocalInventory();
    if (!inventory || CraftReceipt->inputs.empty()) return 0;
    const InputItem* largest = nullptr;
    for (const InputItem& input : CraftReceipt->inputs)
        if (!largest || input.count >= largest->count) largest = &input;
    // Guards the division below. Once the highest count is positive, an input with count zero
    // simply passes the test.
    if (largest->count <= 0) return 0;
    const auto held = [&](const InputItem& input) {
        return inventory->GetCountAtInventory(input.itemType());
    };
    for (int32_t n = held(*largest) / largest->count; n > 0; --n) {
        const bool inputs =
            std::all_of(CraftReceipt->inputs.begin(), CraftReceipt->inputs.end(),
                        [&](const InputItem& input) { return held(input) >= n * input.count; });
        // Space is asked for in units, not crafts.
        if (inputs && inventory->HasFreeSpace(OutputType(), n * GetOutputCount())) return n;
    }
    return 0;
}

void CraftSlotInfoUI::UpdateCraftAllText() {
    if (!craftAllButtonText) return;
    // The label shows units: 2 crafts of an output made 10 at a time read as 20.
    craftAllButtonText->SetText(z_DebugExtension::FormatPair(
        Upper(Localized("CraftAll.Button")), std::to_string(totalCountCraft * GetOutputCount()), ""));
}

void CraftSlotInfoUI::UpdateView() {
    if (!CraftReceipt) return;
    ShowNeedRows();
    // Comes before the label and the two flags, which all use this total.
    totalCountCraft = CalculateTotalCraft();
    UpdateCraftAllText();
    const bool unlocked = AllLevelsUnlocked() ||
                          Torvane::Database::DatabaseItem::IsUnlockCraft(LocalPlayerLevel(), *CraftReceipt);
    ShowLock(unlocked, CraftReceipt->CanBuyBlueprint(), CraftReceipt->priceUnlockedMobile,
             CraftReceipt->GetLocalizedReceiptDescription());
    _canCraft = totalCountCraft >= 1 && _isUnlocked;
    // The ad is offered only when the recipe is unlocked but an ordinary craft isn't possible, so
    // the two flags are never both true.
    _adCraft = CraftReceipt->canCraftForAds && _isUnlocked && !_canCraft;
    BindCraftButton();
}

std::string CraftSlotInfoUI::AdButtonText() const {
    z_CraftItemForAdsManager* ads = z_CraftItemForAdsManager::Instance();
    const int32_t watched = ads ? ads->GetWatchedAdsCount(CraftReceipt->id.ToString()) : 0;
    // Both numbers appear only from 2 up. With 2 results, 3 ads needed and 1 watched, the label
    // has "2x " before the icon and " 1 / 3" after it; with 1 and 1 it has neither.
    const std::string results = CraftReceipt->craftForAdsResultCount >= 2
                                    ? std::to_string(CraftReceipt->craftForAdsResultCount) + "x "
                                    : "";
    const std::string progress =
        CraftReceipt->craftForAdsCount >= 2
            ? " " + std::to_string(watched) + " / " + std::to_string(CraftReceipt->craftForAdsCount)
            : "";
    return Format3("{0} {1}<sprite=\"Icon_SeeAdsIcon\" index=0 tint=1>{2}", Localized("Craft.Button"),
                   results, progress);
}

void CraftSlotInfoUI::BindCraftButton() {
    if (craftButton) {
        // UpdateView runs often and the handler depends on _adCraft, so the old one is removed to
        // leave exactly one.
        craftButton->onClick().Clear();
        if (_adCraft)
            craftButton->onClick().Subscribe([this] { Button_CraftForAds(); }, this);
        else
            craftButton->onClick().Subscribe([this] { Button_Craft(); }, this);
    }
    if (craftButtonText) craftButtonText->SetText(_adCraft ? AdButtonText() : Localized("Craft.Button"));
    // Follows the plain label, since a running cooldown hands the same button text to the timer.
    ShowAdCooldown(*this, _adCraft ? AdButtonText() : std::string());
    if (craftAllButton) {
        craftAllButton->onClick().Clear();
        craftAllButton->onClick().Subscribe([this] { Button_CraftAll(); }, this);
    }
}

void CraftSlotInfoUI::Button_Craft() {
    if (_canCraft)
        CraftItem(1);
    else
        Button_CantCraft();
}

void CraftSlotInfoUI::Button_CraftAll() {
    // Uses the total from the last UpdateView, so the panel has to be redrawn when the inventory
    // changes elsewhere.
    if (_canCraft)
        CraftItem(totalCountCraft);
    else
        Button_CantCraft();
}

void CraftSlotInfoUI::Button_CraftForAds() {
    z_AdManager* ads = z_AdManager::Instance();
    if (!ads || !CraftReceipt) return;
    const std::shared_ptr<const Receipt> receipt = CraftReceipt;
    // The callback runs when the ad is over, so it checks through a Ref that the panel still
    // exists.
    ads->TryShow(adPlacement, [panel = engine::Ref<CraftSlotInfoUI>(*this), receipt](bool watched) {
        if (!panel) return;
        if (watched) {
            z_CraftItemForAdsManager* counts = z_CraftItemForAdsManager::Instance();
            if (counts) counts->IncWatchedAdCount(receipt->id.ToString());
            // With craftForAdsCount 2, the first ad only counts and the second also crafts.
            if (counts && counts->GetWatchedAdsCount(receipt->id.ToString()) >= receipt->craftForAdsCount) {
                counts->OnReceiptCrafted(*receipt);
                panel->CraftItem(receipt->craftForAdsResultCount);
            }
        }
        panel->UpdateView();
    });
}

// Takes a number of crafts. The statistic and the spending use that number, while the gift and the
// event use units: a count of 2 for Snails spends the inputs for 2 crafts and gives 6.
void CraftSlotInfoUI::CraftItem(int32_t count) {
    if (!CraftReceipt || !CraftReceipt->output) return;
    PlayUiSound(z_SoundConst::Event::Character_Items_pl_craft);
    Player* player = Player::Instance();
    if (player && player->Stats) player->Stats->AddExp(AddExpType::CraftItem, 1);
    StatsManager::AddStat(StatisticsId::ItemCreated, count);
    PlayerInventory* inventory = LocalInventory();
    if (inventory) inventory->SpendResources(OutputType(), CraftReceipt->inputs, count);
    RefreshLocalPlayerRecord();
    const int32_t units = count * GetOutputCount();
    if (inventory) inventory->GiveItemPlayer(OutputType(), units);
    // The inventory has changed, so the total and the button state must be worked out again before
    // the next click.
    UpdateView();
    RedrawHotbar();
    // Raised last, so listeners find the items given and the panel already redrawn.
    ItemCrafted().Raise(*CraftReceipt->output, units);
}

void CraftSlotInfoUI::Button_CantCraft() {
    if (!CraftReceipt) return;
    PlayerInventory* inventory = LocalInventory();
    // Shows at most one toast, in the order lock, resources, space. The space test is for a single
    // craft, and if all three pass nothing is shown.
    if (!_isUnlocked)
        ShowToast("Messaging/ItemLocked");
    else if (!inventory || !inventory->HasResources(CraftReceipt->inputs))
        ShowToast("Messaging/NotEnoughResources");
    else if (!inventory->HasFreeSpace(OutputType(), GetOutputCount()))
        ShowToast("Messaging/NotEnoughSpace");
}

}  // namespace Torvane::UI::Slots
