#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"

// The app's built-in data assets by resource name. Content registers a factory per asset; the
// resource is made on its first load and kept for the app's life.
class z_BuiltInAssets {
public:
    using Factory = std::function<std::unique_ptr<engine::Object>()>;

    static z_BuiltInAssets& Current();

    void Register(std::string name, Factory factory);
    bool Has(std::string_view name) const { return factories_.contains(name); }
    // The resource; null when nothing is registered under the name.
    engine::Object* Load(std::string_view name);
    // A new instance of the asset, owned by the caller; null when nothing is registered.
    std::unique_ptr<engine::Object> Make(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<engine::Object>, std::less<>> loaded_;
};
