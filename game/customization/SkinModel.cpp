/*
 * Derives the tag of an item state and converts states to and from JSON, with null standing for no
 * state. Reading builds the state aside and hands it out only after the checks pass, so a refused
 * one leaves the output null.
 */
#include "game/customization/SkinModel.hpp"

#include <algorithm>

void SkinModel::UpdateTag() {
    if (discount >= 1)
        tag = CreationSkinItemFilter::DiscountItems;
    else if (viewedTimestamp < 1)
        tag = CreationSkinItemFilter::NewItems;
    else
        tag = CreationSkinItemFilter::NormalItems;
}

engine::Json DriftwoodToJson(const SkinModelRef& state) {
    return state ? engine::ToJson(*state) : engine::Json(nullptr);
}

bool DriftwoodReadJson(const engine::Json& json, SkinModelRef& out, engine::JsonProblems& problems) {
    out.reset();
    if (json.is_null()) return true;
    if (!json.is_object()) {
        problems.push_back("an item state that is not an object; the model's own is kept");
        return false;
    }
    auto state = std::make_shared<SkinModel>(engine::FromJson<SkinModel>(json, &problems));
    const auto selection = static_cast<int32_t>(state->selectionState);
    if (selection < 0 || selection > static_cast<int32_t>(SelectionState::Selected) ||
        !engine::IsDefined(state->tag)) {
        problems.push_back("an item state outside its enumerations; the model's own is kept");
        return false;
    }
    // An out-of-range discount is corrected, not refused: 150 becomes 99 and -5 becomes 0.
    state->discount = std::clamp(state->discount, 0, SkinModel::kMaxDiscount);
    out = std::move(state);
    return true;
}
