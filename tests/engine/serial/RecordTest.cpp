/*
 * Checks the mapping between structs and JSON done by SerializeRecord, DeserializeRecord and
 * FromJson. PlayerSave supplies members of many kinds, and FilledSave gives each of them a value
 * other than its default, so a lost field shows up in a comparison. Two sorts of failure are kept
 * apart. Text that is not a JSON object makes the read return false, while a member of the wrong
 * type is reported and the read still returns true.
 */
#include "engine/serial/Record.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace engine::record_test {
namespace {

// Saved as its number: Hammer is written as 5, and the text "Axe" is refused on reading. Changing
// a value here would change what saved text means.
enum class Tool : int16_t { Axe = 1, Hammer = 5 };

struct ItemStack {
    std::string id;
    // An element whose count cannot be read keeps this 1.
    int32_t count = 1;

    bool operator==(const ItemStack&) const = default;
};
DRIFTWOOD_FIELDS(ItemStack, id, count)

struct PlayerSave {
    // These initialisers are what a read leaves in members that are missing, null or of the wrong
    // type.
    std::string name = "castaway";
    float health = 100.0f;
    double playTime = 0.0;
    bool alive = true;
    int8_t level = 1;
    uint64_t accountId = 0;
    int64_t balance = 0;
    Tool tool = Tool::Axe;
    std::vector<ItemStack> inventory;
    std::optional<ItemStack> held;
    std::map<std::string, int32_t> counters;
    std::vector<float> heights;

