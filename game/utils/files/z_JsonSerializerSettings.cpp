/*
 * Turns these settings into engine write options, with classic() choosing indented text in the
 * editor alone.
 */
#include "game/utils/files/z_JsonSerializerSettings.hpp"

#include "engine/core/App.hpp"

z_JsonSerializerSettings z_JsonSerializerSettings::classic() {
    return {.indented = engine::App::Current().application().platform == engine::RuntimePlatform::Editor};
}

// Sets the indentation and leaves the rest of the serializer as it was.
void z_JsonSerializerSettings::Apply(engine::JsonWriteOptions& serializer,
                                     const z_JsonSerializerSettings& settings) {
    serializer.indented = settings.indented;
}

engine::JsonWriteOptions z_JsonSerializerSettings::writeOptions() const {
    engine::JsonWriteOptions options;
    Apply(options, *this);
    return options;
}
