/*
 * Checks the engine's value codec from both sides: what it writes must read back unchanged, and
 * data no encoder produces must be refused with a matching reason. One table of values feeds three
 * tests, which encode and decode it, cut it short at each length, and skip over it. A second table
 * writes raw bytes by hand and looks for part of the error text. The tests that involve colours
 * share a registry that holds one custom type, and plain tests between the tables cover repair of
 * bad text, refusals on writing and value lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/math/Color.hpp"
#include "engine/net/ValueCodec.hpp"
#include "tests/engine/net/CaseName.hpp"

namespace {

using engine::Bytes;
using engine::ByteWriter;
using engine::NetValue;
using engine::ObjectArray;
using engine::WireError;

// Used both to register the colour type and to write raw custom values, so the malformed cases
// below reach the registered reader. The expected error text there spells out 67 and must change
// along with this.
constexpr uint8_t kColorCode = 67;

// Free is 3 although it comes second, so a codec that sent the position of the enumerator instead
// of its number would yield 1 and fail the round trip.
enum class MatchMode { Team, Free = 3 };

// Colours travel as the registered custom type 67: four floats.
engine::CustomTypeRegistry ColorTypes() {
    // Returned by value, so a test that calls this gets its own registry and shares no state with
    // the others.
    engine::CustomTypeRegistry types;
    types.Register<engine::Color>(
        kColorCode,
        [](const engine::Color& c) {
            ByteWriter out;
            // The order r, g, b, a is the wire format of a colour and has to match the reading
            // loop below. Four floats of 4 bytes each give the 16 bytes that the reader insists
            // on.
            for (float channel : {c.r, c.g, c.b, c.a}) out.F32(channel);
            return out.Take();
        },
        [](std::span<const uint8_t> bytes) -> std::optional<engine::Color> {
            // The size is tested before the first read, so the four F32 calls have exactly the
            // bytes they need. Returning nullopt is how a reader refuses its bytes; the codec then
            // reports the type as unreadable.
            if (bytes.size() != 16) return std::nullopt;
            engine::ByteReader in(bytes);
            engine::Color c;
            for (float* channel : {&c.r, &c.g, &c.b, &c.a}) *channel = in.F32();
            return c;
        });
    return types;
}

// Wraps an int32 in the given number of one-element arrays: depth 0 is plain 7, and depth 2 is
// [[7]]. The depth therefore counts arrays, not the number inside them, which matters where the
// tests stand exactly on kMaxValueDepth and one above it.
NetValue Nested(int depth) {
    NetValue value(int32_t{7});
    for (int i = 0; i < depth; ++i) value = NetValue(ObjectArray{value});
    return value;
}

struct RoundTripCase {
    const char* name;
    // A function rather than a finished value, so the value is built inside the running test and
    // not while gtest registers the table.
    std::function<NetValue()> make;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the struct.
// Failures then show the case name instead of the raw bytes of the parameter.
void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

class ValueRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    engine::CustomTypeRegistry types_ = ColorTypes();
};

TEST_P(ValueRoundTrip, DecodesToTheSameTypeAndValue) {
    const NetValue original = GetParam().make();
    const Bytes bytes = engine::EncodeValue(original, types_);
    const NetValue decoded = engine::DecodeValue(bytes, types_);
    // The type is compared separately because two values of different types can print the same
    // text, as a byte 200 and an int32 200 might.
    EXPECT_EQ(decoded.index(), original.index());
    EXPECT_EQ(decoded.ToString(), original.ToString());
    // Encoding the decoded value again catches differences the text may not show, such as rounded
    // digits of a float. It also requires that one value always gives the same bytes.
    EXPECT_EQ(engine::EncodeValue(decoded, types_), bytes);
}

TEST_P(ValueRoundTrip, EveryTruncationIsRefused) {
    const Bytes bytes = engine::EncodeValue(GetParam().make(), types_);
    // Starts at 0, so the empty buffer is tried too, and stops one short of the full size, which
    // is the first length that must succeed. An encoding of 5 bytes is cut to 0, 1, 2, 3 and 4.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const std::span<const uint8_t> prefix(bytes.data(), length);
        EXPECT_THROW(engine::DecodeValue(prefix, types_), WireError) << "cut to " << length;
        // Skipping has its own path through the data and needs its own bounds checks; a skip that
        // ran past the end would break whatever reads next.
        engine::ByteReader in(prefix);
        EXPECT_THROW(engine::SkipValue(in), WireError) << "cut to " << length;
    }
}

TEST_P(ValueRoundTrip, SkippingStepsOverExactlyOneValue) {
    ByteWriter out;
    engine::WriteValue(out, GetParam().make(), types_);
    // A marker behind the value under test. If the skip stopped a byte early or late, the next
    // read would start in the wrong place and not yield this text.
    engine::WriteValue(out, NetValue("after"), types_);
    engine::ByteReader in(out.bytes());
    // SkipValue receives no registry, so it has to step over a custom value by its written length,
    // without knowing the type.
    engine::SkipValue(in);
    EXPECT_EQ(*engine::ReadValue(in, types_).As<std::string>(), "after");
    // With the marker read, nothing may remain; together with the text check this fixes both ends
    // of the skipped value.
    EXPECT_TRUE(in.AtEnd());
}

// Each entry runs through the three tests above, so a new wire type needs one line here to be
// covered for round trip, truncation and skipping. gtest wants parameter names to be unique and
// free of spaces, which the case names are not, so the names go through CaseName.
INSTANTIATE_TEST_SUITE_P(
    EveryType, ValueRoundTrip,
    ::testing::Values(
        RoundTripCase{"null", [] { return NetValue(); }},
        RoundTripCase{"bool", [] { return NetValue(true); }},
        RoundTripCase{"byte", [] { return NetValue(uint8_t{200}); }},
        RoundTripCase{"int16", [] { return NetValue(int16_t{-1234}); }},
        RoundTripCase{"int32", [] { return NetValue(std::numeric_limits<int32_t>::min()); }},
        RoundTripCase{"int64", [] { return NetValue(int64_t{1} << 40); }},
        RoundTripCase{"float", [] { return NetValue(0.1f); }},
        RoundTripCase{"double", [] { return NetValue(-2.5e300); }},
        RoundTripCase{"string", [] { return NetValue("Kapitän \xE2\x9A\x93"); }},
        RoundTripCase{"empty string", [] { return NetValue(""); }},
        RoundTripCase{"bytes",
                      [] {
                          // Holds both ends of the byte range; the zero would cut the data short
                          // if it were treated as C text.
                          return NetValue(Bytes{0, 1, 255});
                      }},
        RoundTripCase{"int16 array",
                      [] {
                          return NetValue(std::vector<int16_t>{-1, 2});
                      }},
        RoundTripCase{"int32 array",
                      [] {
                          return NetValue(std::vector<int32_t>{1, -2, 3});
                      }},
        RoundTripCase{"string array",
                      [] {
                          // The empty string in the middle shows that elements are kept apart by
                          // their lengths: losing it would shift "c" to index 1.
                          return NetValue(std::vector<std::string>{"a", "", "c"});
                      }},
        RoundTripCase{"vector2 array",
                      [] {
                          return NetValue(std::vector<engine::Vector2>{{1, 2}, {3, 4}});
                      }},
        RoundTripCase{"object array",
                      [] {
                          // Mixed types in one array, so each element has to carry its own tag.
                          // The null at the end has no payload and must still count as an element.
                          return NetValue(ObjectArray{NetValue(1.5f), NetValue("x"), NetValue()});
                      }},
        RoundTripCase{"nested to the limit", [] { return Nested(engine::kMaxValueDepth); }},
        RoundTripCase{"vector2", [] { return NetValue(engine::Vector2(1, -2)); }},
        RoundTripCase{"vector3", [] { return NetValue(engine::Vector3(1, 2, 3)); }},
        RoundTripCase{"quaternion", [] { return NetValue(engine::Quaternion(0.5f, -0.5f, 0.5f, -0.5f)); }},
        RoundTripCase{"player", [] { return NetValue(engine::PlayerRef{3}); }},
        RoundTripCase{"enum", [] { return NetValue::FromEnum(MatchMode::Free); }},
        RoundTripCase{"colour",
                      [] {
                          return NetValue::Custom(kColorCode, engine::Color{1, 0.5f, 0, 1});
                      }}),
    net_testing::CaseName<RoundTripCase>);

TEST(ValueCodec, ColoursKeepTheirChannels) {
    const auto types = ColorTypes();
    const engine::Color colour{0.25f, 0.5f, 0.75f, 1.0f};
    const NetValue decoded =
        engine::DecodeValue(engine::EncodeValue(NetValue::Custom(kColorCode, colour), types), types);
    // An ASSERT, because the next line dereferences this pointer and a null must end the test
    // first.
    ASSERT_NE(decoded.AsCustom<engine::Color>(kColorCode), nullptr);
    EXPECT_EQ(*decoded.AsCustom<engine::Color>(kColorCode), colour);
}

TEST(ValueCodec, InvalidUtf8TextIsRepairedNotRefused) {
    ByteWriter out;
    // The encoding is built by hand so that the invalid byte surely reaches the decoder, whatever
    // an encoder would do with such text.
    out.U8(8);  // string
    // 0xFF can't occur in valid UTF-8. The length in front of the text counts raw bytes, three
    // here, although the repaired string is longer.
    out.Blob(Bytes{'a', 0xFF, 'b'});
    const NetValue decoded = engine::DecodeValue(out.bytes(), {});
    // The bad byte becomes U+FFFD, which is EF BF BD in UTF-8, and its neighbours survive. The
    // literal is split because a hex escape takes in as many hex digits as follow, and b is one:
    // joined up, it would be read as \xBDb.
    EXPECT_EQ(*decoded.As<std::string>(),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(ValueCodec, WritingRefusesWhatNoPeerCouldRead) {
    ByteWriter out;
    // One array more than the deepest value in the round-trip table. Mistakes of the caller raise
    // invalid_argument, while bad incoming data raises WireError.
    EXPECT_THROW(engine::WriteValue(out, Nested(engine::kMaxValueDepth + 1), {}), std::invalid_argument);
    // The registry is empty, so there is no writer for code 99.
    EXPECT_THROW(engine::WriteValue(out, NetValue::Custom(99, 1), {}), std::invalid_argument);
    // Here the code is registered, but the value held under it is a string and the writer takes a
    // colour, so the mismatch has to be noticed before the writer runs.
    EXPECT_THROW(
        engine::WriteValue(out, NetValue::Custom(kColorCode, std::string("not a colour")), ColorTypes()),
        std::invalid_argument);
}

TEST(ValueCodec, AValueListMustBeAnObjectArray) {
    EXPECT_EQ(engine::DecodeValues(engine::EncodeValues({NetValue(1), NetValue(2)}, {}), {}).size(), 2u);
    // A single int32 is a perfectly valid value, yet not a list, so the refusal comes from the
    // type check and not from damaged bytes.
    EXPECT_THROW(engine::DecodeValues(engine::EncodeValue(NetValue(1), {}), {}), WireError);
}

// Wire data that no encoder writes. Type tags: 1 bool, 4 int32, 8 string, 9 bytes, 11 int32[],
// 12 string[], 13 vector2[], 14 object[], 19 custom (code, then length and bytes).
struct MalformedCase {
    const char* name;
    std::function<void(ByteWriter&)> write;
    // A part of the message, not the whole, so the surrounding wording can change without touching
    // the table.
    const char* error;
};
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class MalformedValue : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedValue, IsRefusedWithItsReason) {
    ByteWriter out;
    GetParam().write(out);
    const auto types = ColorTypes();
    // A plain try block instead of EXPECT_THROW, since the message has to be inspected. An
    // exception of another type is not caught here, and gtest reports it as a failure.
    try {
        engine::DecodeValue(out.bytes(), types);
        ADD_FAILURE() << "decoded";
    } catch (const WireError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().error), std::string::npos) << error.what();
    }
}

// The largest 32-bit count. Adding it to a position in 32 bits wraps around, for example 5 +
// 0xFFFFFFFF = 4, so a careless bounds check would let it pass.
constexpr uint32_t kHuge = 0xFFFFFFFFu;

INSTANTIATE_TEST_SUITE_P(Cases, MalformedValue,
                         ::testing::Values(MalformedCase{"empty", [](ByteWriter&) {}, "truncated"},
                                           MalformedCase{"first unknown tag", [](ByteWriter& o) { o.U8(20); },
                                                         "unknown value type tag 20"},
                                           MalformedCase{"last unknown tag", [](ByteWriter& o) { o.U8(255); },
                                                         "unknown value type tag 255"},
                                           MalformedCase{"bool out of range",
                                                         [](ByteWriter& o) {
                                                             o.U8(1);
                                                             // Written booleans are 0 or 1; taking 2 as true
                                                             // would give one value two encodings.
                                                             o.U8(2);
                                                         },
                                                         "boolean"},
                                           MalformedCase{"string longer than the data",
                                                         [](ByteWriter& o) {
                                                             o.U8(8);
                                                             o.U32(kHuge);
                                                             o.U8('a');
                                                         },
                                                         "truncated"},
                                           MalformedCase{"byte array longer than the data",
                                                         [](ByteWriter& o) {
                                                             o.U8(9);
                                                             o.U32(1000);
                                                         },
                                                         "truncated"},
                                           MalformedCase{"int32 array count beyond the data",
                                                         [](ByteWriter& o) {
                                                             o.U8(11);
                                                             // Times 4 bytes per element this is 2 to the power
                                                             // 32, which is 0 in 32-bit arithmetic. The size
                                                             // check has to survive that product.
                                                             o.U32(0x40000000);
                                                             o.I32(1);
                                                         },
                                                         "count exceeds the data"},
                                           MalformedCase{"string array count beyond the data",
                                                         [](ByteWriter& o) {
                                                             o.U8(12);
                                                             // The expected reason is the count and not
                                                             // "truncated", so the count must be judged before
                                                             // the first element is read or room is made for it.
                                                             o.U32(kHuge);
                                                         },
                                                         "count exceeds the data"},
                                           MalformedCase{"vector2 array with half a vector",
                                                         [](ByteWriter& o) {
                                                             o.U8(13);
                                                             // One vector2 needs 8 bytes, and the single float
                                                             // below supplies 4.
                                                             o.U32(1);
                                                             o.F32(1);
                                                         },
                                                         "count exceeds the data"},
                                           MalformedCase{"object array count beyond the data",
                                                         [](ByteWriter& o) {
                                                             o.U8(14);
                                                             o.U32(kHuge);
                                                             // One complete null element, so the array is refused
                                                             // for its count although its first element could be
                                                             // read.
                                                             o.U8(0);
                                                         },
                                                         "count exceeds the data"},
                                           MalformedCase{"element of an unknown type",
                                                         [](ByteWriter& o) {
                                                             o.U8(14);
                                                             o.U32(1);
                                                             o.U8(99);
                                                         },
                                                         "unknown value type tag 99"},
                                           MalformedCase{"nested too deeply",
                                                         [](ByteWriter& o) {
                                                             // Runs up to and including the limit, which opens
                                                             // one array more than is allowed.
                                                             for (int i = 0; i <= engine::kMaxValueDepth;
                                                                  ++i) {
                                                                 o.U8(14);
                                                                 o.U32(1);
                                                             }
                                                             // Completes the innermost array, leaving the depth
                                                             // as the sole reason to refuse the data.
                                                             o.U8(0);
                                                         },
                                                         "nested too deeply"},
                                           MalformedCase{"unregistered custom code",
                                                         [](ByteWriter& o) {
                                                             o.U8(19);
                                                             o.U8(83);
                                                             // The blob is complete, so the missing registration
                                                             // is what fails, not the length.
                                                             o.Blob(Bytes{1, 2});
                                                         },
                                                         "unknown or unreadable type 83"},
                                           MalformedCase{"custom value its reader refuses",
                                                         [](ByteWriter& o) {
                                                             o.U8(19);
                                                             o.U8(kColorCode);
                                                             // Three bytes instead of 16: the colour reader
                                                             // returns nullopt, which ends in the same message as
                                                             // an unregistered code.
                                                             o.Blob(Bytes{1, 2, 3});
                                                         },
                                                         "unknown or unreadable type 67"},
                                           MalformedCase{"custom length beyond the data",
                                                         [](ByteWriter& o) {
                                                             o.U8(19);
                                                             o.U8(kColorCode);
                                                             o.U32(kHuge);
                                                         },
                                                         "truncated"},
                                           MalformedCase{"trailing bytes",
                                                         [](ByteWriter& o) {
                                                             o.U8(4);
                                                             o.I32(1);
                                                             // Would be a valid null by itself. DecodeValue
                                                             // demands that one value fill the whole buffer,
                                                             // unlike ReadValue, which the skipping test uses to
                                                             // read from the middle of a stream.
                                                             o.U8(0);
                                                         },
                                                         "trailing"}),
                         net_testing::CaseName<MalformedCase>);

}  // namespace
