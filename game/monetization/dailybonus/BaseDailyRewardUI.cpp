/*
 * Draws one daily reward. Init and Double change the held reward and then call UpdateView, which
 * each kind of view overrides: it casts the base pointer to its own reward type and fills the icon
 * and the count. A null reward or one of another type leaves the view as it was.
 */
#include "game/monetization/dailybonus/BaseDailyRewardUI.hpp"

#include <string>

#include "engine/render/Sprite.hpp"

namespace {

using Torvane::Island::CurrencyReward;
using Torvane::Island::CurrencyType;
using Torvane::Island::ExpReward;
using Torvane::Island::ItemReward;

void ShowCount(const engine::Ref<engine::ui::Text>& label, int32_t value) {
    if (label) label->SetText(std::to_string(value));
}

}  // namespace

void BaseDailyRewardUI::Init(std::shared_ptr<Torvane::Island::BaseReward> rolled) {
    reward = std::move(rolled);
    UpdateView();
}

void BaseDailyRewardUI::Double() {
    // Acts on the shared reward object, not on a copy, so its other holders see the change as
    // well.
    if (reward) reward->Double();
    if (doubleIcon) doubleIcon->SetActive(true);
    UpdateView();
}

void BaseDailyRewardUI::SetAlign(BaseDailyCountAlign align) {
    if (!countContainer) return;
    engine::ui::RectTransform& box = *countContainer;
    const auto place = [&box](engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position) {
        // Equal anchors pin the box to one point of its parent, so it keeps its own size.
        box.SetAnchors(anchor, anchor);
        box.SetPivot(pivot);
        box.SetAnchoredPosition(position);
    };
    switch (align) {
        case BaseDailyCountAlign::None:
        case BaseDailyCountAlign::Bottom:
            place({0.5f, 0.0f}, {0.5f, 0.0f}, offsetBottom);
            break;
        case BaseDailyCountAlign::Left:
            // The box's left edge lands 5 units inside the parent's right edge, centred in height.
            place({1.0f, 0.5f}, {0.0f, 0.5f}, {-5.0f, 0.0f});
            break;
        case BaseDailyCountAlign::BottomMore3:
            place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -20.0f});
            break;
    }
}

void DailyRewardItemUI::UpdateView() {
    const auto* item = dynamic_cast<const ItemReward*>(reward.get());
    if (!item) return;
    if (icon) icon->SetSpriteName(item->icon ? item->icon->name() : std::string());
    ShowCount(count, item->count);
}

void DailyRewardExpUI::UpdateView() {
    const auto* exp = dynamic_cast<const ExpReward*>(reward.get());
    if (!exp) return;
    // Every multiplier other than 2 gets the x5 sprite.
    if (icon) icon->SetSpriteName(exp->multiplier == 2 ? x2Sprite : x5Sprite);
    ShowCount(count, exp->duration);
}

void DailyRewardCurrencyUI::UpdateView() {
    const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
    if (!currency) return;
    const bool shell = currency->currencyType == CurrencyType::MoneyTrade;
    if (icon) {
        icon->SetSpriteName(shell ? moneyTradeSprite : moneySprite);
        engine::ui::RectTransform& area = icon->rectTransform();
        const float inset = shell ? kShellInset : 0.0f;
        area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        area.SetAnchoredPosition({0.0f, 0.0f});
        // With stretched anchors the size delta is relative to the parent: an inset of 4 would
        // give -8, a margin of 4 on each side around a centred pivot. Zero undoes an earlier shell
        // inset when the view is reused.
        area.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    }
    ShowCount(count, currency->count);
}
