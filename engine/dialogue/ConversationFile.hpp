#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dialogue/Conversation.hpp"

namespace engine {

// A conversation written as JSON: {"title", "start": [ids] (optional: the first entry), "entries":
// [{"id", "speaker", "text", "response", "condition", "script", "links": [ids]}]}, where the
// condition is a Lua expression and the script a Lua chunk. Anything else, or a malformed
// conversation, is refused whole with the reason in `error`.
std::optional<Conversation> ParseConversation(std::string_view json, std::string& error);

// The file's conversation; a file that cannot be read or parsed is logged and gives none.
std::optional<Conversation> LoadConversationFile(const std::filesystem::path& file);

}  // namespace engine
