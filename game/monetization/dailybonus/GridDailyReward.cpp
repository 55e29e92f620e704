/*
 * Picks the look of a card's grid from the number of cells; null entries count towards that number
 * but are skipped when aligning.
 */
#include "game/monetization/dailybonus/GridDailyReward.hpp"

void GridDailyReward::Init(const std::vector<engine::Ref<BaseDailyRewardUI>>& cells) {
    const size_t n = cells.size();
    const auto align = n < 4 ? BaseDailyRewardUI::BaseDailyCountAlign::Bottom
                             : BaseDailyRewardUI::BaseDailyCountAlign::BottomMore3;
    for (const engine::Ref<BaseDailyRewardUI>& cell : cells)
        if (cell) cell->SetAlign(align);
    if (textTitle) textTitle->SetAnchoredPosition({0.0f, n < 4 ? -27.0f : -22.0f});
    if (!grid) return;
    // One or two rewards share x2Items, three and four have their own presets, and five or more
    // use moreItems.
    const ConfigGridData& layout = n < 3 ? x2Items : n == 3 ? x3Items : n == 4 ? x4Items : moreItems;
    grid->SetPadding(layout.padding);
    grid->SetCellSize(layout.cellSize);
    grid->SetSpacing(layout.spacing);
    grid->SetChildAlignment(layout.alignment);
    grid->SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(layout.constraintColumnCount);
}
