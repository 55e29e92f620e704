#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/customization/SexPlayerType.hpp"

// One item of a body model's category and how this player holds it.
struct SkinModel {
    std::string id;
    bool isBought = false;
    bool isSelected = false;
    bool canChangeColor = false;
    bool canChangeHandView = false;  // the item changes the first-person arms or hook
    int64_t viewedTimestamp = 0;     // 0 while the item was never viewed
};
DRIFTWOOD_FIELDS(SkinModel, id, isBought, isSelected, canChangeColor, canChangeHandView, viewedTimestamp)

// The look of one sex: the name, the skin colour and per category the items and their colours.
struct BSIPlayerSexCustomization {
    std::string playerName;
    engine::Color skinColor = engine::color::white;
    std::vector<std::vector<SkinModel>> skinModels;
    std::vector<std::vector<engine::Color>> skinColorModels;
};
DRIFTWOOD_FIELDS(BSIPlayerSexCustomization, playerName, skinColor, skinModels, skinColorModels)

// The saved look: the sex shown and the look of each sex, keyed by the sex's name.
struct BSIPlayerCustomization {
    static constexpr const char* kDefaultPlayerName = "Player";

    ::SexPlayerType currentSexPlayerType = ::SexPlayerType::Male;
    std::map<std::string, BSIPlayerSexCustomization> saveCustomizations = GetSexDefaultData();

    static std::string SexKey(::SexPlayerType sex);
    // A Male and a Female entry, each with the default name, white skin and no selections.
    static std::map<std::string, BSIPlayerSexCustomization> GetSexDefaultData();

    // The entry of the sex, or null.
    BSIPlayerSexCustomization* GetDataCurrentSex(::SexPlayerType sex);
    void SetData(::SexPlayerType sex, BSIPlayerSexCustomization data);
};
DRIFTWOOD_FIELDS(BSIPlayerCustomization, currentSexPlayerType, saveCustomizations)
