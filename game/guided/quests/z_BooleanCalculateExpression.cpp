/*
 * Evaluates a quest's completion by walking the children of a transform and folding their operands
 * into one running value. The operator chosen by a child's name carries over to later siblings
 * until another name changes it, and nested children are evaluated by a recursive call with an
 * operator of their own. There is no precedence: "A", "or B", "and C" reads as (A or B) and C.
 * With no operands the result is false.
 */
#include "game/guided/quests/z_BooleanCalculateExpression.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/guided/quests/i_BooleanValue.hpp"

namespace {

enum class Operator { And, Or };

std::string Lowered(std::string name) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Short-circuit: an OR already true and an AND already false keep their value unasked.
template <class Term>
bool Combine(Operator op, bool value, const Term& term) {
    if (op == Operator::Or && value) return true;
    if (op == Operator::And && !value) return false;
    return term();
}

}  // namespace

bool z_BooleanCalculateExpression::GetResult(const engine::Transform& root) {
    bool value = false;
    bool started = false;
    Operator op = Operator::And;
    for (size_t i = 0; i < root.childCount(); ++i) {
        const engine::Transform& child = root.GetChild(i);
        const engine::SceneObject& object = child.gameObject();
        // Skipped before its name is read, so an inactive child changes neither the value nor the
        // operator.
        if (!object.activeSelf()) continue;
        const std::string name = Lowered(object.name());
        // Only the prefix counts, so a child named "Orchard" selects Or too.
        if (name.starts_with("or"))
            op = Operator::Or;
        else if (name.starts_with("and"))
            op = Operator::And;
        for (i_BooleanValue* operand : object.GetComponents<i_BooleanValue>()) {
            // The first operand is taken as it is; joining it to the initial false with And would
            // give false whatever it returned.
            value = started ? Combine(op, value, [operand] { return operand->GetBooleanValue(); })
                            : operand->GetBooleanValue();
            started = true;
        }
        if (child.childCount() > 0) value = Combine(op, value, [&child] { return GetResult(child); });
    }
    return value;
}
