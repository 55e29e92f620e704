/*
 * Shows a quest text in the HUD panel and rewrites it with the missing item counts when an item is
 * added. ShowQuestWindow opens the panel with the unformatted text, picks the matching task and
 * calls TryChangeTextQuest, which recounts, formats and replaces the text. The item event repeats
 * that last step while the component is enabled.
 */
#include "game/guided/DynamicTaskTutorial.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <string>

#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/guided/QuestWindows.hpp"

namespace {

bool SameKey(std::string_view a, std::string_view b) {
    // The length test keeps std::equal from reading past the end of `b`. The casts are needed
    // because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Placeholders from this number on are left as written.
constexpr size_t kMaxPlaceholders = 64;

// One past the highest "{N}" of the text.
size_t PlaceholderCount(std::string_view format) {
    // Arguments are found by index, so "{0} of {2}" gives 3 although it has two placeholders.
    size_t count = 0;
    for (size_t open = format.find('{'); open != std::string_view::npos; open = format.find('{', open + 1)) {
        const size_t close = format.find('}', open + 1);
        if (close == std::string_view::npos) break;
        size_t index = 0;
        const char* first = format.data() + open + 1;
        const char* last = format.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // Only a plain number counts: "{}", "{name}" and "{1:x}" are passed over. The upper limit
        // bounds the list FormatCounts builds, whatever number a text contains.
        if (close > open + 1 && error == std::errc() && end == last && index < kMaxPlaceholders)
            count = std::max(count, index + 1);
    }
    return count;
}

QuestInfoWindow* QuestPanel() {
    BaseUIManager* ui = BaseUIManager::Instance();
    return ui && ui->questInfoWindow ? ui->questInfoWindow.get() : nullptr;
}

}  // namespace

namespace Torvane {

void DynamicTaskData::UpdateData(UI::PlayerInventory& inventory) {
    for (ItemCollected& item : itemsNeed) item.collected = inventory.GetCountAtInventory(item.ItemType);
}

}  // namespace Torvane

void DynamicTaskTutorial::OnEnable() {
    PlayerInventory::ItemAdded().Subscribe(this, &DynamicTaskTutorial::ItemAdded);
}

void DynamicTaskTutorial::OnDisable() {
    PlayerInventory::ItemAdded().Unsubscribe(this, &DynamicTaskTutorial::ItemAdded);
}

void DynamicTaskTutorial::ShowQuestWindow(const std::string& key) {
    if (QuestInfoWindow* panel = QuestPanel())
        panel->OpenWindow(engine::Localization::Current().GetText(key));
    // This is a copy, so recounting leaves _dynamicTasks untouched. Without an entry the text
    // opened above stays as it is.
    _currentDynamicTask = GetWindowTask(key);
    TryChangeTextQuest();
}

void DynamicTaskTutorial::HideQuestWindow() {
    if (QuestInfoWindow* panel = QuestPanel()) panel->CloseWindow();
}

std::optional<Torvane::DynamicTaskData> DynamicTaskTutorial::GetWindowTask(std::string_view key) const {
    for (const Torvane::DynamicTaskData& task : _dynamicTasks)
        if (SameKey(task.key, key)) return task;
    return std::nullopt;
}

void DynamicTaskTutorial::TryChangeTextQuest() {
    if (!_currentDynamicTask) return;
    Player* player = Player::Instance();
    // Without a player or inventory the counts of the last update are shown.
    if (player && player->Inventory) _currentDynamicTask->UpdateData(*player->Inventory);
    std::vector<std::string> counts;
    counts.reserve(_currentDynamicTask->itemsNeed.size());
    // A total of 5 with 2 collected shows 3; holding 7 shows 0, not -2.
    for (const auto& item : _currentDynamicTask->itemsNeed)
        counts.push_back(std::to_string(std::max(0, item.total - item.collected)));
    const std::string text =
        FormatCounts(engine::Localization::Current().GetText(_currentDynamicTask->key), std::move(counts));
    if (QuestInfoWindow* panel = QuestPanel()) panel->SetText(text);
}

std::string DynamicTaskTutorial::FormatCounts(std::string_view format, std::vector<std::string> counts) {
    const size_t needed = PlaceholderCount(format);
    // Two counts for a text whose highest placeholder is "{3}" are filled up to four, the last two
    // being "0". Surplus counts are kept.
    if (counts.size() < needed) counts.resize(needed, "0");
    return engine::FormatText(format, std::span<const std::string>(counts));
}
