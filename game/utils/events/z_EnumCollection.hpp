#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"

// A data asset with a designer-edited list of named integers.
class z_EnumCollection : public engine::Object {
public:
    struct Item {
        // A new item draws its value from the whole signed range but its top value, with a
        // generator seeded from the system clock.
        Item();
        std::string name;
        int32_t value = 0;
    };

    explicit z_EnumCollection(std::string name = {}) : engine::Object(std::move(name)) {}

    std::vector<Item> items;
};
