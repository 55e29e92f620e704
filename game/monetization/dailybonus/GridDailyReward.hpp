/*
 * Holds the grid presets for different reward counts; Init applies one of them to the layout group
 * and also places the title and the cells' count boxes.
 */
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/dailybonus/BaseDailyRewardUI.hpp"

// The grid of a day card's rewards, laid out by how many rewards the card has.
class GridDailyReward : public engine::Behaviour {
public:
    // One preset. The column count is fixed, so the rows follow from the cells: five rewards in 2
    // columns take 3 rows.
    struct ConfigGridData {
        engine::ui::RectOffset padding;
        engine::Vector2 cellSize{100.0f, 100.0f};
        engine::Vector2 spacing{0.0f, 0.0f};
        int constraintColumnCount = 2;
        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter;
    };

    engine::Ref<engine::ui::GridLayoutGroup> grid;
    engine::Ref<engine::ui::RectTransform> textTitle;
    ConfigGridData x2Items;
    ConfigGridData x3Items;
    ConfigGridData x4Items;
    ConfigGridData moreItems;

    void Init(const std::vector<engine::Ref<BaseDailyRewardUI>>& cells);
};
