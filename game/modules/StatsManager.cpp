#include "game/modules/StatsManager.hpp"

#include <map>

#include "engine/core/App.hpp"

namespace {

struct Statistics {
    std::map<StatisticsId, int32_t> counters;
};

}  // namespace

void StatsManager::AddStat(StatisticsId id, int32_t count) {
    engine::AppStatic<Statistics>::Get().counters[id] += count;
}

void StatsManager::UpdateStat(StatisticsId id, int32_t value) {
    engine::AppStatic<Statistics>::Get().counters[id] = value;
}

int32_t StatsManager::GetStat(StatisticsId id) {
    const auto& counters = engine::AppStatic<Statistics>::Get().counters;
    const auto it = counters.find(id);
    return it == counters.end() ? 0 : it->second;
}
