// The look's network forms and the small operations of the item data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/net/NetValue.hpp"
#include "game/customization/ColorWireForms.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/customization/SkinModel.hpp"

namespace customization_test {
namespace {

// Just red, green and blue travel, one byte each. Alpha, selection state, lock and viewed time are
// set to unusual values first, so the defaults found after reading prove that they were not sent.
TEST(SkinModelWireTest, AStateSendsItsColourInHundredthsAndComesBackFreshAndWorn) {
    SkinModel state;
    state.selectedColor = {0.75f, 0.125f, 0.0f, 0.5f};
    state.selectionState = SelectionState::Selected;
    state.isLock = true;
    state.viewedTimestamp = 9;
    const engine::Bytes bytes = color_wire::Serialize(state);
    // 0.75 becomes 75, while 0.125 is 12.5 hundredths and arrives as 12. That is why green reads
    // back as 0.12 and not 0.125.
    EXPECT_EQ(bytes, (engine::Bytes{75, 12, 0}));
    const auto back = color_wire::DeserializeSkinModel(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_FLOAT_EQ(back->selectedColor.r, 0.75f);
    EXPECT_FLOAT_EQ(back->selectedColor.g, 0.12f);
    EXPECT_FLOAT_EQ(back->selectedColor.b, 0.0f);
    EXPECT_FLOAT_EQ(back->selectedColor.a, 1.0f);
    EXPECT_EQ(back->selectionState, SelectionState::None);
    EXPECT_FALSE(back->isLock);
    EXPECT_EQ(back->viewedTimestamp, 0);
    // Two bytes cannot hold three channels, so the reader returns an empty optional instead of a
    // partly filled state.
    EXPECT_FALSE(color_wire::DeserializeSkinModel(engine::Bytes{1, 2}).has_value());
}

TEST(SkinModelWireTest, ChannelsOutsideZeroToOneAreClampedBothWays) {
    SkinModel state;
    state.selectedColor = {1.5f, -0.5f, 3.0f, 1.0f};
    // On sending, 1.5 and 3.0 are held to 100 and -0.5 to 0.
    EXPECT_EQ(color_wire::Serialize(state), (engine::Bytes{100, 0, 100}));
    // A byte can carry values above 100, so the reader has to clamp as well: 255 and 101 both read
    // as 1.0, and 50 as 0.5.
    const auto back = color_wire::DeserializeSkinModel(engine::Bytes{255, 101, 50});
    ASSERT_TRUE(back.has_value());
    EXPECT_FLOAT_EQ(back->selectedColor.r, 1.0f);
    EXPECT_FLOAT_EQ(back->selectedColor.g, 1.0f);
    EXPECT_FLOAT_EQ(back->selectedColor.b, 0.5f);

    ColorSkinModel palette{SelectionState::Selected, ColorSelectionType::Custom, {0.2f, 0.4f, 0.6f, 1.0f}};
    const engine::Bytes bytes = color_wire::Serialize(palette);
    // Unlike a SkinModel, the palette sends two enum bytes first, both 2 here, and its alpha last:
    // 1.0 becomes 100.
    EXPECT_EQ(bytes, (engine::Bytes{2, 2, 20, 40, 60, 100}));
    const auto paletteBack = color_wire::DeserializeColorSkinModel(bytes);
    ASSERT_TRUE(paletteBack.has_value());
    // Serializing the result again compares the whole palette at once, without float tolerances.
    EXPECT_EQ(color_wire::Serialize(*paletteBack), bytes) << "read back alike";
    EXPECT_EQ(paletteBack->colorSelectionType, ColorSelectionType::Custom);
    EXPECT_EQ(ColorNetModel::Serialize({1.5f, 0.0f, 0.0f, 1.0f})[0], 100);
    EXPECT_FLOAT_EQ(ColorNetModel::Deserialize(engine::Bytes{255, 0, 0, 255})->r, 1.0f);
}

struct TagCase {
    int32_t discount;
    int64_t viewed;
    CreationSkinItemFilter tag;
};

class UpdateTagTest : public testing::TestWithParam<TagCase> {};

// UpdateTag derives the tag from the two numbers alone, so a change to either needs another call
// before the tag is right.
TEST_P(UpdateTagTest, DiscountBeforeNewBeforeNormal) {
    SkinModel state;
    state.discount = GetParam().discount;
    state.viewedTimestamp = GetParam().viewed;
    state.UpdateTag();
    EXPECT_EQ(state.tag, GetParam().tag);
}

// The first row qualifies as discounted and as unseen, which fixes the precedence. A discount of 1
// is already enough, and a viewed time of 0 counts as new.
INSTANTIATE_TEST_SUITE_P(Tags, UpdateTagTest,
                         testing::Values(TagCase{15, 0, CreationSkinItemFilter::DiscountItems},
                                         TagCase{1, 500, CreationSkinItemFilter::DiscountItems},
                                         TagCase{0, 0, CreationSkinItemFilter::NewItems},
                                         TagCase{0, 500, CreationSkinItemFilter::NormalItems}));

TEST(CustomizationItemTest, ExcludedItemsFollowTheCategoriesThenTheItemsLeavingTheItemItselfOut) {
    auto hats = std::make_shared<CategoryData>();
    for (const char* id : {"HatNone", "Hat1", "Hat2"}) {
        auto item = std::make_shared<CustomizationItem>();
        item->id = id;
        hats->items.push_back(item);
    }
    auto hood = std::make_shared<CustomizationItem>();
    hood->id = "Hood";
    CustomizationItem& hat = *hats->items[1];
    // The hat lies in its own excluded category and in its own item list, and is dropped from
    // both. Hood is listed twice and stays twice, since duplicates are not merged.
    hat.excludeCategory = {hats};
    hat.excludeItems = {hood, hats->items[1], hood};
    std::vector<std::string> ids;
    for (const auto& item : hat.GetExcludeItems()) ids.push_back(item->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"HatNone", "Hat2", "Hood", "Hood"}));
    // This releases the last owner of the hood. Both Hood entries vanish, leaving HatNone and
    // Hat2, so the exclusion list must not own its items.
    hood.reset();
    EXPECT_EQ(hat.GetExcludeItems().size(), 2u) << "a link to a gone item is skipped";
}

}  // namespace
}  // namespace customization_test
