#pragma once

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/variables/z_BaseVar.hpp"

// A component field that is either a constant or a shared variable.
template <class T>
struct z_VarReference {
    bool useConstant = true;
    T constantValue{};
    engine::Ref<z_BaseVar<T>> variable;

    // A missing variable is logged and reads as T's default.
    T Value() const {
        if (useConstant) return constantValue;
        if (!variable) {
            engine::LogError("z_VarReference uses a variable, but none is assigned");
            return T{};
        }
        return variable->Value();
    }
};
