#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/net/NetValue.hpp"

namespace engine {

// Custom value types by one-byte code, each with its serializer; peers register the same codes.
class CustomTypeRegistry {
public:
    template <class T>
    using Serializer = std::function<Bytes(const T&)>;
    // Answers nothing for bytes it cannot read.
    template <class T>
    using Deserializer = std::function<std::optional<T>(std::span<const uint8_t>)>;

    template <class T>
    void Register(uint8_t code, Serializer<T> serialize, Deserializer<T> deserialize) {
        types_[code] =
            Entry{[serialize = std::move(serialize)](const std::any& value) {
                      const T* typed = std::any_cast<T>(&value);
                      if (!typed)
                          throw std::invalid_argument("custom value does not hold its registered type");
                      return serialize(*typed);
                  },
                  [deserialize =
                       std::move(deserialize)](std::span<const uint8_t> bytes) -> std::optional<std::any> {
                      auto typed = deserialize(bytes);
                      if (!typed) return std::nullopt;
                      return std::any(std::move(*typed));
                  }};
    }

    bool Has(uint8_t code) const { return types_.count(code) > 0; }
    // A value whose code is unregistered or whose type does not match is a programming error.
    Bytes Serialize(const CustomValue& value) const;
    // Nothing for an unregistered code or unreadable bytes.
    std::optional<CustomValue> Deserialize(uint8_t code, std::span<const uint8_t> bytes) const;

private:
    struct Entry {
        std::function<Bytes(const std::any&)> serialize;
        std::function<std::optional<std::any>(std::span<const uint8_t>)> deserialize;
    };
    std::map<uint8_t, Entry> types_;
};

}  // namespace engine
