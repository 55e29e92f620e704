/*
 * Runs small Lua chunks against the game through the callbacks of a LuaHost. Evaluate and Run both
 * go through Call, which loads the text, runs it protected and turns any Lua error into a message.
 * Allocate limits the memory and CountInstructions the running time; both make the chunk fail with
 * a Lua error. The static callbacks find their sandbox through the allocator's user pointer, so
 * the object must stay at its address while the state lives.
 */
#include "engine/dialogue/LuaSandbox.hpp"

#include <lua.hpp>

#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace engine {

namespace {

// The budget is tested once per this many instructions: 1000 hooks add up to exactly 1,000,000 and
// pass, the next one raises the error.
constexpr int kHookEvery = 1000;
// The leading = makes Lua use the rest as the name in its messages, as in "dialogue:1:".
constexpr const char* kChunkName = "=dialogue";

// Globals of the base library a dialogue script must not reach.
constexpr const char* kRemovedGlobals[] = {"dofile", "loadfile", "load",   "require",
                                           "print",  "pcall",    "xpcall", "collectgarbage"};

}  // namespace

LuaSandbox::LuaSandbox(LuaHost host) : host_(std::move(host)) {
    state_ = lua_newstate(&LuaSandbox::Allocate, this);
    // A null state is kept and reported by each later Call.
    if (!state_) return;
    OpenLibraries();
    lua_sethook(state_, &LuaSandbox::CountInstructions, LUA_MASKCOUNT, kHookEvery);
}

LuaSandbox::~LuaSandbox() {
    // Closing frees the blocks through Allocate, which still needs this object.
    if (state_) lua_close(state_);
}

void LuaSandbox::OpenLibraries() {
    const std::pair<const char*, lua_CFunction> libraries[] = {{LUA_GNAME, luaopen_base},
                                                               {LUA_STRLIBNAME, luaopen_string},
                                                               {LUA_TABLIBNAME, luaopen_table},
                                                               {LUA_MATHLIBNAME, luaopen_math}};
    for (const auto& [name, open] : libraries) {
        luaL_requiref(state_, name, open, 1);
        // luaL_requiref sets the global and also leaves the library on the stack.
        lua_pop(state_, 1);
    }
    // Without pcall and xpcall a script cannot catch the budget error and carry on.
    for (const char* name : kRemovedGlobals) {
        lua_pushnil(state_);
        lua_setglobal(state_, name);
    }
    // No precompiled chunks can be made either.
    lua_getglobal(state_, LUA_STRLIBNAME);
    lua_pushnil(state_);
    lua_setfield(state_, -2, "dump");
    lua_pop(state_, 1);

    // Lua calls these two metamethods only for keys absent from the table. AssignVariable stores
    // nothing in it, so every plain read or write goes to the host.
    lua_newtable(state_);  // Variable
    lua_newtable(state_);  // its metatable
    lua_pushcfunction(state_, &LuaSandbox::IndexVariable);
    lua_setfield(state_, -2, "__index");
    lua_pushcfunction(state_, &LuaSandbox::AssignVariable);
    lua_setfield(state_, -2, "__newindex");
    lua_setmetatable(state_, -2);
    lua_setglobal(state_, "Variable");

    // Unknown globals are looked up among the game functions.
    lua_pushglobaltable(state_);
    // Reached only when a global is absent, so a library or script global hides a game function of
    // the same name.
    lua_newtable(state_);
    lua_pushcfunction(state_, &LuaSandbox::FindGameFunction);
    lua_setfield(state_, -2, "__index");
    lua_setmetatable(state_, -2);
    lua_pop(state_, 1);
}

std::optional<bool> LuaSandbox::Evaluate(std::string_view expression, std::string& error) {
    // The expression "x > 1" runs as "return x > 1". Lua takes only nil and false as false, so a
    // result of 0 counts true.
    if (!Call("return " + std::string(expression), 1, error)) return std::nullopt;
    const bool truth = lua_toboolean(state_, -1) != 0;
    lua_settop(state_, 0);
    return truth;
}

bool LuaSandbox::Run(std::string_view chunk, std::string& error) {
    const bool ran = Call(chunk, 0, error);
    // A failed Call has emptied the stack already.
    if (ran) lua_settop(state_, 0);
    return ran;
}

