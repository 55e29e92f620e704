/*
 * Ties dropdowns to fields of an options record through the new-game table, where a spec supplies
 * the entry names, a getter, a setter and the offset between entry index and stored value. Fill
 * writes the texts, Show turns values into entries, and Store turns a picked entry into a value
 * and then settles weather conflicts. Array position is the only link, so a dropdown must sit at
 * the index of its spec.
 */
#include "game/ui/menu/GameConfigDropdowns.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/Localization.hpp"

namespace GameConfigDropdowns {
namespace {

using Spec = NewGameConfigWindow::DropdownSpec;

const Spec& SpecOf(size_t dropdown) {
    return NewGameConfigWindow::Dropdowns()[dropdown];
}

// Finds the entry by its untranslated name, so Off may stand at a different place in each list.
// The dropdown must have such an entry: without one the result is the list's size, one past the
// last index.
int32_t OffEntry(size_t dropdown) {
    const std::vector<std::string>& entries = SpecOf(dropdown).entries;
    return static_cast<int32_t>(std::find(entries.begin(), entries.end(), "Off") - entries.begin());
}

void Set(const Dropdowns& dropdowns, GameConfig& config, size_t dropdown, int32_t entry) {
    // Set silently, so that the change does not come back through Store as if the player had
    // picked it.
    if (dropdowns[dropdown]) dropdowns[dropdown]->SetValueWithoutNotify(entry);
    SpecOf(dropdown).set(config, entry + SpecOf(dropdown).offset);
}

}  // namespace

void Fill(const Dropdowns& dropdowns) {
    const engine::Localization& texts = engine::Localization::Current();
    for (size_t i = 0; i < dropdowns.size(); ++i) {
        if (!dropdowns[i]) continue;
        std::vector<std::string> shown;
        // The table's names serve as key parts and not as shown text: entry Off in a group called
        // Rain would look up CreativeSettings/Rain/Off.
        for (const std::string& entry : SpecOf(i).entries)
            shown.push_back(texts.GetText("CreativeSettings/" + std::string(SpecOf(i).group) + "/" + entry));
        dropdowns[i]->ClearOptions();
        dropdowns[i]->AddOptions(shown);
    }
}

void Show(const Dropdowns& dropdowns, const GameConfig& config) {
    // The reverse of Store: with an offset of 1, a stored 3 selects entry 2.
    for (size_t i = 0; i < dropdowns.size(); ++i)
        if (dropdowns[i]) dropdowns[i]->SetValueWithoutNotify(SpecOf(i).get(config) - SpecOf(i).offset);
}

void Store(const Dropdowns& dropdowns, GameConfig& config, size_t dropdown, int32_t entry) {
    const std::vector<std::string>& entries = SpecOf(dropdown).entries;
    // An index outside the list leaves the options untouched.
    if (entry < 0 || entry >= static_cast<int32_t>(entries.size())) return;
    SpecOf(dropdown).set(config, entry + SpecOf(dropdown).offset);
    // Switching something off cannot cause a conflict. Without this return, picking Off for rain
    // would also turn snow off.
    if (entries[static_cast<size_t>(entry)] == "Off") return;
    using Index = NewGameConfigWindow::DropdownIndex;
    // Rain and thunder may be on together, so each of them clears snow only, while snow has to
    // clear both.
    switch (dropdown) {
        case Index::kWeatherRain:
        case Index::kWeatherThunder:
            Set(dropdowns, config, Index::kWeatherSnow, OffEntry(Index::kWeatherSnow));
            break;
        case Index::kWeatherSnow:
            Set(dropdowns, config, Index::kWeatherThunder, OffEntry(Index::kWeatherThunder));
            Set(dropdowns, config, Index::kWeatherRain, OffEntry(Index::kWeatherRain));
            break;
        default:
            break;
    }
}

}  // namespace GameConfigDropdowns
