#pragma once

#include <optional>
#include <string>

#include "engine/net/NetValue.hpp"

// A sign's caption on the wire: one element, the caption's UTF-8 bytes.
namespace SignCaption {

engine::ObjectArray Encode(const std::string& caption);
// The caption of the first element when it is bytes, with bad UTF-8 replaced; none otherwise.
std::optional<std::string> Decode(const engine::ObjectArray& data);

}  // namespace SignCaption
