#pragma once

#include <memory>

#include "engine/serial/Record.hpp"

// A record member that shares its object with a live piece or device (a fire's model, a mill's
// model, a burner's model) is a shared_ptr: written in place, null when there is none, and read
// into a new object of its own.
template <engine::JsonRecord T>
engine::Json DriftwoodToJson(const std::shared_ptr<T>& shared) {
    return shared ? engine::ToJson(*shared) : engine::Json(nullptr);
}

template <engine::JsonRecord T>
bool DriftwoodReadJson(const engine::Json& json, std::shared_ptr<T>& out, engine::JsonProblems& problems) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    if (!json.is_object()) {
        problems.push_back("a shared record member is not an object");
        return false;
    }
    out = std::make_shared<T>(engine::FromJson<T>(json, &problems));
    return true;
}
