/*
 * Holds the shader state shared by the whole app: the table that turns property names into ids,
 * the global values and the set of enabled keywords. PropertyKey relies on the id table whenever a
 * property is given by name.
 */
#include "engine/render/Shader.hpp"

#include <set>
#include <unordered_map>

#include "engine/core/App.hpp"

namespace engine {
namespace {

struct ShaderState {
    std::unordered_map<std::string, int32_t> ids;
    ShaderProperties globals;
    std::set<std::string, std::less<>> keywords;
};

ShaderState& State() {
    return AppStatic<ShaderState>::Get();
}

}  // namespace

int32_t Shader::PropertyToID(std::string_view name) {
    ShaderState& state = State();
    // The first name gets 1, the next 2, and 0 is not handed out. A known name keeps its id
    // because try_emplace ignores the new number; ids stay unique only while entries are never
    // erased.
    return state.ids.try_emplace(std::string(name), static_cast<int32_t>(state.ids.size() + 1)).first->second;
}

ShaderProperties& Shader::globals() {
    return State().globals;
}

void Shader::EnableKeyword(std::string_view keyword) {
    State().keywords.emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = State().keywords;
    if (const auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return State().keywords.contains(keyword);
}

}  // namespace engine
