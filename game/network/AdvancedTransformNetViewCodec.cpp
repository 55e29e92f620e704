// The byte layout of the advanced transform view: one number per enabled axis.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "game/network/AdvancedTransformNetView.hpp"

namespace {

// Truncated toward zero; 0 for values that are not finite or lie beyond 64 bits.
int64_t Truncated(float value) {
    // The bound lies just under the 64-bit limit of about 9.22e18; converting a float beyond that
    // limit, or a NaN, to an integer is undefined behaviour.
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e18f) return 0;
    return static_cast<int64_t>(value);
}

// Must agree with the number of bytes FloatToBytes appends for each type, or every later value is
// read from the wrong offset.
size_t SizeOf(ParamSyncType type) {
    switch (type) {
        case ParamSyncType::Default:
            return 4;
        case ParamSyncType::SignedUnitByte:
        case ParamSyncType::Byte:
            return 1;
        case ParamSyncType::Short:
            return 2;
    }
    return 4;
}

}  // namespace

void AdvancedTransformNetView::FloatToBytes(float value, ParamSyncType type, float multiplier,
                                            engine::Bytes& bytes) {
    // The multiplier buys precision in the integer types: 12.34 times 10 travels as the Short 123
    // and comes back as 12.3.
    const float v = value * multiplier;
    switch (type) {
        case ParamSyncType::Default: {
            // The bits are kept as they are, low byte first: 1.0 is 0x3F800000 and travels as 00
            // 00 80 3F.
            const auto raw = std::bit_cast<uint32_t>(v);
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(raw >> shift));
            return;
        }
        case ParamSyncType::SignedUnitByte:
            // 0.5 becomes 50 + 128 = 178. Values are not clamped: 1.5 gives 278, whose low byte 22
            // reads back as -1.06.
            bytes.push_back(static_cast<uint8_t>(Truncated(v * 100.0f + static_cast<float>(HalfByte))));
            return;
        case ParamSyncType::Byte:
            // Only the low byte is kept, so 300 arrives as 44.
            bytes.push_back(static_cast<uint8_t>(Truncated(v)));
            return;
        case ParamSyncType::Short: {
            // Keeps the low 16 bits in two's complement: -2 becomes 0xFFFE, while 40000 reads back
            // as -25536.
            const auto raw = static_cast<uint16_t>(Truncated(v));
            bytes.push_back(static_cast<uint8_t>(raw));
            bytes.push_back(static_cast<uint8_t>(raw >> 8));
            return;
        }
    }
}

std::optional<float> AdvancedTransformNetView::BytesToFloat(const engine::Bytes& bytes, size_t& offset,
                                                            ParamSyncType type, float divisor) {
    const size_t size = SizeOf(type);
    // The first test keeps the unsigned subtraction from wrapping round. The offset moves only
    // after both pass, so a failed read leaves it in place.
    if (offset > bytes.size() || bytes.size() - offset < size) return std::nullopt;
    const uint8_t* at = bytes.data() + offset;
    offset += size;
    float value = 0.0f;
    switch (type) {
        case ParamSyncType::Default:
            // The top byte is widened to unsigned before its shift, so a set high bit does not
            // land in the sign of an int.
            value = std::bit_cast<float>(
                static_cast<uint32_t>(at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24));
            break;
        case ParamSyncType::SignedUnitByte:
            value = static_cast<float>(at[0] - HalfByte) / 100.0f;
            break;
        case ParamSyncType::Byte:
            value = static_cast<float>(at[0]);
            break;
        case ParamSyncType::Short:
            // The step through int16_t brings the sign back: bytes FE FF give 0xFFFE, which is -2.
            value = static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(at[0] | at[1] << 8)));
            break;
    }
    // A zero multiplier makes the sender encode 0, so the value is returned undivided instead of
    // as 0 / 0.
    return divisor != 0.0f ? value / divisor : value;
}

