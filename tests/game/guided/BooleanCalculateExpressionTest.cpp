/*
 * Checks how z_BooleanCalculateExpression::GetResult folds the children of a transform into one
 * bool. The tests build small trees of named objects carrying FixedOperand components, then
 * compare the result and, where it matters, how often an operand was asked. The value starts as
 * false with the operator and; the first operand replaces that start, and later ones are joined
 * from left to right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/guided/quests/i_BooleanValue.hpp"
#include "game/guided/quests/z_BooleanCalculateExpression.hpp"
#include "tests/support/TestApp.hpp"

namespace {

// An operand with a fixed value that counts how often it is asked.
class FixedOperand : public engine::Behaviour, public i_BooleanValue {
public:
    bool value = false;
    int asked = 0;
    bool GetBooleanValue() override {
        ++asked;
        return value;
    }
};

struct Child {
    std::string name;
    std::vector<bool> operands;
    bool active = true;
};

struct ExpressionCase {
    std::string what;
    std::vector<Child> children;
    bool result;
};

class BooleanCalculateExpressionTest : public testing_support::AppTest {
protected:
    // Attaches the object before its operands are added and sets its active state last. The
    // returned object lets a test reach an operand or hang further children below it.
    engine::SceneObject& Add(engine::SceneObject& parent, const Child& child) {
        engine::SceneObject& object = engine::SceneObject::Create(child.name);
        object.transform().SetParent(&parent.transform(), false);
        for (const bool value : child.operands) object.AddComponent<FixedOperand>().value = value;
        object.SetActive(child.active);
        return object;
    }

    engine::SceneObject& root = engine::SceneObject::Create("Quest");
};

TEST_F(BooleanCalculateExpressionTest, ChildrenJoinLeftToRightByTheOperatorTheirNamesStartWith) {
    // The row "or then and, the last false" pins the order: (true or false) and false is false,
    // whereas an and that binds tighter would give true or (false and false), which is true. The
    // inactive "or b" leaves the and in force, so true and false gives false; taking up its or
    // would give true.
    const std::vector<ExpressionCase> cases{
        {"no children", {}, false},
        {"no operands", {{"a", {}}, {"or b", {}}}, false},
        {"an inactive child is skipped", {{"a", {true}, false}}, false},
        {"or then and", {{"a", {true}}, {"or b", {false}}, {"and c", {true}}}, true},
        {"or then and, the last false", {{"a", {true}}, {"or b", {false}}, {"and c", {false}}}, false},
        {"no operator precedence", {{"a", {false}}, {"and b", {true}}, {"or c", {true}}}, true},
        {"a word starting with or", {{"a", {false}}, {"Orange", {true}}}, true},
        {"an inactive child's name keeps the operator",
         {{"a", {true}}, {"or b", {false}, false}, {"c", {false}}},
         false},
        {"no prefix after or keeps or", {{"a", {false}}, {"or b", {false}}, {"c", {true}}}, true},
        {"operands on one child", {{"a", {true, false}}}, false},
        {"the first operand replaces the start", {{"or a", {true}}}, true},
    };
    for (const ExpressionCase& test : cases) {
        SCOPED_TRACE(test.what);
        // A new parent for each row, so the children of one row do not become terms of the next.
        engine::SceneObject& quest = engine::SceneObject::Create("Quest");
        for (const Child& child : test.children) Add(quest, child);
        EXPECT_EQ(z_BooleanCalculateExpression::GetResult(quest.transform()), test.result);
    }
}

TEST_F(BooleanCalculateExpressionTest, AShortCircuitedOperandIsNotAsked) {
    Add(root, {"a", {true}});
    // The first operand has already made the value true, so the or is settled without this one.
    auto& skipped = *Add(root, {"or b", {false}}).GetComponent<FixedOperand>();
    EXPECT_TRUE(z_BooleanCalculateExpression::GetResult(root.transform()));
    EXPECT_EQ(skipped.asked, 0);
}

TEST_F(BooleanCalculateExpressionTest, ASubtreeIsOneTermThatNeverReplacesTheStart) {
    // The group has no operand of its own; its child is what makes it a nested term.
    engine::SceneObject& group = Add(root, {"group", {}});
    auto& inner = *Add(group, {"inner", {true}}).GetComponent<FixedOperand>();
    EXPECT_FALSE(z_BooleanCalculateExpression::GetResult(root.transform()))
        << "a leading subtree under the starting and is not evaluated";
    EXPECT_EQ(inner.asked, 0);
    // The group left the start untouched, so this operand still counts as the first: it replaces
    // false instead of being joined as false and true.
    Add(root, {"next", {true}});
    EXPECT_TRUE(z_BooleanCalculateExpression::GetResult(root.transform()))
        << "the next operand replaces the value";

    engine::SceneObject& grouped = engine::SceneObject::Create("Quest");
    Add(grouped, {"a", {true}});
    engine::SceneObject& either = Add(grouped, {"and group", {}});
    Add(either, {"x", {false}});
    Add(either, {"or y", {true}});
    EXPECT_TRUE(z_BooleanCalculateExpression::GetResult(grouped.transform())) << "true and (false or true)";
}

}  // namespace
