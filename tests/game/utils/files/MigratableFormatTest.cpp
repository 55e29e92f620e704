/*
 * Checks the versioned settings format from its smallest part upward: the eight-byte header on its
 * own, then the serializer that puts that header before JSON and climbs a record's migration
 * chain, and last the platform-dependent indent setting. Expected bytes are spelled out by hand,
 * so writer and reader are each tested against the format and not against each other. The
 * serializer tests feed such bytes through one fixture helper and use the captured log to see how
 * many migration steps ran.
 */
#include <gtest/gtest.h>

#include "game/utils/files/d_GameSettings.hpp"
#include "game/utils/files/z_JsonSerializerSettings.hpp"
#include "game/utils/files/z_MigratableSerializer.hpp"
#include "tests/game/utils/files/FileTestRecords.hpp"
#include "tests/support/TestApp.hpp"

namespace files_test {
namespace {

// Takes the header by value and appends to that copy. Callers pass literal bytes, so a broken
// WriteHeader cannot hide a broken reader.
std::vector<uint8_t> WithHeader(std::vector<uint8_t> header, std::string_view json) {
    header.insert(header.end(), json.begin(), json.end());
    return header;
}

TEST(MigratableFileHeaderTest, WritesVersionLittleEndianBetweenTheMarks) {
    std::vector<uint8_t> bytes;
    z_MigratableFileHeader::WriteHeader(bytes, 3);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x17, 0x03, 0, 0, 0, 0, 0, 0xB0}));
    bytes.clear();
    // 258 is 0x0102, so the low byte 0x02 must come first and 0x01 second. The version 3 above
    // fits one byte and could not show the order.
    z_MigratableFileHeader::WriteHeader(bytes, 258);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x17, 0x02, 0x01, 0, 0, 0, 0, 0xB0}));
}

struct HeaderCase {
    std::string label;
    std::vector<uint8_t> bytes;
    int32_t version;
    size_t consumed;  // by the stream reader
};
// GoogleTest finds this by argument-dependent lookup and prints the label of a failing case
// instead of its raw members.
void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << c.label;
}

class HeaderReadTest : public testing::TestWithParam<HeaderCase> {};

// The vector and stream overloads must agree on the version. The stream one also moves its
// position, even when it returns -1: a wrong first byte costs one byte, a cut-off header costs the
// five that exist, and a wrong end mark is noticed only after all eight.
TEST_P(HeaderReadTest, GivesTheVersionOrMinusOne) {
    EXPECT_EQ(z_MigratableFileHeader::GetVersion(GetParam().bytes), GetParam().version);
    ByteReader reader(GetParam().bytes);
    EXPECT_EQ(z_MigratableFileHeader::GetVersion(reader), GetParam().version);
    EXPECT_EQ(reader.position(), GetParam().consumed);
}

INSTANTIATE_TEST_SUITE_P(Headers, HeaderReadTest,
                         testing::Values(HeaderCase{"version 2", {0x17, 2, 0, 0, 0, 0, 0, 0xB0, '{'}, 2, 8},
                                         HeaderCase{
                                             "middle bytes ignored", {0x17, 5, 0, 1, 2, 3, 4, 0xB0}, 5, 8},
                                         HeaderCase{"five bytes", {0x17, 1, 0, 0, 0}, -1, 5},
                                         HeaderCase{"json", {'{', '}', 0, 0, 0, 0, 0, 0}, -1, 1},
                                         HeaderCase{"wrong end mark", {0x17, 1, 0, 0, 0, 0, 0, 0xB1}, -1, 8},
                                         HeaderCase{"empty", {}, -1, 0}));

class MigratableSerializerTest : public testing_support::AppTest {
protected:
    template <class T>
    std::optional<T> Read(const std::vector<uint8_t>& bytes, bool& wasMigrated) {
        ByteReader reader(bytes);
        return z_MigratableSerializer::Deserialize<T>(reader, wasMigrated);
    }
    // Each matching entry adds true, that is 1, to the count. A chain step logs one such line, so
    // the result is the number of steps taken since the log began.
    size_t MigrationLines() {
        size_t count = 0;
        for (const auto& entry : log().captured()) count += entry.message.starts_with("Migrating from ");
        return count;
    }
};

TEST_F(MigratableSerializerTest, MigratableRecordsCarryTheHeaderAndPlainOnesDoNot) {
    Unchained economy;
    economy.coins = 5;
    std::vector<uint8_t> bytes;
    z_MigratableSerializer::Serialize(economy, bytes);
    // The 3 after the start mark is the default of Unchained's version member, which its
    // GetSchemeVersion returns.
    EXPECT_EQ(bytes, WithHeader({0x17, 3, 0, 0, 0, 0, 0, 0xB0}, R"({"coins":5,"name":""})"));
    bytes.clear();
    z_MigratableSerializer::Serialize(Plain{.count = 1, .tags = {"a"}}, bytes);
    EXPECT_EQ(bytes, TextBytes(R"({"count":1,"tags":["a"]})"));
}

