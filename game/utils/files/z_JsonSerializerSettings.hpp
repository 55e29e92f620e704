#pragma once

#include "engine/serial/Json.hpp"

// The library's shared JSON settings. Records are values, so a reference loop cannot arise and
// needs no setting of its own.
struct z_JsonSerializerSettings {
    bool indented = false;

    // Indented only when the app runs in the editor, compact elsewhere.
    static z_JsonSerializerSettings classic();
    // Copies the indentation choice onto the writer's options and leaves the rest as it was.
    static void Apply(engine::JsonWriteOptions& serializer, const z_JsonSerializerSettings& settings);
    engine::JsonWriteOptions writeOptions() const;
};
