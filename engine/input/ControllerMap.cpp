/*
 * Searches and edits one map's bindings by binding id or action id, scanning the list in stored
 * order. The pointers handed out point into that list, so adding or deleting bindings can leave
 * them dangling.
 */
#include "engine/input/ControllerMap.hpp"

#include <algorithm>
#include <utility>

namespace engine {

const ActionElementMap* ControllerMap::FindBinding(int32_t bindingId) const {
    for (const ActionElementMap& b : data_.bindings)
        if (b.id == bindingId) return &b;
    return nullptr;
}

ActionElementMap* ControllerMap::FindBinding(int32_t bindingId) {
    // Reuses the const search; casting const away is sound because this object is not const here.
    return const_cast<ActionElementMap*>(std::as_const(*this).FindBinding(bindingId));
}

std::vector<const ActionElementMap*> ControllerMap::BindingsForAction(int32_t actionId) const {
    std::vector<const ActionElementMap*> found;
    for (const ActionElementMap& b : data_.bindings)
        if (b.actionId == actionId) found.push_back(&b);
    return found;
}

bool ControllerMap::DeleteBinding(int32_t bindingId) {
    // True only if at least one binding was removed.
    return std::erase_if(data_.bindings,
                         [bindingId](const ActionElementMap& b) { return b.id == bindingId; }) > 0;
}

int ControllerMap::SetActionBindingsEnabled(int32_t actionId, bool enabled) {
    int count = 0;
    for (ActionElementMap& b : data_.bindings)
        if (b.actionId == actionId) {
            b.enabled = enabled;
            ++count;
        }
    return count;
}

}  // namespace engine
