/*
 * Runs Lua conditions and scripts against a small fake game and checks what they can reach and how
 * they fail. The sandbox gets at the game through four callbacks, which read and write the
 * fixture's variables and log each function call. Evaluate gives a truth value or nothing, Run
 * gives success or failure, and both explain a failure in an error string. Several tests use the
 * same sandbox again after a failure to show that its state survives.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/dialogue/LuaSandbox.hpp"

namespace {

using engine::DialogueValue;
using engine::LuaHost;
using engine::LuaSandbox;

// A sandbox over a few variables and two game functions, with every call written down.
class LuaSandboxTest : public testing::Test {
protected:
    // The callbacks keep a pointer to this fixture. Members are built in order of declaration, so
    // lua_ stands last: the variables exist before it and outlive it.
    LuaSandboxTest() : lua_(Host()) {}

    LuaHost Host() {
        LuaHost host;
        // No value here reaches Lua as nil, which is how a script tells an unset variable from
        // false.
        host.getVariable = [this](std::string_view name) -> std::optional<DialogueValue> {
            const auto it = variables_.find(std::string(name));
            if (it == variables_.end()) return std::nullopt;
            return it->second;
        };
        host.setVariable = [this](const std::string& name, DialogueValue value) { variables_[name] = value; };
        host.hasFunction = [](std::string_view name) { return name == "CanPay" || name == "Pay"; };
        // CanPay answers with a flag, while Pay gives no value, which a script sees as nil. Money
        // must hold a number here, as std::get throws on a flag.
        host.callFunction = [this](const std::string& name) -> std::optional<bool> {
            calls_.push_back(name);
            if (name == "CanPay") return std::get<int32_t>(variables_["Money"]) >= 100;
            return std::nullopt;
        };
        return host;
    }

    std::optional<bool> Evaluate(const std::string& expression) {
        // Clearing first ties any message to this call and not to an earlier failure.
        error_.clear();
        return lua_.Evaluate(expression, error_);
    }

    std::map<std::string, DialogueValue> variables_{{"Money", 100}, {"Welcome", false}};
    std::vector<std::string> calls_;
    std::string error_;
    LuaSandbox lua_;
};

TEST_F(LuaSandboxTest, ConditionsReadTheVariablesAndAskTheGameFunctions) {
    struct Case {
        const char* expression;
        bool truth;
    };
    const Case cases[] = {
        {"Variable[\"Money\"] >= 100", true},
        {"Variable[\"Money\"] > 100", false},
        {"Variable[\"Welcome\"]", false},
        {"not Variable[\"Welcome\"]", true},
        {"Variable[\"Unknown\"] == nil", true},
        {"CanPay()", true},
        {"CanPay() and not Variable[\"Welcome\"]", true},
        {"Pay() == nil", true},
        {"string.len(\"abc\") == 3 and math.max(1, 2) == 2 and #table.pack(1, 2) == 2", true},
    };
    // A failed evaluation gives no value, which equals neither true nor false, so it cannot pass
    // for a false condition.
    for (const Case& c : cases) EXPECT_EQ(Evaluate(c.expression), c.truth) << c.expression << ": " << error_;
    EXPECT_EQ(calls_, (std::vector<std::string>{"CanPay", "CanPay", "Pay"}));

    variables_["Money"] = 99;
    EXPECT_EQ(Evaluate("CanPay()"), false);
}

TEST_F(LuaSandboxTest, ScriptsCallTheGameFunctionsAndSetFlagsAndWholeNumbersOnly) {
    std::string error;
    // Two statements after the call, and the second reads before it writes: 100 - 40 = 60.
    ASSERT_TRUE(
        lua_.Run("Pay() Variable[\"Welcome\"] = true Variable[\"Money\"] = Variable[\"Money\"] - 40", error))
        << error;
    EXPECT_EQ(calls_, (std::vector<std::string>{"Pay"}));
    EXPECT_EQ(variables_["Welcome"], DialogueValue(true));
    EXPECT_EQ(variables_["Money"], DialogueValue(60));

    // A text has no matching kind, 1.5 is not whole, 2^40 is whole but too large for 32 bits, and
    // the last names no game function.
    for (const char* bad : {"Variable[\"Money\"] = \"lots\"", "Variable[\"Money\"] = 1.5",
                            "Variable[\"Money\"] = 2^40", "Unknown()"}) {
        EXPECT_FALSE(lua_.Run(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(variables_["Money"], DialogueValue(60)) << "a refused value leaves the variable";
}

TEST_F(LuaSandboxTest, OnlyTheSafeLibrariesAreThere) {
    // An absent global reads as nil. string.dump is a field, so that row also needs the string
    // table itself to be there.
    for (const char* name : {"io", "os", "load", "loadfile", "dofile", "require", "package", "debug", "print",
                             "pcall", "xpcall", "collectgarbage", "coroutine", "string.dump"})
        EXPECT_EQ(Evaluate(std::string(name) + " == nil"), true) << name << ": " << error_;
}

TEST_F(LuaSandboxTest, EndlessChunksStopAtTheBudgetAndTheStateStaysUsable) {
    // A loop is a statement, so it is wrapped in a function called on the spot to fit into an
    // expression.
    EXPECT_EQ(Evaluate("(function() while true do end end)()"), std::nullopt);
    EXPECT_NE(error_.find("budget"), std::string::npos) << error_;
    std::string error;
    EXPECT_FALSE(lua_.Run("local n = 0 repeat n = n + 1 until false", error));
    EXPECT_NE(error.find("budget"), std::string::npos) << error;
    EXPECT_EQ(Evaluate("1 + 1 == 2"), true) << error_;
}

TEST_F(LuaSandboxTest, MemoryIsCappedAndBinaryOrBrokenChunksAreRefused) {
    std::string error;
    // One call asks for 64 MiB, so memory runs out long before a loop could.
    EXPECT_FALSE(lua_.Run("local s = string.rep(\"x\", 64 * 1024 * 1024)", error));
    EXPECT_NE(error.find("memory"), std::string::npos) << error;
    EXPECT_LE(lua_.memoryUsed(), LuaSandbox::kMemoryCap);

    // The escape byte followed by "Lua" is the signature that opens a precompiled chunk.
    EXPECT_FALSE(lua_.Run("\x1bLua", error));
    EXPECT_NE(error.find("binary"), std::string::npos) << error;
    EXPECT_EQ(Evaluate("1 +"), std::nullopt);
    EXPECT_FALSE(error_.empty());
    EXPECT_EQ(Evaluate("true"), true) << error_;
}

}  // namespace
