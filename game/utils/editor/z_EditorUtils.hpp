#pragma once

#include "engine/core/Object.hpp"

// Editor helpers; a running game has no editor, so they do nothing there.
namespace z_EditorUtils {

// Marks `target` changed so that the editor saves it.
inline void SetDirty(const engine::Object& /*target*/) {}

}  // namespace z_EditorUtils
