/*
 * Makes data assets by name from registered factories: Load shares one kept instance, while Make
 * runs the factory on each call.
 */
#include "game/utils/assets/z_BuiltInAssets.hpp"

#include "engine/core/App.hpp"

z_BuiltInAssets& z_BuiltInAssets::Current() {
    return engine::AppStatic<z_BuiltInAssets>::Get();
}

void z_BuiltInAssets::Register(std::string name, Factory factory) {
    // Replacing a factory also destroys the instance Load kept, so pointers to it end here and the
    // next Load uses the new factory.
    loaded_.erase(name);
    factories_[std::move(name)] = std::move(factory);
}

engine::Object* z_BuiltInAssets::Load(std::string_view name) {
    if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
    std::unique_ptr<engine::Object> made = Make(name);
    if (!made) return nullptr;
    return loaded_.emplace(std::string(name), std::move(made)).first->second.get();
}

std::unique_ptr<engine::Object> z_BuiltInAssets::Make(std::string_view name) const {
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}
