/*
 * Turns a NetValue into tagged bytes and back. Write puts the variant's index out as a one-byte
 * tag and then the payload; Read switches on that tag and consumes the same fields in the same
 * order, so the two must change together. Both recurse only for object arrays and carry the depth
 * along. The functions outside the anonymous namespace start them at depth 0, and skipping is the
 * same Read run without a type registry.
 */
#include "engine/net/ValueCodec.hpp"

#include <limits>

namespace engine {
namespace {

// Tags follow the order of NetValue::Storage.
enum class Tag : uint8_t {
    // The numeric values go on the wire: Null is 0, String 8, ObjectArray 14, Custom 19. Inserting
    // or moving an entry changes what every later tag means to a peer.
    Null,
    Bool,
    Byte,
    Int16,
    Int32,
    Int64,
    Float,
    Double,
    String,
    ByteArray,
    Int16Array,
    Int32Array,
    StringArray,
    Vector2Array,
    ObjectArray,
    Vector2,
    Vector3,
    Quaternion,
    Player,
    Custom,
    // Not a value type: it equals the number of tags, 20, and is used for the size checks below.
    Count
};
// Catches an alternative added on one side only. It compares counts, so the order has to be kept
// by hand.
static_assert(std::variant_size_v<NetValue::Storage> == static_cast<size_t>(Tag::Count));

// The largest count a 32-bit length field can express, passed where the codec sets no limit of its
// own.
constexpr size_t kNoLimit = std::numeric_limits<uint32_t>::max();

// Indexed by the variant index, so the entries follow the order of Tag.
constexpr const char* kTypeNames[] = {"null",    "bool",    "byte",       "int16",     "int32",
                                      "int64",   "float",   "double",     "string",    "byte[]",
                                      "int16[]", "int32[]", "string[]",   "vector2[]", "object[]",
                                      "vector2", "vector3", "quaternion", "player",    "custom"};
static_assert(std::size(kTypeNames) == static_cast<size_t>(Tag::Count));

void WriteVector2(ByteWriter& out, const Vector2& v) {
    out.F32(v.x);
    out.F32(v.y);
}

Vector2 ReadVector2(ByteReader& in) {
    // x is read in its own statement first, matching the order in which WriteVector2 put the two
    // floats out.
    const float x = in.F32();
    return {x, in.F32()};
}

// Writes a 32-bit count and then the bare elements, without a tag for each. An int16 array {1, 2}
// takes 1 tag byte, 4 count bytes and 2 x 2 data bytes, 9 in all. Object arrays are the exception,
// because their write callback is Write itself, which tags every element.
template <class T, class WriteOne>
void WriteArray(ByteWriter& out, const std::vector<T>& items, WriteOne&& write) {
    out.U32(static_cast<uint32_t>(items.size()));
    for (const T& item : items) write(item);
}

// Counterpart of WriteArray. minElementBytes is the least space one element can take on the wire:
// 8 for a Vector2, 4 for a string, 1 for a nested value, since a null is just its tag.
template <class T, class ReadOne>
std::vector<T> ReadArray(ByteReader& in, size_t minElementBytes, ReadOne&& read) {
    const uint32_t count = in.Count(kNoLimit, minElementBytes);
    std::vector<T> items;
    // Allocates for the whole count before any element has been read, so the count has to pass
    // through Count first.
    items.reserve(count);
    for (uint32_t i = 0; i < count; ++i) items.push_back(read());
    return items;
}

// Appends one value to out. If it throws partway through an array, the bytes already appended stay
// there.
void Write(ByteWriter& out, const NetValue& value, const CustomTypeRegistry& types, int depth) {
    // The outermost value has depth 0 and each enclosing object array adds 1, so a value inside
    // eight arrays is still written and one inside nine throws.
    if (depth > kMaxValueDepth) throw std::invalid_argument("object arrays nested too deeply");
    out.U8(static_cast<uint8_t>(value.index()));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Null has no payload; its tag is the whole encoding.
            if constexpr (std::is_same_v<T, std::monostate>) {
            } else if constexpr (std::is_same_v<T, bool>) {
                out.Bool(v);
            } else if constexpr (std::is_same_v<T, uint8_t>) {
                out.U8(v);
            } else if constexpr (std::is_same_v<T, int16_t>) {
                out.I16(v);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                out.I32(v);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                out.I64(v);
            } else if constexpr (std::is_same_v<T, float>) {
                out.F32(v);
            } else if constexpr (std::is_same_v<T, double>) {
                out.F64(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                out.String(v);
            } else if constexpr (std::is_same_v<T, Bytes>) {
                out.Blob(v);
            } else if constexpr (std::is_same_v<T, std::vector<int16_t>>) {
                WriteArray(out, v, [&](int16_t x) { out.I16(x); });
            } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
                WriteArray(out, v, [&](int32_t x) { out.I32(x); });
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                WriteArray(out, v, [&](const std::string& x) { out.String(x); });
            } else if constexpr (std::is_same_v<T, std::vector<Vector2>>) {
                WriteArray(out, v, [&](const Vector2& x) { WriteVector2(out, x); });
            } else if constexpr (std::is_same_v<T, ObjectArray>) {
                // Only this branch raises the depth, as object arrays are the only values that
                // contain other values.
                WriteArray(out, v, [&](const NetValue& x) { Write(out, x, types, depth + 1); });
            } else if constexpr (std::is_same_v<T, Vector2>) {
                WriteVector2(out, v);
            } else if constexpr (std::is_same_v<T, Vector3>) {
                out.F32(v.x);
                out.F32(v.y);
                out.F32(v.z);
            } else if constexpr (std::is_same_v<T, Quaternion>) {
                out.F32(v.x);
                out.F32(v.y);
                out.F32(v.z);
                out.F32(v.w);
            } else if constexpr (std::is_same_v<T, PlayerRef>) {
                out.I32(v.actorNumber);
            } else if constexpr (std::is_same_v<T, CustomValue>) {
                // The code precedes the blob so that a reader can pick the deserializer, and the
                // blob's own length lets a reader without one step over it.
                out.U8(v.code);
                out.Blob(types.Serialize(v));
            }
        },
        value.storage());
}

