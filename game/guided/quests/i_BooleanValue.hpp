#pragma once

// An operand of a quest's completion expression.
class i_BooleanValue {
public:
    virtual ~i_BooleanValue() = default;
    virtual bool GetBooleanValue() = 0;
};
