// The advanced transform view's byte layout: each encoding of one number and the axes that travel.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "game/network/AdvancedTransformNetView.hpp"

namespace network_test {
namespace {

using View = AdvancedTransformNetView;

// The bytes are given in the order they travel, low byte first.
struct EncodeCase {
    float value;
    ParamSyncType type;
    float multiplier;
    engine::Bytes bytes;
};

TEST(TransformCodecTest, EachEncodingWritesItsBytes) {
    const float infinity = std::numeric_limits<float>::infinity();
    // A signed unit byte is the value times 100 plus 128, so -1 gives 28 and 1 gives 228. A short
    // drops the fraction towards zero: 1000.7 becomes 1000, or 0x03E8, and -3.9 becomes -3, or
    // 0xFFFD. Infinity has no short and goes as 0. The byte row uses the multiplier: 25.5 times 10
    // is 255. The default is the plain four-byte float.
    const std::vector<EncodeCase> cases = {
        {-1.0f, ParamSyncType::SignedUnitByte, 1.0f, {28}},
        {0.0f, ParamSyncType::SignedUnitByte, 1.0f, {128}},
        {1.0f, ParamSyncType::SignedUnitByte, 1.0f, {228}},
        {1000.7f, ParamSyncType::Short, 1.0f, {0xE8, 0x03}},
        {-3.9f, ParamSyncType::Short, 1.0f, {0xFD, 0xFF}},
        {infinity, ParamSyncType::Short, 1.0f, {0, 0}},
        {25.5f, ParamSyncType::Byte, 10.0f, {255}},
        {1.0f, ParamSyncType::Default, 1.0f, {0x00, 0x00, 0x80, 0x3F}},
    };
    for (const EncodeCase& c : cases) {
        engine::Bytes bytes;
        View::FloatToBytes(c.value, c.type, c.multiplier, bytes);
        EXPECT_EQ(bytes, c.bytes) << c.value << " as " << static_cast<int>(c.type);
    }
}

TEST(TransformCodecTest, ValuesReadBackDividedByTheMultiplier) {
    struct Back {
        engine::Bytes bytes;
        ParamSyncType type;
        float divisor;
        float value;
    };
    // Reading reverses the steps: (28 - 128) / 100 is -1, and 255 / 10 is 25.5. What the short cut
    // off does not come back, so the -3.9 written above reads as -3.
    for (const Back& c : std::vector<Back>{{{28}, ParamSyncType::SignedUnitByte, 1.0f, -1.0f},
                                           {{0xFD, 0xFF}, ParamSyncType::Short, 1.0f, -3.0f},
                                           {{255}, ParamSyncType::Byte, 10.0f, 25.5f},
                                           {{1}, ParamSyncType::Byte, 10.0f, 0.1f}}) {
        size_t offset = 0;
        const std::optional<float> value = View::BytesToFloat(c.bytes, offset, c.type, c.divisor);
        ASSERT_TRUE(value);
        EXPECT_FLOAT_EQ(*value, c.value);
        // The offset moves on by the bytes used, one or two here, so that consecutive values can
        // be read from one buffer.
        EXPECT_EQ(offset, c.bytes.size());
    }
    size_t offset = 0;
    // A short needs two bytes, so a single one gives no value instead of a read past the end.
    EXPECT_FALSE(View::BytesToFloat({1}, offset, ParamSyncType::Short, 1.0f)) << "too few bytes";
}

TEST(TransformCodecTest, OnlyEnabledAxesTravelAndDisabledOnesKeepTheirValues) {
    // Fresh parameters have every axis off.
    Vector3SyncParams params;
    engine::Bytes bytes;
    View::CompressV3({1.0f, 2.0f, 3.0f}, params, bytes);
    QuaternionSyncParams rotation;
    View::CompressQuaternion(engine::kIdentityRotation, rotation, bytes);
    EXPECT_TRUE(bytes.empty()) << "all axes off sends nothing";

    params.X = true;
    params.Z = true;
    params.ZType = ParamSyncType::Short;
    // X takes four bytes as a float and Z two as a short, six in all; Y is off and its 2.0 is not
    // written.
    View::CompressV3({1.5f, 2.0f, -7.2f}, params, bytes);
    EXPECT_EQ(bytes.size(), 6u);
    // The nines mark what reading leaves alone: Y is still 9 afterwards, while Z comes back as -7
    // because the short lost the fraction.
    engine::Vector3 read{9.0f, 9.0f, 9.0f};
    size_t offset = 0;
    ASSERT_TRUE(View::DecompressV3(read, offset, params, bytes));
    EXPECT_EQ(read, engine::Vector3(1.5f, 9.0f, -7.0f));

    rotation.Quaternion = true;
    bytes.clear();
    View::CompressQuaternion(engine::kIdentityRotation, rotation, bytes);
    // One signed unit byte for each of x, y, z and w: three zeros as 128 and the 1 as 228.
    EXPECT_EQ(bytes, (engine::Bytes{128, 128, 128, 228}));
    // Starting from a quarter turn, where w is about 0.71, makes sure that the 1 checked below was
    // really read.
    engine::Quaternion back = engine::Euler(0.0f, 90.0f, 0.0f);
    offset = 0;
    ASSERT_TRUE(View::DecompressQuaternion(back, offset, rotation, bytes));
    EXPECT_NEAR(back.w, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace network_test