TEST_F(MigratableSerializerTest, ARecordOfNoChainReadsAnyVersionAsItself) {
    // Starts as the opposite of the expected value, so the check below also proves that
    // Deserialize sets the flag.
    bool migrated = true;
    const auto read =
        Read<Unchained>(WithHeader({0x17, 99, 0, 0, 0, 0, 0, 0xB0}, R"({"coins":7})"), migrated);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->coins, 7);
    EXPECT_FALSE(migrated);
    EXPECT_EQ(Read<Unchained>(TextBytes(R"({"coins":8})"), migrated)->coins, 8) << "no header at all";
}

TEST_F(MigratableSerializerTest, TheNewestTypeClimbsFromAFileWithoutHeader) {
    bool migrated = false;
    const auto read = Read<d_GameSettings_2>(
        TextBytes(R"({"volume":0.5,"isMusicEnabled":false,"useVibration":true})"), migrated);
    ASSERT_TRUE(read);
    EXPECT_TRUE(migrated);
    // The old record had one volume and a music switch. With the switch off musicVolume becomes 0,
    // the volume 0.5 moves to sfxVolume, and masterVolume comes out as 0.5, the larger of the two.
    EXPECT_EQ(read->musicVolume, 0.0f);
    EXPECT_EQ(read->sfxVolume, 0.5f);
    EXPECT_EQ(read->masterVolume, 0.5f);
    EXPECT_TRUE(read->useVibration);
    // One line for legacy to version 1 and one for version 1 to version 2.
    EXPECT_EQ(MigrationLines(), 2u);
    EXPECT_TRUE(log().Contains("Migrating from d_GameSettingsLegacy to d_GameSettings_1 with version 1"));
    EXPECT_TRUE(log().Contains(
        R"(Migration result: {"useVibration":true,"musicVolume":0.0,"sfxVolume":0.5,"masterVolume":0.5})"));
}

TEST_F(MigratableSerializerTest, TheNewestVersionIsNotMigrated) {
    bool migrated = true;
    const auto read = Read<d_GameSettings_2>(
        WithHeader({0x17, 2, 0, 0, 0, 0, 0, 0xB0}, R"({"musicVolume":0.25})"), migrated);
    ASSERT_TRUE(read);
    EXPECT_FALSE(migrated);
    EXPECT_EQ(read->musicVolume, 0.25f);
    EXPECT_EQ(read->masterVolume, 0.5f) << "a missing member keeps its default";
    EXPECT_EQ(MigrationLines(), 0u);
}

TEST_F(MigratableSerializerTest, FailuresThrowWithTheirReason) {
    bool migrated = false;
    try {
        // Reaching the next line means nothing was thrown. An exception of another type would
        // leave the try block and fail the test as well.
        Read<d_GameSettings_2>(WithHeader({0x17, 7, 0, 0, 0, 0, 0, 0xB0}, "{}"), migrated);
        ADD_FAILURE() << "version 7 is unknown";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No type found for version 7");
    }
    // The version 1 record is migrated to version 2 although version 1 was asked for, and the
    // result cannot be cast back.
    EXPECT_THROW(Read<d_GameSettings_1>(WithHeader({0x17, 1, 0, 0, 0, 0, 0, 0xB0}, "{}"), migrated),
                 InvalidCastError)
        << "an older type of a chain climbs past itself";
    EXPECT_THROW(Read<d_GameSettings_2>(TextBytes("null"), migrated), std::invalid_argument) << "absent record";
    EXPECT_THROW(Read<d_GameSettings_2>(WithHeader({0x17, 2, 0, 0, 0, 0, 0, 0xB1}, "{}"), migrated),
                 std::runtime_error)
        << "no header: the mark bytes are parsed as JSON";
    EXPECT_THROW(Read<Plain>(WithHeader({0x17, 2, 0, 0, 0, 0, 0, 0xB0}, "{}"), migrated), std::runtime_error)
        << "a plain record does not skip a header";
    EXPECT_THROW(Read<Plain>(TextBytes("[1]"), migrated), std::runtime_error);
    // The same text throws for a chain type above, so an empty optional is an outcome to expect
    // only from plain records.
    EXPECT_EQ(Read<Plain>(TextBytes("null"), migrated), std::nullopt) << "a plain null is no record";
}

TEST_F(MigratableSerializerTest, ClassicSettingsIndentOnlyInTheEditor) {
    EXPECT_FALSE(z_JsonSerializerSettings::classic().indented);
    // The platform is read on each classic() call, so the change has to come before the next call
    // and does not need a new app.
    app().application().platform = engine::RuntimePlatform::Editor;
    EXPECT_TRUE(z_JsonSerializerSettings::classic().indented);
    // Both options start out false. Afterwards one has changed and the other has not, which shows
    // that Apply copies the indent and leaves null handling alone.
    engine::JsonWriteOptions options{.indented = false, .writeNulls = false};
    z_JsonSerializerSettings::Apply(options, z_JsonSerializerSettings::classic());
    EXPECT_TRUE(options.indented);
    EXPECT_FALSE(options.writeNulls) << "other settings stay";
}

}  // namespace
}  // namespace files_test