bool LuaSandbox::Call(std::string_view chunk, int results, std::string& error) {
    if (!state_) {
        error = "the Lua state could not be made";
        return false;
    }
    // Each chunk gets the full budget, whatever earlier ones used.
    instructions_ = 0;
    // The mode "t" refuses precompiled chunks. A failed load leaves its message on the stack, just
    // as a failed run does.
    int status = luaL_loadbufferx(state_, chunk.data(), chunk.size(), kChunkName, "t");
    if (status == LUA_OK) status = lua_pcall(state_, 0, results, 0);
    if (status != LUA_OK) {
        const char* message = lua_tostring(state_, -1);
        // An error value such as a table has no string form and gives null. The text is copied
        // before the stack is cleared, after which Lua may free it.
        error = message ? message : "an error without a message";
        lua_settop(state_, 0);
        // Collects what the failed chunk left behind, so that it does not count against the cap
        // for the next one.
        lua_gc(state_, LUA_GCCOLLECT);
        return false;
    }
    return true;
}

void* LuaSandbox::Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
    LuaSandbox& sandbox = *static_cast<LuaSandbox*>(self);
    // Without a block the old size names the kind of object, not a size.
    const size_t old = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        sandbox.used_ -= old;
        return nullptr;
    }
    // Only growth is held to the cap of 4,194,304 bytes. With 4,194,000 in use, a block may grow
    // from 100 to 400 bytes (4,194,300) but not to 500 (4,194,400). Lua takes the null as out of
    // memory.
    if (newSize > old && sandbox.used_ - old + newSize > kMemoryCap) return nullptr;
    void* grown = std::realloc(block, newSize);
    // After a failed realloc the old block remains valid, so the count stays.
    if (grown) sandbox.used_ = sandbox.used_ - old + newSize;
    return grown;
}

void LuaSandbox::CountInstructions(lua_State* state, lua_Debug* /*debug*/) {
    LuaSandbox& sandbox = Of(state);
    sandbox.instructions_ += kHookEvery;
    // luaL_error does not return; it unwinds to the lua_pcall in Call.
    if (sandbox.instructions_ > kInstructionBudget) luaL_error(state, "the instruction budget is spent");
}

LuaSandbox& LuaSandbox::Of(lua_State* state) {
    void* self = nullptr;
    lua_getallocf(state, &self);
    return *static_cast<LuaSandbox*>(self);
}

// The C++ work of these functions ends before a Lua error unwinds past them.

int LuaSandbox::IndexVariable(lua_State* state) {
    const char* name = lua_tostring(state, 2);
    if (!name) return 0;
    const std::optional<DialogueValue> value = Of(state).host_.getVariable(name);
    // No result reads as nil in the script.
    if (!value) return 0;
    if (const bool* flag = std::get_if<bool>(&*value))
        lua_pushboolean(state, *flag ? 1 : 0);
    else
        lua_pushinteger(state, std::get<int32_t>(*value));
    return 1;
}

int LuaSandbox::AssignVariable(lua_State* state) {
    const char* name = lua_tostring(state, 2);
    std::optional<DialogueValue> value;
    if (lua_isboolean(state, 3)) {
        value = lua_toboolean(state, 3) != 0;
    } else {
        int whole = 0;
        const lua_Integer number = lua_tointegerx(state, 3, &whole);
        // 2147483647 is stored and 2147483648 raises the error below. So does nil: a script cannot
        // unset a variable.
        if (whole && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max())
            value = static_cast<int32_t>(number);
    }
    if (!name || !value)
        return luaL_error(state, "a dialogue variable takes a flag or a 32-bit whole number");
    Of(state).host_.setVariable(name, *value);
    return 0;
}

int LuaSandbox::FindGameFunction(lua_State* state) {
    const char* name = lua_tostring(state, 2);
    if (!name || !Of(state).host_.hasFunction(name)) return 0;
    // The closure keeps the name, not the function, so a later registration under that name takes
    // effect even for a stored closure.
    lua_pushstring(state, name);
    lua_pushcclosure(state, &LuaSandbox::CallGameFunction, 1);
    return 1;
}

int LuaSandbox::CallGameFunction(lua_State* state) {
    const char* name = lua_tostring(state, lua_upvalueindex(1));
    LuaSandbox& sandbox = Of(state);
    // A script may have kept the closure in a variable since the function was unregistered.
    if (!sandbox.host_.hasFunction(name)) return luaL_error(state, "the game function %s is gone", name);
    const std::optional<bool> answer = sandbox.host_.callFunction(name);
    // A plain function gives no result, so a condition made of just its call counts false.
    if (!answer) return 0;
    lua_pushboolean(state, *answer ? 1 : 0);
    return 1;
}

}  // namespace engine
