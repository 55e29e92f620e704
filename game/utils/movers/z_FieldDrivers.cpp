/*
 * Writes numbers into component fields chosen by name at run time, going through the published
 * member tables. One driver evaluates a curve each frame and gives all its targets the same value;
 * the other searches a hierarchy when called and gives each match a value stepped by its index.
 */
#include "game/utils/movers/z_FieldDrivers.hpp"

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/utils/components/NotImplementedError.hpp"
#include "game/utils/members/z_ComponentTypes.hpp"
#include "game/utils/members/z_MemberTable.hpp"

namespace {

// The value in the form the member's type holds.
z_MemberValue AsMemberValue(const z_Member& member, float v) {
    // The comparison is strict, so exactly 0.5 gives false.
    if (member.valueType == "System.Boolean") return v > 0.5f;
    if (member.valueType == "System.Single") return v;
    // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2. Enumerations carry the same
    // type name, so isEnum is what keeps them out.
    if (member.valueType == "System.Int32" && !member.isEnum) return static_cast<int32_t>(v);
    throw NotImplementedError("Type not supported");
}

}  // namespace

void z_FieldValueAnimator::Update() {
    const float v = curve.Evaluate();
    if (targets.empty() || !targets.front())
        throw std::logic_error("z_FieldValueAnimator: no target to animate");
    const z_MemberTable* table = MembersOf(targets.front().get());
    const z_Member* member = table ? table->FindField(fieldName) : nullptr;
    if (!member) throw std::logic_error("z_FieldValueAnimator: the first target has no field " + fieldName);
    const z_MemberValue written = AsMemberValue(*member, v);
    for (const engine::Ref<engine::Component>& target : targets) {
        if (!target) throw std::logic_error("z_FieldValueAnimator: a target is missing");
        // Tables are compared by address. The member was looked up in the first target's table,
        // and its writer casts the component to that type unchecked, so a target with another
        // table must not reach it. Targets earlier in the list have already been written when this
        // throws.
        if (MembersOf(target.get()) != table)
            throw std::logic_error("z_FieldValueAnimator: a target is not of the first target's type");
        member->write(*target, written);
    }
}

void z_SetFieldValue::Set() {
    const z_ComponentType* type = z_ComponentTypes::Find(componentTypeName);
    if (!type) throw std::invalid_argument("z_SetFieldValue: no component type named " + componentTypeName);
    std::vector<engine::Component*> found;
    // A std::function, because the lambda has to call itself by name. An object's own components
    // come before those of its children, depth first, which fixes the index each one gets.
    const std::function<void(engine::SceneObject&)> collect = [&](engine::SceneObject& object) {
        for (engine::Component* component : object.GetComponents<engine::Component>())
            if (type->IsInstance(*component)) found.push_back(component);
        for (engine::Transform* child : object.transform().children())
            if (child->gameObject().activeInHierarchy()) collect(child->gameObject());
    };
    collect(gameObject());
    int index = 0;
    for (engine::Component* component : found) {
        const z_MemberTable* table = MembersOf(component);
        const z_Member* member = table ? table->FindField(fieldName) : nullptr;
        // Skipped without advancing the index, so the steps stay even: with value 1 and multiplier
        // 0.5, the components that have the field get 1, 1.5, 2.
        if (!member) continue;
        if (member->valueType != "System.Single")
            throw std::invalid_argument("z_SetFieldValue: the field " + fieldName + " cannot hold a float");
        member->write(*component, value + valueMultiplyIndex * static_cast<float>(index));
        ++index;
    }
}
