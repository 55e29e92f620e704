#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/monetization/ads/z_AdPlacement.hpp"
#include "game/monetization/dailybonus/CollectRewardDayButton.hpp"
#include "game/monetization/dailybonus/DailyRewardSet.hpp"
#include "game/monetization/dailybonus/DayBonusUI.hpp"
#include "game/ui/PopupWindow.hpp"

// The daily bonus: a strip of day cards centred on the day to take, the take button and the
// button that doubles the day's rewards for a rewarded ad.
class DailyBonusWindow : public PopupWindow {
public:
    std::shared_ptr<const DailyRewardSet> dailyRewardsSet;
    std::string dayBonusUITemplate;
    std::vector<engine::Ref<DayBonusUI>> dayRewards;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> content;
    float animSpeed = 2000.0f;
    engine::AnimationCurve scaleCurve;
    engine::Ref<engine::ui::RectTransform> midTransform;
    engine::Ref<engine::ui::Button> leftButton;
    engine::Ref<engine::ui::Button> rightButton;
    int32_t currentDay = 0;
    float lastPosX = 0.0f;
    engine::Ref<engine::ui::Button> x2Button;
    engine::Ref<CollectRewardDayButton> collectRewardButton;
    z_AdPlacementRef adPlacement;
    // The content's local x that centres each day.
    std::array<float, 7> contentXPosDay{1099.1f, 735.3f, 369.4f, 0.0f, -362.78f, -728.6f, -1095.55f};

    using PopupWindow::OpenWindow;
    void OpenWindow(int32_t dayActive, std::function<void()> ok, std::function<void()> cancel);
    void Button_TakeBonus();
    void Button_X2Bonus();
    void Button_NextBonus();
    void Button_PrevBonus();
    void OnDragScroll(engine::ui::PointerEventData& eventData);
    void OnEndScrollDrag(engine::ui::PointerEventData& eventData);

    // The active card, or null.
    DayBonusUI* ActiveCard() const;

protected:
    void Update() override;

private:
    // A move of the strip to a day, started two frames after it is asked for.
    struct Move {
        int32_t index = 0;
        int32_t framesToWait = 2;
        bool started = false;
    };

    void MoveTo(int32_t index);
    void StopSequences();
    void StepMove();
    void LayOutCards();
    void UpdateInteractionButtons();
    void ScaleCards();
    int32_t NearestCard() const;
    void Grant(const Torvane::Island::BaseReward& reward, const DayBonusUI& card);

    std::optional<Move> move_;
    bool layoutPending_ = false;
};
