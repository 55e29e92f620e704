#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/Record.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/customization/SkinModel.hpp"
#include "game/saveload/ColorSkinModel.hpp"

// An item state as an earlier build stored it: by the item's id. Read, never written.
struct EarlierSkinModel {
    std::string id;
    bool isBought = false;
    bool isSelected = false;
};
DRIFTWOOD_FIELDS(EarlierSkinModel, id, isBought, isSelected)

// The look of one body: the name, the skin colour and per category view the states of its items.
struct BSIPlayerSexCustomization {
    std::string playerName;
    engine::Color skinColor = engine::color::white;
    std::vector<std::vector<SkinModelRef>> skinModels;
    std::vector<std::vector<ColorSkinModel>> skinColorModels;
    // The states of an earlier build's file, per category; the player turns them into states.
    std::vector<std::vector<EarlierSkinModel>> earlierSkinModels;

    bool HasEarlierForm() const { return !earlierSkinModels.empty(); }
};

// The four saved fields; a category array holding earlier-form entries is read into
// earlierSkinModels instead.
engine::Json DriftwoodToJson(const BSIPlayerSexCustomization& entry);
bool DriftwoodReadJson(const engine::Json& json, BSIPlayerSexCustomization& out, engine::JsonProblems& problems);

// The saved look: the body shown and the look of each body, keyed by the body's name.
struct BSIPlayerCustomization {
    static constexpr const char* kDefaultPlayerName = "Player";

    ::SexPlayerType currentSexPlayerType = ::SexPlayerType::Male;
    std::map<std::string, BSIPlayerSexCustomization> saveCustomizations = GetSexDefaultData();

    static std::string SexKey(::SexPlayerType sex);
    // A Male and a Female entry, each with the default name, white skin and no states.
    static std::map<std::string, BSIPlayerSexCustomization> GetSexDefaultData();

    // The entry of the body, or null.
    BSIPlayerSexCustomization* GetDataCurrentSex(::SexPlayerType sex);
    void SetData(::SexPlayerType sex, BSIPlayerSexCustomization data);
};
DRIFTWOOD_FIELDS(BSIPlayerCustomization, currentSexPlayerType, saveCustomizations)