void AdvancedTransformNetView::CompressV3(const engine::Vector3& vector, const Vector3SyncParams& params,
                                          engine::Bytes& bytes) {
    // No marker tells which axes follow, so both peers need the same flags, types and multiplier.
    if (params.X) FloatToBytes(vector.x, params.XType, params.Multiplier, bytes);
    if (params.Y) FloatToBytes(vector.y, params.YType, params.Multiplier, bytes);
    if (params.Z) FloatToBytes(vector.z, params.ZType, params.Multiplier, bytes);
}

void AdvancedTransformNetView::CompressQuaternion(const engine::Quaternion& rotation,
                                                  const QuaternionSyncParams& params, engine::Bytes& bytes) {
    if (params.AsEulerAngles) {
        const engine::Vector3 angles = engine::EulerAngles(rotation);
        if (params.EulerX) FloatToBytes(angles.x, params.EulerXType, params.Multiplier, bytes);
        if (params.EulerY) FloatToBytes(angles.y, params.EulerYType, params.Multiplier, bytes);
        if (params.EulerZ) FloatToBytes(angles.z, params.EulerZType, params.Multiplier, bytes);
    } else if (params.Quaternion) {
        // The components lie between -1 and 1 and so fit the signed byte in steps of 0.01. The
        // configured multiplier is not applied here, and the reader likewise passes 1.
        for (float component : {rotation.x, rotation.y, rotation.z, rotation.w})
            FloatToBytes(component, ParamSyncType::SignedUnitByte, 1.0f, bytes);
    }
}

bool AdvancedTransformNetView::DecompressV3(engine::Vector3& vector, size_t& offset,
                                            const Vector3SyncParams& params, const engine::Bytes& bytes) {
    // A disabled axis consumes no bytes and counts as success. The chain below stops at the first
    // value that is cut short, when earlier axes may already be overwritten, so callers should
    // pass a copy, as Read does.
    const auto take = [&](bool enabled, ParamSyncType type, float& into) {
        if (!enabled) return true;
        const std::optional<float> value = BytesToFloat(bytes, offset, type, params.Multiplier);
        if (value) into = *value;
        return value.has_value();
    };
    return take(params.X, params.XType, vector.x) && take(params.Y, params.YType, vector.y) &&
           take(params.Z, params.ZType, vector.z);
}

bool AdvancedTransformNetView::DecompressQuaternion(engine::Quaternion& rotation, size_t& offset,
                                                    const QuaternionSyncParams& params,
                                                    const engine::Bytes& bytes) {
    if (params.AsEulerAngles) {
        // Starting from the given rotation's angles lets the axes that are not sent keep their
        // present values.
        engine::Vector3 angles = engine::EulerAngles(rotation);
        const auto take = [&](bool enabled, ParamSyncType type, float& into) {
            if (!enabled) return true;
            const std::optional<float> value = BytesToFloat(bytes, offset, type, params.Multiplier);
            if (value) into = *value;
            return value.has_value();
        };
        if (!take(params.EulerX, params.EulerXType, angles.x) ||
            !take(params.EulerY, params.EulerYType, angles.y) ||
            !take(params.EulerZ, params.EulerZType, angles.z))
            return false;
        rotation = engine::Euler(angles);
        return true;
    }
    // With neither form enabled no bytes were written, so none are read and the rotation stays.
    if (!params.Quaternion) return true;
    float components[4];
    for (float& component : components) {
        const std::optional<float> value = BytesToFloat(bytes, offset, ParamSyncType::SignedUnitByte, 1.0f);
        if (!value) return false;
        component = *value;
    }
    // The bytes arrive as x, y, z, w, but the constructor takes w first.
    const engine::Quaternion received(components[3], components[0], components[1], components[2]);
    const float length = glm::length(received);
    // Four bytes of 128 decode to a zero quaternion, which cannot be normalised. Others need it
    // because of the truncation: 0.7071 arrives as 0.70, and two such components have a length of
    // about 0.99.
    if (!(length > 1e-3f)) return false;
    rotation = received / length;
    return true;
}
