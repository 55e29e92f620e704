#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"

// One discounted cosmetic item.
struct CustomizationDiscount {
    std::string id;
    int32_t discount = 0;
};
DRIFTWOOD_FIELDS(CustomizationDiscount, id, discount)

// The cosmetic discounts in force, read from the remote variable "CustomizationDiscount".
class CustomizationOffer {
public:
    // Reads the variable (a JSON array of {id, discount}); none when it is empty or unreadable.
    static void Init();
    static const std::vector<CustomizationDiscount>& discounts();
};
