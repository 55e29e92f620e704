#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/net/NetValue.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/customization/SkinModel.hpp"
#include "game/pvp/party/PvPPartyRules.hpp"

// A party member's look as the preview event carries it: the slot, body, name, skin colour and,
// per category, the item states (the selected ones travel, the others are fresh).
struct PvPPreview {
    PartySlot slot = PartySlot::None;
    ::SexPlayerType sex = ::SexPlayerType::None;
    std::string name;
    engine::Color skinColor = engine::color::white;
    std::vector<std::vector<SkinModelRef>> items;
};

// [slot, sex, name bytes, colour, n, n category lengths, then (category, item, state) for every
// selected item].
engine::ObjectArray EncodePreview(const PvPPreview& preview);
// None (warned) for a payload out of that shape, more categories than `maxCategories`, a category
// longer than `maxItems`, or an item outside the announced arrays. The name shows no markup.
std::optional<PvPPreview> DecodePreview(const engine::ObjectArray& payload, size_t maxCategories,
                                        size_t maxItems);
