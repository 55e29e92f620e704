/*
 * Reads a conversation from JSON text or from a file and refuses it as a whole at the first
 * mistake. The small readers check the type of one value each, and on failure return false with
 * the reason in error. ParseConversation builds the entries with them and then has
 * ConversationProblem check what spans several entries, such as links. LoadConversationFile adds
 * the reading of the file and logs a refusal.
 */
#include "engine/dialogue/ConversationFile.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

using nlohmann::json;

// Returns a key that is not in the list, or an empty string when there is none. It makes a
// misspelt key an error instead of a value silently left out.
std::string UnknownKey(const json& object, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : object.items()) {
        bool listed = false;
        for (const char* name : known) listed = listed || key == name;
        if (!listed) return key;
    }
    return {};
}

bool ReadId(const json& value, int32_t& out) {
    // A number written with a fraction, even 3.0, counts as a float and is refused.
    if (!value.is_number_integer()) return false;
    const auto id = value.get<int64_t>();
    // Compared as 64 bits before narrowing, so 2147483648 is refused rather than turned into a
    // negative id.
    if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(id);
    return true;
}

bool ReadText(const json& object, const char* key, std::string& out, std::string& error) {
    const auto it = object.find(key);
    // A missing key is no failure: out keeps its default. Only a value of the wrong type, null
    // included, is refused.
    if (it == object.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadIds(const json& object, const char* key, std::vector<int32_t>& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" is not a list";
        return false;
    }
    for (const json& id : *it) {
        int32_t read = 0;
        if (!ReadId(id, read)) {
            error = std::string("\"") + key + "\" holds something other than an entry id";
            return false;
        }
        // Ids are appended as they are read, so after a failure out may hold the ones before the
        // bad one; the callers then drop the whole conversation.
        out.push_back(read);
    }
    return true;
}

bool ReadEntry(const json& object, DialogueEntry& entry, std::string& error) {
    if (!object.is_object()) {
        error = "an entry is not an object";
        return false;
    }
    if (std::string key =
            UnknownKey(object, {"id", "speaker", "text", "response", "condition", "script", "links"});
        !key.empty()) {
        error = "an entry has the unknown key \"" + key + "\"";
        return false;
    }
    const auto id = object.find("id");
    // The id is the one key an entry must have here. A missing text passes this reader and is
    // refused later by ConversationProblem.
    if (id == object.end() || !ReadId(*id, entry.id)) {
        error = "an entry has no whole-number id";
        return false;
    }
    if (const auto response = object.find("response"); response != object.end()) {
        if (!response->is_boolean()) {
            error = "\"response\" is not true or false";
            return false;
        }
        entry.response = response->get<bool>();
    }
    // The chain stops at the first reader that fails, so error keeps that reader's message.
    return ReadText(object, "speaker", entry.speaker, error) && ReadText(object, "text", entry.text, error) &&
           ReadText(object, "condition", entry.luaCondition, error) &&
           ReadText(object, "script", entry.luaScript, error) && ReadIds(object, "links", entry.links, error);
}

}  // namespace

std::optional<Conversation> ParseConversation(std::string_view text, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    if (std::string key = UnknownKey(document, {"title", "start", "entries"}); !key.empty()) {
        error = "it has the unknown key \"" + key + "\"";
        return std::nullopt;
    }
    Conversation conversation;
    if (!ReadText(document, "title", conversation.title, error) ||
        !ReadIds(document, "start", conversation.start, error))
        return std::nullopt;
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_array()) {
        error = "it has no list of entries";
        return std::nullopt;
    }
    for (const json& object : *entries) {
        DialogueEntry entry;
        if (!ReadEntry(object, entry, error)) return std::nullopt;
        conversation.entries.push_back(std::move(entry));
    }
    // Without a start list the first entry opens the conversation. This must come before the check
    // below, which refuses an empty start.
    if (conversation.start.empty() && !conversation.entries.empty())
        conversation.start.push_back(conversation.entries.front().id);
    // Also catches what the readers let pass, such as a missing title or an empty list of entries.
    if (std::string problem = ConversationProblem(conversation); !problem.empty()) {
        error = std::move(problem);
        return std::nullopt;
    }
    return conversation;
}

std::optional<Conversation> LoadConversationFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Tests the file stream, not the text: a file that did not open ends here, while an empty one
    // goes on and is refused by the parser as not being a JSON object.
    if (!in) {
        LogError("Dialogue: the conversation file " + file.string() + " cannot be read");
        return std::nullopt;
    }
    std::string error;
    std::optional<Conversation> conversation = ParseConversation(text.str(), error);
    if (!conversation) LogError("Dialogue: the conversation file " + file.string() + " is refused: " + error);
    return conversation;
}

}  // namespace engine
