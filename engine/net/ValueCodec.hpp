#pragma once

#include <span>

#include "engine/net/ByteStream.hpp"
#include "engine/net/CustomTypes.hpp"
#include "engine/net/NetValue.hpp"

namespace engine {

// Wire form of a value: a one-byte type tag, then its data. Object arrays nest up to
// kMaxValueDepth levels; texts are UTF-8, arrays carry a 32-bit count.
inline constexpr int kMaxValueDepth = 8;

void WriteValue(ByteWriter& out, const NetValue& value, const CustomTypeRegistry& types);
// Throws WireError for an unknown tag, an unregistered custom code or malformed data.
NetValue ReadValue(ByteReader& in, const CustomTypeRegistry& types);
// Checks one value's structure without knowing custom types and steps over it.
void SkipValue(ByteReader& in);

Bytes EncodeValue(const NetValue& value, const CustomTypeRegistry& types);
// The one value the bytes hold; throws WireError.
NetValue DecodeValue(std::span<const uint8_t> bytes, const CustomTypeRegistry& types);

// A list of values: a count, then each value.
Bytes EncodeValues(const ObjectArray& values, const CustomTypeRegistry& types);
ObjectArray DecodeValues(std::span<const uint8_t> bytes, const CustomTypeRegistry& types);

// Type names used in logs and by call-table checks ("int32", "string", "object[]", ...).
const char* ValueTypeName(const NetValue& value);

}  // namespace engine
