#pragma once

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

// Destroys every child of the container.
void ClearChildren(engine::Transform& container);

// A new object of the template under `parent` and its T; null, with a logged error, when the
// template makes nothing or nothing with a T.
template <class T>
T* InstantiateRow(const std::string& templateName, engine::Transform& parent) {
    engine::SceneObject* object = engine::App::Current().templates().Instantiate(templateName, &parent);
    T* row = object ? object->GetComponent<T>() : nullptr;
    if (!row) engine::LogError("The template '" + templateName + "' makes no row of its list");
    return row;
}
