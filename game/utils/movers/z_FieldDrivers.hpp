#pragma once

#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/time/z_ValueOverTime.hpp"

// Drives a published field of its targets by a curve over time: a boolean gets value > 0.5, a
// float the value, an integer the value truncated towards zero. The field is looked up in the
// member table of the first target; it fails every frame without targets or without that field.
class z_FieldValueAnimator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Component>> targets;
    std::string fieldName;
    z_ValueOverTime curve;

protected:
    void Start() override { curve.startTime = engine::App::Current().time().time(); }
    void Update() override;
};

// Writes value + valueMultiplyIndex * i into a published float field of every component of a
// type (by full registered name) on its object and its active descendants; i counts the
// components that have the field.
class z_SetFieldValue : public engine::Behaviour {
public:
    // Throws std::invalid_argument for an unknown type and for a field that holds no float.
    void Set();

    std::string componentTypeName;
    std::string fieldName;
    float value = 0.0f;
    float valueMultiplyIndex = 0.0f;
};
