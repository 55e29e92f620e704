#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/world/rewards/Rewards.hpp"

// One rolled reward inside a day card: its icon and count, drawn by the kinds, and the mark of a
// doubled reward.
class BaseDailyRewardUI : public engine::Behaviour {
public:
    enum class BaseDailyCountAlign : int32_t { None = 0, Bottom = 1, Left = 2, BottomMore3 = 3 };

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> count;
    std::shared_ptr<Torvane::Island::BaseReward> reward;
    engine::Ref<engine::SceneObject> doubleIcon;
    engine::Ref<engine::ui::RectTransform> parent;
    engine::Ref<engine::ui::RectTransform> countContainer;
    engine::Vector2 offsetBottom{0.0f, -10.0f};

    void Init(std::shared_ptr<Torvane::Island::BaseReward> rolled);
    void Double();
    // Places the count box at the bottom centre, to the right, or lower for cards of many rewards.
    void SetAlign(BaseDailyCountAlign align);
    virtual void UpdateView() {}
};

// An item reward: the item's icon and count.
class DailyRewardItemUI : public BaseDailyRewardUI {
public:
    void UpdateView() override;
};

// An experience booster: the multiplier's sprite and the duration in seconds.
class DailyRewardExpUI : public BaseDailyRewardUI {
public:
    std::string x2Sprite = "Icon_ExpBoostX2";
    std::string x5Sprite = "Icon_ExpBoostX5";

    void UpdateView() override;
};

// Pearls or shell pearls; the shell pearls' icon is inset by 10 units on every side.
class DailyRewardCurrencyUI : public BaseDailyRewardUI {
public:
    static constexpr float kShellInset = 10.0f;

    std::string moneySprite = "Icon_Pearl";
    std::string moneyTradeSprite = "Icon_ShellPearl";

    void UpdateView() override;
};
