#pragma once

namespace engine {
class Transform;
}

// A quest's completion expression, read from the children under a transform: their operands in
// sibling order, joined left to right by the operator their names start with ("or", "and"; a name
// with neither keeps the previous one), a child's own children grouped as one term.
class z_BooleanCalculateExpression {
public:
    static bool GetResult(const engine::Transform& root);
};
