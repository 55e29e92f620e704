/*
 * Reads, writes and looks up the saved look of each body. Reading is tolerant: a missing member
 * keeps its default, a bad one adds a problem, and only a value that is not an object is refused.
 * Item states come in two forms, and the reader puts them in skinModels or earlierSkinModels,
 * never in both. Lookups and writes in the table of bodies both go through SexKey, so their keys
 * agree.
 */
#include "game/customization/BSIPlayerCustomization.hpp"

#include <utility>

#include "game/modules/GameServicesManager.hpp"

namespace {

bool IsEarlierForm(const engine::Json& category) {
    for (const engine::Json& state : category)
        if (state.is_object() && state.contains("id")) return true;
    return false;
}

template <typename T>
void ReadMember(const engine::Json& json, const char* name, T& out, engine::JsonProblems& problems) {
    const auto member = json.find(name);
    // An absent member is no problem: the field keeps its default.
    if (member == json.end()) return;
    engine::JsonProblems found;
    out = engine::FromJson<T>(*member, &found);
    // The prefix tells which member a nested problem came from.
    for (std::string& problem : found) problems.push_back(std::string(name) + ": " + std::move(problem));
}

}  // namespace

engine::Json DriftwoodToJson(const BSIPlayerSexCustomization& entry) {
    engine::Json object = engine::Json::object();
    object["playerName"] = engine::ToJson(entry.playerName);
    object["skinColor"] = engine::ToJson(entry.skinColor);
    object["skinModels"] = engine::ToJson(entry.skinModels);
    object["skinColorModels"] = engine::ToJson(entry.skinColorModels);
    return object;
}

bool DriftwoodReadJson(const engine::Json& json, BSIPlayerSexCustomization& out,
                       engine::JsonProblems& problems) {
    if (!json.is_object()) {
        problems.push_back("a body's look that is not an object");
        return false;
    }
    BSIPlayerSexCustomization entry;
    ReadMember(json, "playerName", entry.playerName, problems);
    ReadMember(json, "skinColor", entry.skinColor, problems);
    ReadMember(json, "skinColorModels", entry.skinColorModels, problems);
    const auto states = json.find("skinModels");
    if (states != json.end() && states->is_array()) {
        // One entry with an id puts the whole list in the earlier form, so this pass must finish
        // before any category is read. With an empty first category and an id in the second, both
        // go to earlierSkinModels and keep indices 0 and 1.
        bool earlier = false;
        for (const engine::Json& category : *states)
            earlier = earlier || (category.is_array() && IsEarlierForm(category));
        for (const engine::Json& category : *states) {
            if (earlier)
                entry.earlierSkinModels.push_back(
                    engine::FromJson<std::vector<EarlierSkinModel>>(category, &problems));
            else
                entry.skinModels.push_back(engine::FromJson<std::vector<SkinModelRef>>(category, &problems));
        }
    } else if (states != json.end() && !states->is_null()) {
        problems.push_back("skinModels: not an array; the models' own looks are kept");
    }
    // Assigned only here, so a refused value leaves out untouched.
    out = std::move(entry);
    return true;
}

std::string BSIPlayerCustomization::SexKey(::SexPlayerType sex) {
    return engine::EnumName(sex);
}

std::map<std::string, BSIPlayerSexCustomization> BSIPlayerCustomization::GetSexDefaultData() {
    std::map<std::string, BSIPlayerSexCustomization> table;
    // This also runs as the field initializer of each new BSIPlayerCustomization, so the names
    // depend on what the services report at that moment.
    GameServicesManager* services = GameServicesManager::Instance();
    for (::SexPlayerType sex : {::SexPlayerType::Male, ::SexPlayerType::Female})
        table[SexKey(sex)].playerName = services && services->isStartedAuth()
                                            ? services->GetDefaultName(sex == ::SexPlayerType::Male)
                                            : "Player";
    return table;
}

BSIPlayerSexCustomization* BSIPlayerCustomization::GetDataCurrentSex(::SexPlayerType sex) {
    const auto found = saveCustomizations.find(SexKey(sex));
    // The pointer leads into the map and holds until the entry is erased or the map is replaced.
    return found == saveCustomizations.end() ? nullptr : &found->second;
}

void BSIPlayerCustomization::SetData(::SexPlayerType sex, BSIPlayerSexCustomization data) {
    saveCustomizations[SexKey(sex)] = std::move(data);
}
