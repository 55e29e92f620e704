#pragma once

#include <vector>

#include "engine/serial/Json.hpp"

// An array written as a JSON object: {"items": [...]}.
template <class T>
struct z_ArrayWrapper {
    std::vector<T> items;

    engine::Json ToJson() const {
        engine::Json array = engine::Json::array();
        for (const T& item : items) array.push_back(item.ToJson());
        return engine::Json{{"items", array}};
    }
};
