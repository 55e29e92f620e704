/*
 * Fills one day's card and keeps its state. Init derives the status from the day numbers, rolls
 * each random reward once and gives every result its own cell. The cells hold the rolled rewards,
 * and GetBonus later returns those same objects, so nothing is rolled again on taking. The card's
 * look is redrawn from status and doubled by UpdateViewButtons, which has to be called after
 * either one changes.
 */
#include "game/monetization/dailybonus/DayBonusUI.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/ui/slots/SlotServices.hpp"

namespace {

using namespace Torvane::Island;

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string DayTitle(int32_t numberDay) {
    std::string text = Torvane::UI::Slots::Localized("DailyBonusWindow/DayTitle");
    const std::string day = std::to_string(numberDay + 1);
    // Day index 2 turns "Day {0}" into "Day 3". The search resumes behind the inserted digits, so
    // each placeholder is replaced once and a text without one comes back unchanged.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + day.size()))
        text.replace(at, 3, day);
    return text;
}

}  // namespace

void DayBonusUI::Init(int32_t numberDay, int32_t dayBonus, const DailyReward& dailyReward) {
    if (dayTitle) dayTitle->SetText(DayTitle(numberDay));
    // With dayBonus 2, days 0 and 1 are Taken, 2 is Active and 3 onwards are Blocked.
    status = numberDay < dayBonus    ? DayBonusStatus::Taken
             : numberDay == dayBonus ? DayBonusStatus::Active
                                     : DayBonusStatus::Blocked;
    doubled = false;
    if (container)
        for (engine::Transform* child : container->transform().children())
            engine::Destroy(child->gameObject());
    rewardsUI.clear();
    for (const ItemRandomReward& item : dailyReward.rewardItems)
        AddCell(rewardUITemplate, std::make_shared<ItemReward>(item.Get()));
    for (const ExpRandomReward& exp : dailyReward.expRandomReward)
        AddCell(expRewardTemplate, std::make_shared<ExpReward>(exp.Get()));
    for (const CurrencyRandomReward& currency : dailyReward.currencyRewards)
        AddCell(currencyRewardTemplate, std::make_shared<CurrencyReward>(currency.Get()));
    UpdateViewButtons();
}

// A reward whose cell cannot be made is dropped altogether: GetBonus reads the cells, so it would
// not be granted either.
void DayBonusUI::AddCell(const std::string& cellTemplate, std::shared_ptr<BaseReward> reward) {
    engine::SceneObject* cell = engine::App::Current().templates().Instantiate(
        cellTemplate, container ? &container->transform() : &transform());
    BaseDailyRewardUI* view = cell ? cell->GetComponent<BaseDailyRewardUI>() : nullptr;
    if (!view) {
        engine::LogError("The daily reward cell template " + cellTemplate + " has no reward view");
        return;
    }
    view->Init(std::move(reward));
    rewardsUI.emplace_back(*view);
}

void DayBonusUI::UpdateViewButtons() {
    const bool active = status == DayBonusStatus::Active;
    // The doubled look needs an active card. Once taken, the card loses it, but the flag stays set
    // so that IsDoubled can still report it.
    if (image) image->SetColor(active && doubled ? doubleColor : normalColor);
    if (canvasGroup) canvasGroup->SetAlpha(active ? 1.0f : kDimmedAlpha);
    Show(lockedButton, status == DayBonusStatus::Blocked);
    Show(takenButton, status == DayBonusStatus::Taken);
    Show(doubledButton, active && doubled);
}

std::vector<std::shared_ptr<BaseReward>> DayBonusUI::GetBonus() const {
    std::vector<std::shared_ptr<BaseReward>> rewards;
    for (const engine::Ref<BaseDailyRewardUI>& view : rewardsUI)
        if (view && view->reward) rewards.push_back(view->reward);
    return rewards;
}

// Each call runs Double on every cell again, so callers check IsDoubled first, as the window's
// doubling button does.
void DayBonusUI::SetDoubled(bool) {
    doubled = true;
    for (const engine::Ref<BaseDailyRewardUI>& view : rewardsUI)
        if (view) view->Double();
    Show(doubledButton, true);
    UpdateViewButtons();
}

void DayBonusUI::SetActiveMode(bool active) {
    const float x = active ? 1.0f : 0.5f;
    // The shade fills alpha too, so an inactive card's parts turn grey and half transparent.
    const engine::Color shade{x, x, x, x};
    for (const engine::Ref<engine::ui::Text>& text : allTexts)
        if (text) text->SetColor(shade);
    for (const engine::Ref<engine::ui::Image>& picture : allImages)
        if (picture) picture->SetColor(shade);
}
