#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/variables/z_VarReference.hpp"
#include "game/utils/variables/z_Vars.hpp"

// Shows how components read variables and references.
class z_VarExample1 : public engine::Behaviour {
public:
    engine::Ref<z_FloatVar> floatVar;
    z_VarReference<float> floatVarReference;
    z_VarReference<int32_t> intVarReference;
    z_VarReference<bool> boolVarReference;
    z_VarReference<std::string> stringVarReference;
    std::string test;

    // The five values, one per line.
    void Test();
};
