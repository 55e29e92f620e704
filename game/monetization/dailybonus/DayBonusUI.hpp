#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/dailybonus/BaseDailyRewardUI.hpp"
#include "game/monetization/dailybonus/DailyRewardSet.hpp"

class GridDailyReward;

enum class DayBonusStatus : int32_t { None = 0, Taken = 1, Blocked = 2, Active = 3 };

// One day's card of the daily bonus: its title, its rolled rewards and its taken, locked or doubled
// mark.
class DayBonusUI : public engine::Behaviour {
public:
    static constexpr float kDimmedAlpha = 0.6f;

    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::RectTransform> container;
    // Templates of the item, experience and currency reward cells.
    std::string rewardUITemplate;
    std::string expRewardTemplate;
    std::string currencyRewardTemplate;
    engine::Ref<engine::ui::Text> dayTitle;
    engine::Color doubleColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::ui::Image> image;
    engine::Ref<GridDailyReward> gridDailyReward;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> lockedButton;
    engine::Ref<engine::SceneObject> takenButton;
    engine::Ref<engine::SceneObject> doubledButton;
    DayBonusStatus status = DayBonusStatus::None;
    bool doubled = false;
    std::vector<engine::Ref<BaseDailyRewardUI>> rewardsUI;
    std::vector<engine::Ref<engine::ui::Text>> allTexts;
    std::vector<engine::Ref<engine::ui::Image>> allImages;

    // The card of day index `numberDay` while `dayBonus` is the day to take; the rewards are rolled now.
    void Init(int32_t numberDay, int32_t dayBonus, const DailyReward& dailyReward);
    void UpdateViewButtons();
    std::vector<std::shared_ptr<Torvane::Island::BaseReward>> GetBonus() const;
    bool IsDoubled() const { return doubled; }
    // Doubles every reward, whatever the argument says.
    void SetDoubled(bool value);
    void SetActiveMode(bool active);

private:
    void AddCell(const std::string& cellTemplate, std::shared_ptr<Torvane::Island::BaseReward> reward);
};
