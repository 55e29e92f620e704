#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/guided/DynamicTaskData.hpp"

// The tutorial's quest text in the HUD's quest panel, with the remaining item counts kept current
// while the player gathers.
class DynamicTaskTutorial : public engine::Behaviour {
public:
    std::vector<Torvane::DynamicTaskData> _dynamicTasks;
    // The entry of the key shown last; none when that key has no entry.
    std::optional<Torvane::DynamicTaskData> _currentDynamicTask;

    void ShowQuestWindow(const std::string& key);
    void HideQuestWindow();
    // The first entry whose key matches, ignoring case.
    std::optional<Torvane::DynamicTaskData> GetWindowTask(std::string_view key) const;
    // The quest panel's text, formatted with the counts still missing.
    void TryChangeTextQuest();
    void ItemAdded() { TryChangeTextQuest(); }

    // The text of `format` with every "{N}" past the given counts showing 0.
    static std::string FormatCounts(std::string_view format, std::vector<std::string> counts);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
