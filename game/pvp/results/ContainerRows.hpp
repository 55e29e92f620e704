#pragma once

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"

namespace pvp_rows {

// Destroys every child of the container.
void Empty(engine::Transform& container);

// A new object of the template under the container and its T; null, with a logged error, when the
// template makes nothing with a T.
template <class T>
T* Add(const std::string& templateName, engine::Transform& container) {
    engine::SceneObject* object = engine::App::Current().templates().Instantiate(templateName, &container);
    T* row = object ? object->GetComponent<T>() : nullptr;
    if (!row) engine::LogError("PvP: the template '" + templateName + "' makes no row");
    return row;
}

}  // namespace pvp_rows
