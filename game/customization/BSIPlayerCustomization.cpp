#include "game/customization/BSIPlayerCustomization.hpp"

#include "game/modules/GameServicesManager.hpp"

std::string BSIPlayerCustomization::SexKey(::SexPlayerType sex) {
    return engine::EnumName(sex);
}

std::map<std::string, BSIPlayerSexCustomization> BSIPlayerCustomization::GetSexDefaultData() {
    std::map<std::string, BSIPlayerSexCustomization> table;
    for (::SexPlayerType sex : {::SexPlayerType::Male, ::SexPlayerType::Female})
        table[SexKey(sex)].playerName = GameServicesManager::GetDefaultName(sex == ::SexPlayerType::Male);
    return table;
}

BSIPlayerSexCustomization* BSIPlayerCustomization::GetDataCurrentSex(::SexPlayerType sex) {
    const auto found = saveCustomizations.find(SexKey(sex));
    return found == saveCustomizations.end() ? nullptr : &found->second;
}

void BSIPlayerCustomization::SetData(::SexPlayerType sex, BSIPlayerSexCustomization data) {
    saveCustomizations[SexKey(sex)] = std::move(data);
}
