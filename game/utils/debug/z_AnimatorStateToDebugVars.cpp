/*
 * Forwards an animator's state changes to the debug panel under two fixed names, one for entries
 * and one for exits. Both callbacks go through Post, which turns the state into a readable name.
 */
#include "game/utils/debug/z_AnimatorStateToDebugVars.hpp"

#include <string_view>

#include "game/utils/debug/z_DebugVars.hpp"
#include "game/utils/extensions/z_AnimatorExtension.hpp"

namespace {

// The panel is asked for at each event and not kept, so no pointer to a destroyed panel stays
// here.
void Post(std::string_view name, const engine::AnimatorStateInfo& state) {
    if (z_DebugVars* panel = z_DebugVars::Instance())
        panel->Add(name, z_AnimatorExtension::GetName(state), true);
}

}  // namespace

// The layer index is not used, so entries on different layers are posted under the same name.
void z_AnimatorStateToDebugVars::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& state,
                                              int32_t) {
    Post("Animator State Enter", state);
}

void z_AnimatorStateToDebugVars::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& state,
                                             int32_t) {
    Post("Animator State Exit", state);
}
