/*
 * Searches a member table by name and kind, and gets from a component to its table.
 */
#include "game/utils/members/z_MemberTable.hpp"

#include <algorithm>

// The first match wins. The pointer leads into the table's vector, so publishing further members
// can invalidate it.
const z_Member* z_MemberTable::Find(std::string_view name, z_MemberKind kind) const {
    for (const z_Member& member : members_)
        if (member.kind == kind && member.name == name) return &member;
    return nullptr;
}

bool z_MemberTable::HasOverridable() const {
    return std::any_of(members_.begin(), members_.end(), [](const z_Member& m) { return m.overridable; });
}

const z_MemberTable* MembersOf(const engine::Component* component) {
    // A null component also ends up as null, since dynamic_cast passes null through.
    const auto* publisher = dynamic_cast<const i_PublishesMembers*>(component);
    return publisher ? &publisher->PublishedMembers() : nullptr;
}
