#pragma once

#include <string>
#include <typeindex>

#include "engine/serial/Json.hpp"

// What a savable-variables file holds: one value under its key. Values travel as their JSON form.
class i_SavableVar {
public:
    virtual ~i_SavableVar() = default;
    virtual const std::string& GetSerializeKey() const = 0;
    virtual engine::Json GetValue() const = 0;
    // Takes a value without notifying; throws std::runtime_error when it is not of GetVarType().
    virtual void SetLoadedValue(const engine::Json& value) = 0;
    virtual std::type_index GetVarType() const = 0;

protected:
    i_SavableVar() = default;
    i_SavableVar(const i_SavableVar&) = default;
    i_SavableVar& operator=(const i_SavableVar&) = default;
};
