#include "game/monetization/reports/z_BaseReport.hpp"

#include <typeinfo>

#include "game/utils/singletons/TypeName.hpp"

std::vector<uint8_t> Utf8Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<uint8_t> z_BaseReport::GetBytes(bool pretty) {
    return Utf8Bytes(engine::WriteJson(ToJson(), engine::JsonWriteOptions{.indented = pretty}));
}

std::string z_BaseReport::GetFileName() const {
    std::string name = type_name::WithoutNamespace(type_name::Demangle(typeid(*this).name()));
    if (name.starts_with("z_")) name.erase(0, 2);
    if (const size_t at = name.find("Report"); at != std::string::npos) name.erase(at, 6);
    return name + ".txt";
}
