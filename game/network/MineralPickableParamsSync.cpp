#include "game/network/MineralPickableParamsSync.hpp"

#include <algorithm>

#include "game/items/MineralPickable.hpp"

void MineralPickableParamsSync::AddMineralPickables(MineralPickable& mineral) {
    MineralPickableParamsSync* sync = Instance();
    if (!sync) return;
    std::erase_if(sync->minerals, [](const engine::Ref<MineralPickable>& m) { return !m; });
    if (std::find(sync->minerals.begin(), sync->minerals.end(), engine::Ref<MineralPickable>(mineral)) ==
        sync->minerals.end())
        sync->minerals.emplace_back(mineral);
}
