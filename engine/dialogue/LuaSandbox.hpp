#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dialogue/Conversation.hpp"

struct lua_State;
struct lua_Debug;

namespace engine {

// What the dialogue scripts reach of the game: the table Variable, read and written by name, and
// the game functions, called by their names, answering a flag or nothing.
struct LuaHost {
    std::function<std::optional<DialogueValue>(std::string_view name)> getVariable;
    std::function<void(const std::string& name, DialogueValue value)> setVariable;
    std::function<bool(std::string_view name)> hasFunction;
    std::function<std::optional<bool>(const std::string& name)> callFunction;
};

// A Lua state for dialogue conditions and scripts with the base (without the loaders, the output
// and the error catchers), string, table and math libraries only. Chunks are text; each runs within
// an instruction budget, and the state within a memory cap.
class LuaSandbox {
public:
    static constexpr long kInstructionBudget = 1'000'000;
    static constexpr size_t kMemoryCap = 4u << 20;

    explicit LuaSandbox(LuaHost host);
    ~LuaSandbox();
    LuaSandbox(const LuaSandbox&) = delete;
    LuaSandbox& operator=(const LuaSandbox&) = delete;

    // The expression's truth; none, with the reason in `error`, when it fails.
    std::optional<bool> Evaluate(std::string_view expression, std::string& error);
    // Whether the chunk ran to its end; the reason in `error` when not.
    bool Run(std::string_view chunk, std::string& error);

    size_t memoryUsed() const { return used_; }

private:
    static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);
    static void CountInstructions(lua_State* state, lua_Debug* debug);
    static int IndexVariable(lua_State* state);
    static int AssignVariable(lua_State* state);
    static int FindGameFunction(lua_State* state);
    static int CallGameFunction(lua_State* state);
    static LuaSandbox& Of(lua_State* state);

    void OpenLibraries();
    // Loads and runs the text chunk with `results` results, leaving them on the stack.
    bool Call(std::string_view chunk, int results, std::string& error);

    LuaHost host_;
    lua_State* state_ = nullptr;
    size_t used_ = 0;
    long instructions_ = 0;
};

}  // namespace engine
