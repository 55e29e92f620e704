#include "game/monetization/reports/z_DataReport.hpp"

#include <utility>

z_DataReport::z_DataReport(const std::string& text, std::string name)
    : data(Utf8Bytes(text)), filename(std::move(name)) {}

std::vector<uint8_t> z_DataReport::GetBytes(bool /*pretty*/) {
    return data;
}
