/*
 * Pins down the results of small legacy helpers for arrays, colours, timestamps, inventory slots,
 * enums, ids, transforms and renderer tints. Many of the expected values are edge results, such as
 * wrap-around, ties and null or empty input, because those are the easiest to change by accident.
 * Most tests work on plain values; those for transforms and repainting need scene objects and so
 * run inside an app fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/utils/legacy/ArrayExtension.hpp"
#include "game/utils/legacy/ColorExtension.hpp"
#include "game/utils/legacy/DateTimeExtension.hpp"
#include "game/utils/legacy/EnumExensions.hpp"
#include "game/utils/legacy/RepaintExt.hpp"
#include "game/utils/legacy/SlotModelExt.hpp"
#include "game/utils/legacy/TransformExt.hpp"
#include "game/utils/legacy/z_Id.hpp"
#include "tests/support/TestApp.hpp"

namespace older_test {

// AC is a composite of A and C, 1 + 4 = 5, so the flag tests have a member with more than one bit.
#define OLDER_TEST_FLAGS(X) X(None, 0) X(A, 1) X(B, 2) X(C, 4) X(AC, 5)
DRIFTWOOD_ENUM(Sides, int32_t, OLDER_TEST_FLAGS)
#undef OLDER_TEST_FLAGS
constexpr bool DriftwoodEnumIsFlags(const Sides*) {
    return true;
}

// Unlike Sides, this enum gets no DriftwoodEnumIsFlags overload, so the flag helpers must refuse
// it.
#define OLDER_TEST_PLAIN(X) X(Up, 1) X(Down, 2)
DRIFTWOOD_ENUM(Plain, int32_t, OLDER_TEST_PLAIN)
#undef OLDER_TEST_PLAIN

namespace {

using namespace Torvane::Utils::Extension;
using Torvane::UI::Slots::SlotModel_t;

TEST(ArrayExtensionTest, NarrowsAndWidensIntegerArrays) {
    // Only the low eight bits survive: 256 becomes 0, -1 becomes 255 and 300 becomes 300 - 256 =
    // 44.
    EXPECT_EQ(ArrayExtension::ToByteArray({256, 255, -1, 300}), (std::vector<uint8_t>{0, 255, 255, 44}));
    EXPECT_EQ(ArrayExtension::ToIntArray(std::vector<uint8_t>{0, 255, 255}),
              (std::vector<int32_t>{0, 255, 255}));
    // Values above 32767 wrap by 65536, so 40000 becomes 40000 - 65536 = -25536. Widening back
    // keeps the sign, as the next line shows.
    EXPECT_EQ(ArrayExtension::ToShortArray({32768, 40000}), (std::vector<int16_t>{-32768, -25536}));
    EXPECT_EQ(ArrayExtension::ToIntArray(std::vector<int16_t>{-32768}), std::vector<int32_t>{-32768});
    EXPECT_TRUE(ArrayExtension::ToByteArray({}).empty());
    EXPECT_TRUE(ArrayExtension::InArray(std::vector<int>{1, 2}, 2));
}

TEST(ArrayExtensionTest, ASeededShuffleIsTheSameOnEveryRunAndPeer) {
    const std::vector<int> points{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> first = points;
    std::vector<int> second = points;
    ArrayExtension::Shuffle(first, 1234);
    ArrayExtension::Shuffle(second, 1234);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, points);
    // The generator's algorithm is fixed, so this order holds on every platform.
    EXPECT_EQ(first, (std::vector<int>{0, 5, 1, 9, 4, 7, 6, 2, 8, 3}));
    // ShuffleCreate leaves its input alone and returns a copy in the same order that Shuffle gives
    // in place for this seed.
    EXPECT_EQ(ArrayExtension::ShuffleCreate(points, 1234), first);
    EXPECT_EQ(ArrayExtension::ShuffleCreate(std::vector<int>{7}, 5), std::vector<int>{7});
}

TEST(ArrayExtensionTest, TheSubtractiveGeneratorFollowsItsPublishedSequence) {
    // Each Next call advances the generator, so the three values hold only for a fresh instance
    // and in this order.
    SubtractiveRandom random(0);
    EXPECT_EQ(random.Next(1000), 726);
    EXPECT_EQ(random.Next(1000), 817);
    EXPECT_EQ(random.Next(1000), 768);
}

struct ColourCase {
    engine::Color color;
    ColorExtension::ColorComponentType expected;
};
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.color.r << "," << c.color.g << "," << c.color.b << "," << c.color.a;
}
class StrongestChannel : public testing::TestWithParam<ColourCase> {};
TEST_P(StrongestChannel, PrefersColourChannelsInOrder) {
    EXPECT_EQ(ColorExtension::GetMaxColorComponentType(GetParam().color), GetParam().expected);
}
// Ties go to the earlier channel: red wins when all four are 1, and green beats blue at 0.5. Alpha
// has to be strictly larger than the colours, so it loses at 1 against 1 but wins with 0.3 against
// 0.2.
INSTANTIATE_TEST_SUITE_P(
    Colours, StrongestChannel,
    testing::Values(ColourCase{{1, 1, 1, 1}, ColorExtension::ColorComponentType::Red},
                    ColourCase{{0, 0.5f, 0.5f, 0.2f}, ColorExtension::ColorComponentType::Green},
                    ColourCase{{0.2f, 0.2f, 0.2f, 0.3f}, ColorExtension::ColorComponentType::Alpha},
                    ColourCase{{0, 0, 0.1f, 0}, ColorExtension::ColorComponentType::Blue}));

TEST(DateTimeExtensionTest, TheTimestampWrapsToNegativeAfter2038) {
    using namespace std::chrono;
    const system_clock::time_point last{seconds(2147483647)};
    EXPECT_EQ(DateTimeExtension::UnixTimestamp(last), 2147483647);
    // One second past the int32 maximum wraps to the minimum. It is written as a subtraction
    // because the literal 2147483648 does not fit an int, and the minus sign would apply only
    // afterwards.
    EXPECT_EQ(DateTimeExtension::UnixTimestamp(last + seconds(1)), -2147483647 - 1);
    EXPECT_EQ(DateTimeExtension::UnixTimestamp(system_clock::time_point{seconds(1700000000)}), 1700000000);
}

SlotModel_t Cell(int32_t id, int32_t quantity) {
    SlotModel_t cell;
    cell.propID = id;
    cell.quantity = quantity;
    // DiffByQuantity does not hold quantities to this limit; the last case below goes far beyond
    // 20.
    cell.maxStack = 20;
    return cell;
}

TEST(SlotModelExtTest, DiffsQuantitiesPositionForPosition) {
    auto quantities = [](const std::vector<SlotModel_t>& cells) {
        std::vector<std::pair<int32_t, int32_t>> pairs;
        for (const SlotModel_t& c : cells) pairs.emplace_back(c.propID, c.quantity);
        return pairs;
    };
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    // The difference is absolute: going from 10 to 7 and from 10 to 13 both give 3, so the result
    // does not tell gain from loss.
    EXPECT_EQ(quantities(SlotModelExt::DiffByQuantity({Cell(5, 10)}, {Cell(5, 7)})), (Pairs{{5, 3}}));
    EXPECT_EQ(quantities(SlotModelExt::DiffByQuantity({Cell(5, 10)}, {Cell(5, 13)})), (Pairs{{5, 3}}));
    // A different id at the same position reports nothing although the quantities differ, whereas
    // an empty second list further down reports the whole quantity.
    EXPECT_TRUE(SlotModelExt::DiffByQuantity({Cell(5, 10)}, {Cell(6, 7)}).empty());
    EXPECT_TRUE(SlotModelExt::DiffByQuantity({}, {}).empty());
    EXPECT_EQ(quantities(SlotModelExt::DiffByQuantity({Cell(5, 10)}, {})), (Pairs{{5, 10}}));
    // Cells are paired by position even when the ids are swapped: |4 - 1| = 3 is reported under id
    // 1 and |9 - 6| = 3 under id 2, the ids of the first list.
    EXPECT_EQ(quantities(SlotModelExt::DiffByQuantity({Cell(1, 4), Cell(2, 9)}, {Cell(2, 1), Cell(1, 6)})),
              (Pairs{{1, 3}, {2, 3}}));
    // The second cell of the first list has no partner in a shorter list that is not empty, and
    // that throws.
    EXPECT_THROW(SlotModelExt::DiffByQuantity({Cell(5, 1), Cell(5, 2)}, {Cell(5, 1)}), std::out_of_range);
    // The true difference is 4294967295, which does not fit int32; the result stops at the maximum
    // instead of wrapping to a small number.
    EXPECT_EQ(SlotModelExt::DiffByQuantity({Cell(5, 2147483647)}, {Cell(5, -2147483647 - 1)})[0].quantity,
              2147483647);
}

TEST(EnumExensionsTest, FlagsAreSharedBitsInAscendingOrder) {
    std::vector<Sides> flags;
    for (Sides side : EnumExensions::GetFlags(Sides::AC)) flags.push_back(side);
    // AC itself is listed because it shares bits with the value. None has no bits to share, and B
    // is left out since 5 & 2 is 0.
    EXPECT_EQ(flags, (std::vector<Sides>{Sides::A, Sides::C, Sides::AC}));
    EXPECT_TRUE(EnumExensions::IsFlagSet(Sides::AC, Sides::C));
    EXPECT_FALSE(EnumExensions::IsFlagSet(Sides::AC, Sides::B));
    try {
        EnumExensions::IsFlagSet(Plain::Up, Plain::Down);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Type 'older_test::Plain' doesn't have the 'Flags' attribute");
    }
    EXPECT_THROW(EnumExensions::CheckIsEnum<int>(false), std::invalid_argument);
    auto lazy = EnumExensions::GetFlags(Plain::Up);  // nothing runs before an enumeration begins
    EXPECT_THROW(lazy.begin(), std::invalid_argument);
}

// Comparison is by exact text including case, and equal ids must give equal hashes or a hashed
// container would miss them. A null argument is simply unequal, not an error.
TEST(z_IdTest, EqualsByTextAndHashesWithItsOffset) {
    const z_Id other("raft");
    EXPECT_TRUE(z_Id("raft").Equals(&other));
    EXPECT_EQ(z_Id("raft").GetHashCode(), z_Id("raft").GetHashCode());
    EXPECT_EQ(z_Id().GetHashCode(), -1324198676);
    EXPECT_TRUE(z_Id().Equals(std::make_unique<z_Id>().get()));
    EXPECT_FALSE(z_Id("raft").Equals(nullptr));
    EXPECT_FALSE(z_Id("raft") == z_Id("Raft"));
}

class TransformExtTest : public testing_support::AppTest {};

// Has no behaviour of its own; it only gives the component searches a type to look for.
class Owner : public engine::Behaviour {};

TEST_F(TransformExtTest, SetsSingleEulerAxes) {
    engine::Transform& t = engine::SceneObject::Create("T").transform();
    // Three different non-zero angles, so a setter that reset or swapped the other axes would show
    // up.
    t.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    TransformExt::SetYLocalRotation(t, 45.0f);
    EXPECT_NEAR(t.localEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(TransformExtTest, FindsTheNearestAndTheClosestParentComponent) {
    engine::SceneObject& root = engine::SceneObject::Create("Root");
    auto& owner = root.AddComponent<Owner>();
    engine::SceneObject& child = engine::SceneObject::Create("Child", &root.transform());
    EXPECT_EQ(TransformExt::GetClosestParentComponent<Owner>(child.transform()), &owner);
    // The search starts at the given transform itself, so an object that has the component is its
    // own closest owner.
    EXPECT_EQ(TransformExt::GetClosestParentComponent<Owner>(root.transform()), &owner);
    EXPECT_EQ(TransformExt::GetPlayerOwner(child.transform()), nullptr);

    auto& a = engine::SceneObject::Create("A").AddComponent<Owner>();
    auto& b = engine::SceneObject::Create("B").AddComponent<Owner>();
    a.transform().SetPosition({1, 0, 0});
    b.transform().SetPosition({-1, 0, 0});
    // Both owners are at distance 1, so this also fixes the tie: the first one in the list wins.
    EXPECT_EQ(TransformExt::GetNearest(engine::Vector3(0.0f), std::vector<Owner*>{&a, &b}), &a);
    EXPECT_EQ(TransformExt::GetNearest(engine::Vector3(0.0f), std::vector<Owner*>{}), nullptr);
}

TEST_F(TransformExtTest, RepaintWritesOnlyAChangedColourUnlessForced) {
    auto& renderer = engine::SceneObject::Create("Torch").AddComponent<engine::MeshRenderer>();
    // A renderer without a property block counts as having this all-zero colour, so nothing is
    // written. Only the forced call below creates the block.
    RepaintExt::Repaint(renderer, engine::Color{0, 0, 0, 0});
    EXPECT_FALSE(renderer.HasPropertyBlock());
    RepaintExt::Repaint(renderer, engine::Color{0, 0, 0, 0}, true);
    EXPECT_TRUE(renderer.HasPropertyBlock());

    engine::MaterialPropertyBlock block;
    // A second property shows that Repaint changes the colour inside the existing block and does
    // not replace the whole block.
    block.SetFloat("_Glow", 2.0f);
    renderer.SetPropertyBlock(block);
    RepaintExt::Repaint(renderer, engine::color::red);
    // Refills the local block from the renderer, so the checks see what Repaint stored and not
    // what was set up above.
    renderer.GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), engine::color::red);
    EXPECT_FLOAT_EQ(block.GetFloat("_Glow"), 2.0f);
}

}  // namespace
}  // namespace older_test
