/*
 * Encodes and decodes the compound field types of room messages, and inspects raw messages before
 * they are decoded. Reader and writer overloads mirror each other field by field, so a change to
 * one side needs the same change on the other. A receiver calls ReadOp first and then decodes the
 * message type it names. Values outside an enumeration and bad message sizes are reported by
 * throwing WireError.
 */
#include "engine/net/Protocol.hpp"

namespace engine::protocol {
namespace {

// The bound is exclusive: `last` is the first value refused, not the last one accepted.
template <class E>
E CheckedEnum(uint8_t raw, E last) {
    if (raw >= static_cast<uint8_t>(last))
        throw WireError("enumeration value " + std::to_string(raw) + " out of range");
    return static_cast<E>(raw);
}

}  // namespace

void FieldWriter::Write(const Vector3& v) {
    out_.F32(v.x);
    out_.F32(v.y);
    out_.F32(v.z);
}

void FieldWriter::Write(const Quaternion& v) {
    out_.F32(v.x);
    out_.F32(v.y);
    out_.F32(v.z);
    out_.F32(v.w);
}

void FieldWriter::Write(const RawProperties& v) {
    out_.U32(static_cast<uint32_t>(v.size()));
    for (const auto& [key, value] : v) {
        out_.String(key);
        // The value is already encoded and goes out without a length of its own; the reader finds
        // its end by skipping over one value.
        out_.Raw(value);
    }
}

void FieldWriter::Write(const TextMap& v) {
    out_.U32(static_cast<uint32_t>(v.size()));
    for (const auto& [key, value] : v) {
        out_.String(key);
        out_.String(value);
    }
}

void FieldReader::Read(Bytes& v) {
    const auto raw = in_.Blob(kMaxMessageBytes);
    v.assign(raw.begin(), raw.end());
}

void FieldReader::Read(Vector3& v) {
    v.x = in_.F32();
    v.y = in_.F32();
    v.z = in_.F32();
}

void FieldReader::Read(Quaternion& v) {
    v.x = in_.F32();
    v.y = in_.F32();
    v.z = in_.F32();
    v.w = in_.F32();
}

void FieldReader::Read(RawProperties& v) {
    const uint32_t count = in_.Count(kMaxMessageBytes, 5);
    v.clear();
    for (uint32_t i = 0; i < count; ++i) {
        std::string key = in_.String(kMaxNameBytes);
        // Remembers where the value begins, steps over it without building it, then copies exactly
        // the bytes passed. If a key occurs twice, the later value wins.
        const size_t start = in_.offset();
        SkipValue(in_);
        const auto raw = in_.Consumed(start);
        v[std::move(key)] = Bytes(raw.begin(), raw.end());
    }
}

void FieldReader::Read(TextMap& v) {
    const uint32_t count = in_.Count(kMaxMessageBytes, 8);
    v.clear();
    for (uint32_t i = 0; i < count; ++i) {
        std::string key = in_.String(kMaxNameBytes);
        v[std::move(key)] = in_.String(kMaxMessageBytes);
    }
}

void FieldReader::Read(Op& v) {
    v = CheckedEnum(in_.U8(), Op::Last);
}

void FieldReader::Read(EnterMode& v) {
    // This enumeration has no end marker, so one past its final member serves as the bound: 3
    // (JoinRandom) passes and 4 throws. A mode added after JoinRandom must replace it here.
    v = CheckedEnum(in_.U8(), static_cast<EnterMode>(static_cast<uint8_t>(EnterMode::JoinRandom) + 1));
}

void FieldReader::Read(RpcTargetCode& v) {
    v = CheckedEnum(in_.U8(), static_cast<RpcTargetCode>(static_cast<uint8_t>(RpcTargetCode::Player) + 1));
}

// Only looks at the first byte. Decode drops that byte without checking that it exists, so the
// empty check here has to run before it. Zero is refused separately because the ops start at 1.
Op ReadOp(std::span<const uint8_t> message) {
    if (message.empty()) throw WireError("empty message");
    if (message.size() > kMaxMessageBytes)
        throw WireError("message of " + std::to_string(message.size()) + " bytes over the limit");
    const uint8_t raw = message[0];
    if (raw == 0 || raw >= static_cast<uint8_t>(Op::Last))
        throw WireError("unknown message op " + std::to_string(raw));
    return static_cast<Op>(raw);
}

// Takes the raw byte, so an unknown op does not throw but counts as ordinary traffic.
bool IsRoomStateChange(uint8_t op) {
    switch (static_cast<Op>(op)) {
        case Op::Welcome:
        case Op::AuthFailed:
        case Op::Closing:
        case Op::JoinedRoom:
        case Op::JoinedRoomPart:
        case Op::EnterFailed:
        case Op::LeftRoom:
        case Op::PlayerEntered:
        case Op::PlayerLeft:
        case Op::MasterChanged:
            return true;
        default:
            return false;
    }
}

uint32_t HelloVersion(std::span<const uint8_t> message) {
    // Skips the op byte, or nothing when the message is empty, since a subspan offset may not
    // exceed the size. A 5-byte message still yields a version; a 4-byte one gives 0.
    ByteReader in(message.subspan(std::min<size_t>(1, message.size())));
    return in.remaining() < sizeof(uint32_t) ? 0 : in.U32();
}

// Has to match the property table writer: 4 bytes for the count, then 4 for each key's length, the
// key and the value. One key "hp" with a 5-byte value takes 4 + 4 + 2 + 5 = 15 bytes.
size_t EncodedSize(const RawProperties& properties) {
    size_t size = 4;
    for (const auto& [key, value] : properties) size += 4 + key.size() + value.size();
    return size;
}

}  // namespace engine::protocol