    bool operator==(const PlayerSave&) const = default;
};
DRIFTWOOD_FIELDS(PlayerSave, name, health, playTime, alive, level, accountId, balance, tool, inventory, held,
                 counters, heights)

// A member saved under a name of its own, with the hand-written form of the field list.
struct Door {
    bool isOpen = false;
    bool operator==(const Door&) const = default;
};
// The pointer has no name because only its type matters, to select the list for Door. Each
// RecordField pairs the name used in the JSON with the member it stands for.
constexpr auto DriftwoodFields(const Door*) {
    return std::tuple{RecordField{"open", &Door::isOpen}};
}

PlayerSave FilledSave() {
    PlayerSave save;
    save.name = "Ana";
    save.health = 0.1f;
    save.playTime = 12.75;
    save.alive = false;
    save.level = -3;
    // These two extremes need all 64 bits; passing through a double would lose their last digits.
    save.accountId = std::numeric_limits<uint64_t>::max();
    save.balance = std::numeric_limits<int64_t>::min();
    save.tool = Tool::Hammer;
    save.inventory = {{"rock", 3}, {"stick", 1}};
    save.held = ItemStack{"spear", 1};
    // Given as b then a, but std::map sorts its keys, so "a" is written first.
    save.counters = {{"b", 2}, {"a", 1}};
    save.heights = {1.0f, 0.3f};
    return save;
}

TEST(Record, WritesFieldsInDeclaredOrderWithFloatDigits) {
    EXPECT_EQ(
        SerializeRecord(FilledSave()),
        R"({"name":"Ana","health":0.1,"playTime":12.75,"alive":false,"level":-3,)"
        R"("accountId":18446744073709551615,"balance":-9223372036854775808,"tool":5,)"
        R"("inventory":[{"id":"rock","count":3},{"id":"stick","count":1}],"held":{"id":"spear","count":1},)"
        R"("counters":{"a":1,"b":2},"heights":[1.0,0.3]})");
}

TEST(Record, RoundTripsEveryMemberKind) {
    PlayerSave read;
    std::string error;
    // Reading the indented form also shows that white space does not matter.
    ASSERT_TRUE(DeserializeRecord(SerializeRecord(FilledSave(), {.indented = true}), read, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(read, FilledSave());
}

TEST(Record, NullOptionalIsWrittenOrSkippedAndReadsAsEmpty) {
    const PlayerSave save;
    EXPECT_NE(SerializeRecord(save).find(R"("held":null)"), std::string::npos);
    const std::string skipped = SerializeRecord(save, {.writeNulls = false});
    EXPECT_EQ(skipped.find("held"), std::string::npos);
    // The target starts with a spear in hand, so an empty held afterwards proves that the read
    // cleared it.
    PlayerSave read = FilledSave();
    ASSERT_TRUE(DeserializeRecord(skipped, read));
    EXPECT_EQ(read.held, std::nullopt);
}

TEST(Record, MissingNullAndUnknownMembersLeaveDefaults) {
    for (const char* text :
         {"{}", R"({"name":null,"health":null,"inventory":null})", R"({"extra":[1,2],"x":{}})"}) {
        // A successful read does not merge: the target starts filled and must end equal to a fresh
        // PlayerSave. Members the text does not supply go back to their defaults instead of
        // keeping earlier values.
        PlayerSave read = FilledSave();
        std::string error;
        ASSERT_TRUE(DeserializeRecord(text, read, &error)) << text;
        EXPECT_EQ(error, "") << text;
        EXPECT_EQ(read, PlayerSave{}) << text;
    }
}

struct WrongTypeCase {
    const char* json;
    const char* problemPath;
};

TEST(Record, WrongTypesKeepDefaultsAndAreReported) {
    // A path joins members with dots and gives array positions in brackets, as in
    // inventory[0].count. "expected an integer" also covers numbers that do not fit: 300 is beyond
    // int8_t, 1.5 has a fraction, and -1 is below the range of uint64_t.
    const WrongTypeCase cases[] = {
        {R"({"health":"lots"})", "health: expected a number, found string"},
        {R"({"level":300})", "level: expected an integer"},
        {R"({"level":1.5})", "level: expected an integer"},
        {R"({"accountId":-1})", "accountId: expected an integer"},
        {R"({"alive":1})", "alive: expected true or false, found number"},
        {R"({"tool":"Axe"})", "tool: expected an integer"},
        {R"({"inventory":{"id":"rock"}})", "inventory: expected an array, found object"},
        {R"({"inventory":[{"id":"rock","count":"x"}]})", "inventory[0].count: expected an integer"},
        {R"({"counters":{"a":"one"}})", "counters.a: expected an integer"},
        {R"({"held":7})", "held: expected an object, found number"},
    };
    for (const auto& c : cases) {
        std::string error;
        PlayerSave read;
        ASSERT_TRUE(DeserializeRecord(c.json, read, &error)) << c.json;
        EXPECT_NE(error.find(c.problemPath), std::string::npos) << error;
    }
    PlayerSave read;
    ASSERT_TRUE(
        DeserializeRecord(R"({"health":"lots","level":300,"inventory":[{"id":"rock","count":"x"}]})", read));
    EXPECT_EQ(read.health, 100.0f);
    EXPECT_EQ(read.level, 1);
    // Only the bad part falls back to its default. The element stays in the list with its id read
    // and its count at 1.
    EXPECT_EQ(read.inventory, (std::vector<ItemStack>{{"rock", 1}}));
}

TEST(Record, TextThatIsNotARecordLeavesTheTargetUnchanged) {
    // The first two texts do not parse; the last two are valid JSON but not objects. The target
    // must stay as it was, not be reset, so both checks have to come before the first write to it.
    for (const char* text : {"", "{\"name\":", "[1,2]", "\"text\""}) {
        PlayerSave read = FilledSave();
        std::string error;
        EXPECT_FALSE(DeserializeRecord(text, read, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(read, FilledSave()) << text;
    }
}

TEST(Record, NonFiniteFloatsTravelAsStrings) {
    PlayerSave save;
    save.heights = {std::numeric_limits<float>::infinity()};
    save.playTime = std::numeric_limits<double>::quiet_NaN();
    const std::string text = SerializeRecord(save);
    EXPECT_NE(text.find(R"("heights":["Infinity"])"), std::string::npos);
    PlayerSave read;
    ASSERT_TRUE(DeserializeRecord(text, read));
    EXPECT_EQ(read.heights, save.heights);
    // NaN is not equal to itself, so comparing whole saves would fail here; the members are
    // checked one by one.
    EXPECT_TRUE(std::isnan(read.playTime));
}

TEST(Record, FloatsBeyondTheirRangeBecomeInfinite) {
    PlayerSave read;
    // 1e300 is above the largest float and becomes infinite, 3.4028235e38 rounds to that largest
    // float, and 1e-50 is below the smallest one and becomes 0.
    ASSERT_TRUE(DeserializeRecord(R"({"heights":[1e300,-1e300,3.4028235e38,1e-50]})", read));
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(read.heights,
              (std::vector<float>{kInfinity, -kInfinity, std::numeric_limits<float>::max(), 0.0f}));
}

TEST(Record, HandWrittenFieldListsUseTheirOwnNames) {
    EXPECT_EQ(SerializeRecord(Door{true}), R"({"open":true})");
    JsonProblems problems;
    EXPECT_EQ(FromJson<Door>(Json{{"open", true}}, &problems), Door{true});
    EXPECT_TRUE(problems.empty());
    // The second element has no "open" and takes the default, false.
    EXPECT_EQ(FromJson<std::vector<Door>>(Json::parse(R"([{"open":true},{}])")),
              (std::vector<Door>{{true}, {false}}));
}

}  // namespace
}  // namespace engine::record_test
