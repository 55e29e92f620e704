/*
 * Turns a party member's look into a flat array of network values and back. The array has five
 * fixed values, one length per category and then three values per selected item, so the positions
 * written by the encoder are what the decoder counts on. Decoding checks types and bounds before
 * it uses a value, and a single failure drops the whole preview.
 */
#include "game/pvp/party/PvPPreviewPayload.hpp"

#include <memory>

#include "engine/core/Log.hpp"
#include "game/customization/ColorWireForms.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/NetPlayersManager.hpp"

namespace {

std::optional<PvPPreview> Refuse(const std::string& why) {
    engine::LogWarning("A party preview is dropped: " + why);
    return std::nullopt;
}

}  // namespace

engine::ObjectArray EncodePreview(const PvPPreview& preview) {
    engine::ObjectArray payload{engine::NetValue(static_cast<int32_t>(preview.slot)),
                                engine::NetValue(static_cast<uint8_t>(preview.sex)),
                                engine::NetValue(AdditionalRPCs::EncodeStr(preview.name)),
                                engine::NetValue::Custom(color_wire::kColorCode, preview.skinColor),
                                engine::NetValue(static_cast<uint8_t>(preview.items.size()))};
    // Empty categories send a length too, so category indexes stay the same on the other end.
    // Counts and indexes travel as single bytes, which limits a look to 255 categories of 255
    // items.
    for (const auto& category : preview.items) payload.emplace_back(static_cast<uint8_t>(category.size()));
    for (size_t c = 0; c < preview.items.size(); ++c)
        for (size_t i = 0; i < preview.items[c].size(); ++i) {
            const SkinModelRef& state = preview.items[c][i];
            // A skipped item is still counted in its category's length, so the decoder makes a
            // fresh state in its place.
            if (!state || state->selectionState != SelectionState::Selected) continue;
            payload.emplace_back(static_cast<uint8_t>(c));
            payload.emplace_back(static_cast<uint8_t>(i));
            payload.push_back(engine::NetValue::Custom(color_wire::kSkinModelCode, *state));
        }
    return payload;
}

std::optional<PvPPreview> DecodePreview(const engine::ObjectArray& payload, size_t maxCategories,
                                        size_t maxItems) {
    // The five fixed values are read by index right below, so they must exist first.
    if (payload.size() < 5) return Refuse("too short");
    const auto* slot = payload[0].As<int32_t>();
    const auto* sex = payload[1].As<uint8_t>();
    const auto* name = payload[2].As<engine::Bytes>();
    const auto* color = payload[3].AsCustom<engine::Color>(color_wire::kColorCode);
    const auto* count = payload[4].As<uint8_t>();
    if (!slot || !sex || !name || !color || !count) return Refuse("a value of another type");
    // None, which is 0, is refused as well; only 1 to 3 name a place.
    if (*slot < static_cast<int32_t>(PartySlot::Leader) || *slot > static_cast<int32_t>(PartySlot::Right))
        return Refuse("no such slot");
    if (*sex > static_cast<uint8_t>(::SexPlayerType::Female)) return Refuse("no such body");
    // With three categories the payload needs at least 8 values: the five fixed ones and three
    // lengths.
    if (*count > maxCategories || payload.size() < 5u + *count) return Refuse("too many categories");
    PvPPreview preview;
    preview.slot = static_cast<PartySlot>(*slot);
    preview.sex = static_cast<::SexPlayerType>(*sex);
    preview.name = NickNameFromBytes(*name);
    preview.skinColor = *color;
    for (size_t c = 0; c < *count; ++c) {
        const auto* length = payload[5 + c].As<uint8_t>();
        if (!length || *length > maxItems) return Refuse("a category of unknown length");
        auto& items = preview.items.emplace_back();
        // Each place gets its own object, so filling in one selected item below leaves the others
        // fresh.
        for (size_t i = 0; i < *length; ++i) items.push_back(std::make_shared<SkinModel>());
    }
    // With three categories the first item starts at index 8, and a payload of 14 values holds two
    // items, at 8 and 11.
    for (size_t next = 5u + *count; next < payload.size(); next += 3) {
        const auto* c = payload[next].As<uint8_t>();
        // A last item cut short yields null here or below and is refused instead of being read
        // past the end.
        const auto* i = next + 1 < payload.size() ? payload[next + 1].As<uint8_t>() : nullptr;
        const auto* state = next + 2 < payload.size()
                                ? payload[next + 2].AsCustom<SkinModel>(color_wire::kSkinModelCode)
                                : nullptr;
        if (!c || !i || !state) return Refuse("a broken item");
        // The category is tested first because the second test indexes with it.
        if (*c >= preview.items.size() || *i >= preview.items[*c].size())
            return Refuse("an item outside its arrays");
        SkinModelRef& item = preview.items[*c][*i];
        *item = *state;
        // Only selected items are sent, so the mark is set whatever the received state says.
        item->selectionState = SelectionState::Selected;
    }
    return preview;
}
