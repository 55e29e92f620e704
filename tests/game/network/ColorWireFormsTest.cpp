// The network forms of a look's colours and their registration by the lobby's boot step.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>

#include "engine/math/Color.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/RoomService.hpp"
#include "game/customization/ColorWireForms.hpp"
#include "game/saveload/ColorSkinModel.hpp"
#include "tests/support/BootedRoomRig.hpp"

namespace network_test {
namespace {

// A channel value and the one byte it must travel as.
struct ChannelCase {
    float channel;
    uint8_t byte;
};

class ColorChannelTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ColorChannelTest, AChannelTravelsAsItsTruncatedHundredthsInOneByte) {
    EXPECT_EQ(color_wire::ColorFloatToByte(GetParam().channel), GetParam().byte);
}

// The fraction is cut off, not rounded: 0.999 gives 99.9 and so 99. Values out of range wrap at
// 256 instead of being clamped: 3.0 gives 300 - 256 = 44, and -0.5 gives -50 + 256 = 206.
INSTANTIATE_TEST_SUITE_P(Channels, ColorChannelTest,
                         ::testing::Values(ChannelCase{0.0f, 0}, ChannelCase{1.0f, 100},
                                           ChannelCase{0.999f, 99}, ChannelCase{0.5f, 50},
                                           ChannelCase{3.0f, 44}, ChannelCase{-0.5f, 206}));

TEST(ColorWireFormsTest, AColourSkinModelAndAColourComeBackFromTheirBytes) {
    ColorSkinModel model;
    model.selectionState = SelectionState::Selected;
    model.colorSelectionType = ColorSelectionType::Custom;
    model.color = {0.25f, 0.5f, 1.0f, 0.75f};
    const engine::Bytes bytes = color_wire::Serialize(model);
    // Six bytes in a fixed order: the selection state, the selection type, then red, green, blue
    // and alpha in hundredths. The order is part of the network form, so changing it breaks games
    // that expect the old one.
    EXPECT_EQ(bytes, (engine::Bytes{2, 2, 25, 50, 100, 75}));
    const auto back = color_wire::DeserializeColorSkinModel(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->selectionState, SelectionState::Selected);
    EXPECT_EQ(back->colorSelectionType, ColorSelectionType::Custom);
    // These channels are whole hundredths that a float holds exactly, so plain equality works; 0.2
    // below is not exact and is compared with a tolerance.
    EXPECT_EQ(back->color, model.color);

    // A bare colour has no leading state bytes, so its form is four bytes long.
    const engine::Bytes color = ColorNetModel::Serialize({0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_EQ(color, (engine::Bytes{10, 20, 30, 100}));
    const auto colorBack = ColorNetModel::Deserialize(color);
    ASSERT_TRUE(colorBack.has_value());
    EXPECT_FLOAT_EQ(colorBack->g, 0.2f);
    EXPECT_FLOAT_EQ(colorBack->a, 1.0f);
}

TEST(ColorWireFormsTest, ShortOrUnknownBytesAreRefused) {
    // Five bytes where six are needed: the alpha is missing.
    EXPECT_FALSE(color_wire::DeserializeColorSkinModel(engine::Bytes{2, 2, 25, 50, 100}).has_value());
    // The length is right here and the first byte, the state, is out of range; in the next case it
    // is the second byte, the type.
    EXPECT_FALSE(color_wire::DeserializeColorSkinModel(engine::Bytes{3, 0, 0, 0, 0, 0}).has_value());
    EXPECT_FALSE(color_wire::DeserializeColorSkinModel(engine::Bytes{0, 3, 0, 0, 0, 0}).has_value());
    EXPECT_FALSE(ColorNetModel::Deserialize(engine::Bytes{1, 2, 3}).has_value());
}

// The test registers nothing itself, so both types must come from adding and booting a game.
TEST(ColorWireFormsTest, ABootedGameRegistersBothColourTypes) {
    testing_support::BootedRoomRig rig;
    rig.AddGame();
    const engine::CustomTypeRegistry& types = engine::RoomService::Get().customTypes();
    EXPECT_TRUE(types.Has('M'));
    EXPECT_TRUE(types.Has('C'));
    const auto color = types.Deserialize('C', engine::Bytes{100, 0, 0, 100});
    ASSERT_TRUE(color.has_value());
    // The pointer form of any_cast gives null for another type instead of throwing, so the check
    // below must come before the value is read.
    const engine::Color* red = std::any_cast<engine::Color>(&color->value);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(*red, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace network_test
