/*
 * Finds the functions registered for a type code and converts custom values to and from bytes
 * through them.
 */
#include "engine/net/CustomTypes.hpp"

namespace engine {

Bytes CustomTypeRegistry::Serialize(const CustomValue& value) const {
    const auto it = types_.find(value.code);
    if (it == types_.end())
        throw std::invalid_argument("custom value type " + std::to_string(value.code) + " is not registered");
    return it->second.serialize(value.value);
}

std::optional<CustomValue> CustomTypeRegistry::Deserialize(uint8_t code,
                                                           std::span<const uint8_t> bytes) const {
    const auto it = types_.find(code);
    // Serialize throws for an unknown code, but here it gives an empty result, which callers
    // cannot tell from unreadable bytes.
    if (it == types_.end()) return std::nullopt;
    auto value = it->second.deserialize(bytes);
    if (!value) return std::nullopt;
    return CustomValue{code, std::move(*value)};
}

}  // namespace engine