// Reads (or, without `types`, only checks and skips) one value.
NetValue Read(ByteReader& in, const CustomTypeRegistry* types, int depth) {
    // Same bound as in Write, so whatever Write accepts passes here too. It also limits the
    // recursion that incoming bytes can cause.
    if (depth > kMaxValueDepth) throw WireError("object arrays nested too deeply");
    const uint8_t tag = in.U8();
    switch (static_cast<Tag>(tag)) {
        case Tag::Null:
            return {};
        case Tag::Bool:
            return in.Bool();
        case Tag::Byte:
            return in.U8();
        case Tag::Int16:
            return in.I16();
        case Tag::Int32:
            return in.I32();
        case Tag::Int64:
            return in.I64();
        case Tag::Float:
            return in.F32();
        case Tag::Double:
            return in.F64();
        case Tag::String:
            return in.String(kNoLimit);
        case Tag::ByteArray: {
            const auto raw = in.Blob(kNoLimit);
            return Bytes(raw.begin(), raw.end());
        }
        case Tag::Int16Array:
            return ReadArray<int16_t>(in, 2, [&] { return in.I16(); });
        case Tag::Int32Array:
            return ReadArray<int32_t>(in, 4, [&] { return in.I32(); });
        case Tag::StringArray:
            return ReadArray<std::string>(in, 4, [&] { return in.String(kNoLimit); });
        case Tag::Vector2Array:
            return ReadArray<Vector2>(in, 8, [&] { return ReadVector2(in); });
        case Tag::ObjectArray:
            // Passes types on unchanged, so a skip stays a skip at every level.
            return ReadArray<NetValue>(in, 1, [&] { return Read(in, types, depth + 1); });
        case Tag::Vector2:
            return ReadVector2(in);
        case Tag::Vector3: {
            const Vector2 xy = ReadVector2(in);
            return Vector3(xy, in.F32());
        }
        case Tag::Quaternion: {
            const Vector2 xy = ReadVector2(in);
            const Vector2 zw = ReadVector2(in);
            // The constructor takes w first, while the wire order is x, y, z, w. zw therefore
            // holds z in its x and w in its y.
            return Quaternion(zw.y, xy.x, xy.y, zw.x);
        }
        case Tag::Player:
            return PlayerRef{in.I32()};
        case Tag::Custom: {
            const uint8_t code = in.U8();
            const auto raw = in.Blob(kNoLimit);
            // When skipping, the code and blob have already been consumed, so the reader stands at
            // the next value and null can stand in for the custom one.
            if (!types) return {};
            auto custom = types->Deserialize(code, raw);
            if (!custom)
                throw WireError("custom value of unknown or unreadable type " + std::to_string(code));
            return std::move(*custom);
        }
        case Tag::Count:
            break;
    }
    // Reached by tag 20, which is Count, and by every tag above it, which matches no case.
    throw WireError("unknown value type tag " + std::to_string(tag));
}

}  // namespace

void WriteValue(ByteWriter& out, const NetValue& value, const CustomTypeRegistry& types) {
    Write(out, value, types, 0);
}

NetValue ReadValue(ByteReader& in, const CustomTypeRegistry& types) {
    return Read(in, &types, 0);
}

void SkipValue(ByteReader& in) {
    // Values are still built and then dropped, so malformed data throws here just as in ReadValue;
    // only custom codes go unchecked.
    Read(in, nullptr, 0);
}

Bytes EncodeValue(const NetValue& value, const CustomTypeRegistry& types) {
    ByteWriter out;
    WriteValue(out, value, types);
    return out.Take();
}

NetValue DecodeValue(std::span<const uint8_t> bytes, const CustomTypeRegistry& types) {
    ByteReader in(bytes);
    NetValue value = ReadValue(in, types);
    // Runs after the value is read, because only then is it known where the value should have
    // ended.
    in.ExpectEnd();
    return value;
}

// Wraps the list in an object array value, so the bytes begin with tag 14 before the count. The
// elements start at depth 1, which leaves them one level less to nest than a lone value.
Bytes EncodeValues(const ObjectArray& values, const CustomTypeRegistry& types) {
    return EncodeValue(NetValue(values), types);
}

ObjectArray DecodeValues(std::span<const uint8_t> bytes, const CustomTypeRegistry& types) {
    NetValue value = DecodeValue(bytes, types);
    const auto* values = value.As<ObjectArray>();
    if (!values) throw WireError(std::string("expected a value list, got ") + ValueTypeName(value));
    // Copies the list out, since values points into the local value.
    return *values;
}

const char* ValueTypeName(const NetValue& value) {
    return kTypeNames[value.index()];
}

}  // namespace engine
