/*
 * Sends a player's look as a flat list of typed values and rebuilds it on the other peers. The
 * list holds sex, name and skin colour, then three values per selected item (category, index,
 * item), and ends with the version as a 16-bit integer. Write and Apply must agree on this order
 * and on the exact types, since Apply finds the end of the items by type alone. Apply is a routine
 * because the body of the received sex may still have to load, and it hands the look to the model
 * only after the whole list has been read.
 */
#include "game/network/CustomizationPlayerNetView.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/customization/ColorWireForms.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Player.hpp"

namespace {

// The owner's body of that sex is the current one and loaded.
bool BodyReady(const Player* owner, SexPlayerType sex) {
    // A lost owner counts as ready, so that the wait ends and Apply can see the null and stop.
    return !owner || (owner->SexPlayerType == sex && owner->CurrentCustomizationPlayer());
}

}  // namespace

void CustomizationPlayerNetView::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (!PlayerOwner) return;
    if (stream.isWriting()) {
        Write(stream);
        return;
    }
    // Apply can outlast this call, so it takes the values as its own parameter and not by
    // reference.
    StartRoutine(Apply(stream.values()));
}

void CustomizationPlayerNetView::Write(engine::ViewStream& stream) {
    const CustomizationPlayer* model = PlayerOwner->CurrentCustomizationPlayer();
    const engine::CustomTypeRegistry& types = engine::RoomService::Get().customTypes();
    // Without the registered colour type not even the name is sent, as the reader requires all the
    // leading values.
    if (!model || !model->gameObject().activeSelf() || !types.Has(color_wire::kColorCode)) return;
    stream.SendNext(static_cast<uint8_t>(PlayerOwner->SexPlayerType));
    stream.SendNext(AdditionalRPCs::EncodeStr(model->playerName));
    const SelectedIndexes look = model->GetSelectedIndexes();
    stream.SendNext(engine::NetValue::Custom(color_wire::kColorCode, look.skinColor));
    if (types.Has(color_wire::kSkinModelCode)) {
        // Category and item indexes travel in one byte each, so entries past 255 are left out.
        for (size_t c = 0; c < look.skinModels.size() && c <= UINT8_MAX; ++c) {
            const std::vector<SkinModelRef>& items = look.skinModels[c];
            for (size_t i = 0; i < items.size() && i <= UINT8_MAX; ++i) {
                if (!items[i] || items[i]->selectionState != SelectionState::Selected) continue;
                stream.SendNext(static_cast<uint8_t>(c));
                stream.SendNext(static_cast<uint8_t>(i));
                stream.SendNext(engine::NetValue::Custom(color_wire::kSkinModelCode, *items[i]));
            }
        }
    }
    stream.SendNext(static_cast<int16_t>(model->version));
}

engine::Routine CustomizationPlayerNetView::Apply(engine::ObjectArray values) {
    const auto warn = [this] { engine::LogWarning("A malformed look update is dropped", this); };
    // Four is the shortest valid list: sex, name, colour and version, with no items.
    const auto* sexCode = values.size() >= 4 ? values[0].As<uint8_t>() : nullptr;
    const auto* name = values.size() >= 4 ? values[1].As<engine::Bytes>() : nullptr;
    const auto* color =
        values.size() >= 4 ? values[2].AsCustom<engine::Color>(color_wire::kColorCode) : nullptr;
    if (!sexCode || !name || !color || (*sexCode != 1 && *sexCode != 2)) {
        warn();
        co_return;
    }
    const auto sex = static_cast<SexPlayerType>(*sexCode);
    const std::string playerName = AdditionalRPCs::DecodeStr(*name);
    const engine::Color skinColor = *color;
    // The sex has to be set before the wait, which ends only once the owner has that sex and a
    // loaded body.
    PlayerOwner->SetSexPlayerType(sex);
    co_await engine::WaitUntil([this, sex] { return BodyReady(PlayerOwner.get(), sex); });
    // Looked up after the wait, since the owner may be gone or its body replaced by then.
    CustomizationPlayer* model = PlayerOwner ? PlayerOwner->CurrentCustomizationPlayer() : nullptr;
    if (!model) co_return;
    // The replica's own states, copied with nothing selected; the received items are selected.
    const SelectedIndexes current = model->GetSelectedIndexes();
    std::vector<std::vector<SkinModelRef>> categories;
    for (const auto& items : current.skinModels) {
        std::vector<SkinModelRef>& copies = categories.emplace_back();
        for (const SkinModelRef& item : items) {
            // Deep copies keep the live model's items unchanged if the rest of the list proves
            // malformed. Empty slots get a default item, so no copied slot is null.
            SkinModelRef copy = item ? std::make_shared<SkinModel>(*item) : std::make_shared<SkinModel>();
            copy->selectionState = SelectionState::None;
            copies.push_back(std::move(copy));
        }
    }
    // Items start after the three leading values; with two of them the version stands at 3 + 2 * 3
    // = 9.
    size_t next = 3;
    while (next < values.size() && !values[next].Is<int16_t>()) {
        const auto* c = values[next].As<uint8_t>();
        const auto* i = next + 1 < values.size() ? values[next + 1].As<uint8_t>() : nullptr;
        const auto* item = next + 2 < values.size()
                               ? values[next + 2].AsCustom<SkinModel>(color_wire::kSkinModelCode)
                               : nullptr;
        if (!c || !i || !item) {
            warn();
            co_return;
        }
        // Moves on before the range check, so that a skipped item does not stall the loop.
        next += 3;
        if (*c >= categories.size() || *i >= categories[*c].size()) {
            engine::LogWarning("A look item outside this body's categories is skipped", this);
            continue;
        }
        categories[*c][*i] = std::make_shared<SkinModel>(*item);
        // The item's presence in the list marks it as selected, whatever state it carries.
        categories[*c][*i]->selectionState = SelectionState::Selected;
    }
    const auto* version = next < values.size() ? values[next].As<int16_t>() : nullptr;
    if (!version) {
        warn();
        co_return;
    }
    const int32_t newVersion = *version;
    co_await engine::WaitUntil([this, sex] { return BodyReady(PlayerOwner.get(), sex); });
    // Fetched again because the wait may have let frames pass.
    model = PlayerOwner ? PlayerOwner->CurrentCustomizationPlayer() : nullptr;
    if (!model) co_return;
    model->version = newVersion;
    model->UpdatePlayerModel_new(playerName, skinColor, categories,
                                 model->GetSelectedIndexes().skinColorModels);
    // Set last, so an update dropped on the way does not mark the look as loaded.
    PlayerOwner->isLoadedCustomizationData = true;
}
