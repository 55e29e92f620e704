// The party preview event's payload: its shape, a look's way there and back, and payloads that
// claim more than a body has.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/customization/ColorWireForms.hpp"
#include "game/pvp/party/PvPPreviewPayload.hpp"

namespace {

// Encodes a character look into the flat list of values sent to the party and decodes it again
// under limits on categories and items. Look builds a look with the given number of categories and
// items, none selected; the tests then select an item, damage the payload or exceed the limits. A
// payload that does not fit gives no value at all, while markup in a name is removed and the rest
// is kept.
PvPPreview Look(size_t categories, size_t items) {
    PvPPreview preview;
    preview.slot = PartySlot::Left;
    preview.sex = SexPlayerType::Female;
    preview.name = "Ana";
    preview.skinColor = engine::Color{0.5f, 0.25f, 0.0f, 1.0f};
    for (size_t c = 0; c < categories; ++c) {
        auto& list = preview.items.emplace_back();
        // Each item is a separate object, so selecting one leaves the others as they were.
        for (size_t i = 0; i < items; ++i) list.push_back(std::make_shared<SkinModel>());
    }
    return preview;
}

TEST(PreviewPayloadTest, ALookWithNothingSelectedCarriesFivePlusNValues) {
    // Five fixed values and one for each category: 5 + 4 = 9. The three items in each add nothing
    // while unselected.
    EXPECT_EQ(EncodePreview(Look(4, 3)).size(), 5u + 4u);
}

TEST(PreviewPayloadTest, ASelectedItemTravelsAsItsCategoryItsIndexAndItsState) {
    PvPPreview look = Look(2, 3);
    look.items[1][2]->selectionState = SelectionState::Selected;
    look.items[1][2]->selectedColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::ObjectArray payload = EncodePreview(look);
    // The single selected item adds three values: 5 + 2 + 3 = 10.
    ASSERT_EQ(payload.size(), 5u + 2u + 3u);
    // At most 8 categories and 40 items in each are accepted.
    const auto read = DecodePreview(payload, 8, 40);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->slot, PartySlot::Left);
    EXPECT_EQ(read->sex, SexPlayerType::Female);
    EXPECT_EQ(read->name, "Ana");
    ASSERT_EQ(read->items.size(), 2u);
    // Unselected items are not sent one by one, so the list's length has to be rebuilt from its
    // category's value.
    ASSERT_EQ(read->items[1].size(), 3u);
    EXPECT_EQ(read->items[1][2]->selectionState, SelectionState::Selected);
    EXPECT_EQ(read->items[0][0]->selectionState, SelectionState::None);
}

TEST(PreviewPayloadTest, PayloadsBeyondTheBodysCategoriesAndItemsOrWithMarkupAreHandledSafely) {
    // One over each limit: 9 categories against 8, then 41 items against 40.
    EXPECT_FALSE(DecodePreview(EncodePreview(Look(9, 1)), 8, 40).has_value()) << "more categories";
    EXPECT_FALSE(DecodePreview(EncodePreview(Look(1, 41)), 8, 40).has_value()) << "a longer category";
    engine::ObjectArray outside = EncodePreview(Look(1, 2));
    // Adds a selected-item triple by hand: category 0, item 5, though that category holds only
    // items 0 and 1.
    outside.insert(outside.end(), {engine::NetValue(uint8_t{0}), engine::NetValue(uint8_t{5}),
                                   engine::NetValue::Custom(color_wire::kSkinModelCode, SkinModel{})});
    EXPECT_FALSE(DecodePreview(outside, 8, 40).has_value()) << "an item outside its category";
    engine::ObjectArray cut = EncodePreview(Look(3, 1));
    // Three categories encode to 5 + 3 = 8 values; six are left, so the payload ends before its
    // categories do.
    cut.resize(6);
    EXPECT_FALSE(DecodePreview(cut, 8, 40).has_value());

    PvPPreview marked = Look(1, 1);
    marked.name = "<color=red>Boss</color>";
    const auto read = DecodePreview(EncodePreview(marked), 8, 40);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name.find("<color"), std::string::npos) << read->name;
}

}  // namespace
