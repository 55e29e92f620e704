#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/RecordFields.hpp"

// One discounted cosmetic item as the remote variable lists it.
struct ServerCustomizationItemOffer {
    std::string id;
    int32_t discount = 0;  // percent off
};
DRIFTWOOD_FIELDS(ServerCustomizationItemOffer, id, discount)

// One entry of the authors' discount list.
struct OffersCustomizationItem {
    std::string id;
    int32_t discount = 0;
};

// The cosmetic discounts in force, read from the remote variable "CustomizationDiscount".
class CustomizationOffer {
public:
    static constexpr const char* kRemoteVariable = "CustomizationDiscount";

    // Reads the variable: a JSON array of {id, discount}. Empty is none; another text is none too
    // (logged); an entry without a text id or an integer discount is skipped; discounts are clamped
    // to 0..99.
    static void Init();
    // The discount of the first active offer with the id; 0 without one.
    static int32_t GetDiscountItem(const std::string& id);
    static const std::vector<ServerCustomizationItemOffer>& ActiveOffers();
    static const std::string& ServerData();

    // Authors' tool: the array text of the entries, in order, to put into the remote variable.
    static std::string GenerateJson(const std::vector<OffersCustomizationItem>& itemsForServerGenerator);
};
