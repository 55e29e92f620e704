/*
 * Sends an animator's parameter changes from the owning peer and replays them on the others. On
 * the owner, `Update` collects raised triggers between updates and `Write` compares the other
 * parameters with the last recorded values, sending just the differences. On a receiving peer, the
 * stream is drained into a list that `ProcessNewParameters` decodes entry by entry. Both
 * directions record into the same last values, so they serve as the baseline for sending, as the
 * source for `GetAllParameters` and as the state restored on enabling.
 */
#include "game/network/SimpleNetAnimatorView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/RoomService.hpp"

namespace {

using ParameterType = engine::AnimatorControllerParameterType;

// Plain pointers without ownership: `OnEnable` adds a view and `OnDisable` has to remove it, or
// the list would keep a pointer to a view no longer in use.
struct AnimatorViewCache {
    std::vector<SimpleNetAnimatorView*> views;
};

std::vector<SimpleNetAnimatorView*>& CachedViews() {
    return engine::AppStatic<AnimatorViewCache>::Get().views;
}

}  // namespace

// The result points into `entries`, so it holds only until `Set` appends a new hash, which may
// move them.
template <class T>
const T* SimpleNetAnimatorView::LastValues<T>::Find(int32_t hash) const {
    for (const auto& [key, value] : entries)
        if (key == hash) return &value;
    return nullptr;
}

// A known hash is overwritten in place, which keeps one entry per hash and leaves the order
// unchanged.
template <class T>
void SimpleNetAnimatorView::LastValues<T>::Set(int32_t hash, T value) {
    for (auto& [key, stored] : entries)
        if (key == hash) {
            stored = value;
            return;
        }
    entries.emplace_back(hash, value);
}

const std::vector<SimpleNetAnimatorView*>& SimpleNetAnimatorView::Cache() {
    return CachedViews();
}

bool SimpleNetAnimatorView::IsOwner() const {
    return netView && netView->IsMine();
}

// The root motion setting is read here, before `Update` can turn it off, so that `SetNetView` can
// restore it. The parameters must be read before their values are saved, since saving walks that
// list.
void SimpleNetAnimatorView::Awake() {
    if (!netView) netView = GetComponent<engine::NetworkView>();
    if (!Animator) Animator = GetComponent<engine::Animator>();
    if (Animator) initApplyRootMotion_ = Animator->applyRootMotion();
    ReadParameters();
    if (IsOwner()) SaveParametersValues();
}

// On a copy, the values received so far are set on the animator again; before the first update
// there are none and this changes nothing.
void SimpleNetAnimatorView::OnEnable() {
    if (netView && !netView->IsMine()) ApplyAccumulatedValues();
    CachedViews().push_back(this);
}

void SimpleNetAnimatorView::OnDisable() {
    std::erase(CachedViews(), this);
}

// The restored setting lasts on an owned view; for a view owned by another peer, `Update` turns it
// off again while connected if `ChangeApplyRootMotion` is set.
void SimpleNetAnimatorView::SetNetView(engine::NetworkView& view) {
    netView = view;
    if (Animator) Animator->SetApplyRootMotion(initApplyRootMotion_);
}

void SimpleNetAnimatorView::ReadParameters() {
    animatorParameters_ =
        Animator ? Animator->parameters() : std::vector<engine::AnimatorControllerParameter>{};
}

void SimpleNetAnimatorView::Update() {
    if (!netView || !Animator) return;
    if (ChangeApplyRootMotion && Animator->applyRootMotion() && !netView->IsMine() &&
        engine::RoomService::Get().IsConnected())
        Animator->SetApplyRootMotion(false);
    if (!netView->IsMine()) return;
    for (const auto& parameter : animatorParameters_) {
        if (parameter.type != ParameterType::Trigger) continue;
        const int32_t hash = parameter.nameHash();
        // Triggers are polled each frame because `Write` runs at its own times and sends from this
        // list, not from the animator. A trigger seen in several frames is listed once.
        if (Animator->GetBool(hash) &&
            std::find(raisedTriggers_.begin(), raisedTriggers_.end(), hash) == raisedTriggers_.end())
            raisedTriggers_.push_back(hash);
    }
}

// Saving makes the present values the baseline, so `Write` stays silent about them until they
// change.
void SimpleNetAnimatorView::SaveParametersValues() {
    if (parametersValuesSaved_ || !Animator) return;
    for (const auto& parameter : animatorParameters_) {
        const int32_t hash = parameter.nameHash();
        switch (parameter.type) {
            case ParameterType::Float:
                lastValueFloat_.Set(hash, Animator->GetFloat(hash));
                break;
            case ParameterType::Int:
                lastValueInt_.Set(hash, Animator->GetInteger(hash));
                break;
            case ParameterType::Bool:
                lastValueBool_.Set(hash, Animator->GetBool(hash));
                break;
            // A trigger is an event without a lasting value, so there is nothing to record.
            case ParameterType::Trigger:
                break;
        }
    }
    // Without parameters the save does not count as done, so a later call can still take the
    // values once the list is filled.
    parametersValuesSaved_ = !animatorParameters_.empty();
}

void SimpleNetAnimatorView::ApplyAccumulatedValues() {
    if (!Animator) return;
    for (const auto& [hash, value] : lastValueInt_.entries) Animator->SetInteger(hash, value);
    for (const auto& [hash, value] : lastValueFloat_.entries) Animator->SetFloat(hash, value);
    for (const auto& [hash, value] : lastValueBool_.entries) Animator->SetBool(hash, value);
}

engine::ObjectArray SimpleNetAnimatorView::GetAllParameters() const {
    engine::ObjectArray values;
    for (const auto& [hash, value] : lastValueInt_.entries) values.insert(values.end(), {hash, value});
    for (const auto& [hash, value] : lastValueFloat_.entries) values.insert(values.end(), {hash, value});
    for (const auto& [hash, value] : lastValueBool_.entries) values.insert(values.end(), {hash, value});
    // The end mark is added even when nothing was recorded, so the list is never empty.
    values.emplace_back(int32_t{0});
    return values;
}

void SimpleNetAnimatorView::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& /*info*/) {
    // The parameter list may have been empty in `Awake`; it is read again here until it has
    // entries.
    if (animatorParameters_.empty()) {
        ReadParameters();
        if (IsOwner()) SaveParametersValues();
    } else if (IsOwner()) {
        // Catches a peer that became owner later. After the first successful save this returns at
        // once, so it does not overwrite the baseline on each update.
        SaveParametersValues();
    }
    if (stream.isWriting()) {
        Write(stream);
        return;
    }
    // The animator's sync view carries only this view's values.
    engine::ObjectArray values;
    while (stream.PeekNext()) values.push_back(stream.ReceiveNext());
    ProcessNewParameters(values);
}

// Entries follow the parameter order. If a float with hash 7 went from 0.5 to 0.8 and the trigger
// with hash 9 was raised, the stream gets 7, 0.8, 9, 0.
void SimpleNetAnimatorView::Write(engine::ViewStream& stream) {
    if (!Animator) return;
    bool wrote = false;
    for (const auto& parameter : animatorParameters_) {
        const int32_t hash = parameter.nameHash();
        switch (parameter.type) {
            case ParameterType::Float: {
                const float value = Animator->GetFloat(hash);
                const float* last = lastValueFloat_.Find(hash);
                // This `continue` belongs to the loop, not the switch: it skips the parameter and
                // leaves `wrote` untouched.
                if (last && *last == value) continue;
                lastValueFloat_.Set(hash, value);
                stream.SendNext(hash);
                stream.SendNext(value);
                break;
            }
            case ParameterType::Int: {
                const int32_t value = Animator->GetInteger(hash);
                const int32_t* last = lastValueInt_.Find(hash);
                if (last && *last == value) continue;
                lastValueInt_.Set(hash, value);
                stream.SendNext(hash);
                stream.SendNext(value);
                break;
            }
            case ParameterType::Bool: {
                const bool value = Animator->GetBool(hash);
                const bool* last = lastValueBool_.Find(hash);
                if (last && *last == value) continue;
                lastValueBool_.Set(hash, value);
                stream.SendNext(hash);
                stream.SendNext(value);
                break;
            }
            case ParameterType::Trigger:
                if (std::find(raisedTriggers_.begin(), raisedTriggers_.end(), hash) == raisedTriggers_.end())
                    continue;
                // The hash goes alone; the reader knows from the parameter's type that no value
                // follows.
                stream.SendNext(hash);
                break;
        }
        wrote = true;
    }
    // With no change not even the end mark is sent, so the update stays empty.
    if (wrote) stream.SendNext(int32_t{0});
    // Cleared after each write, so that one raise is sent once.
    raisedTriggers_.clear();
}

// `Animator` must be set; `ProcessNewParameters` checks it. `value` is null for a trigger and when
// the list ends right after a hash, which fails for the types that need a value.
bool SimpleNetAnimatorView::ApplyEntry(const engine::AnimatorControllerParameter& parameter,
                                       const engine::NetValue* value) {
    const int32_t hash = parameter.nameHash();
    switch (parameter.type) {
        case ParameterType::Float:
            if (const float* number = value ? value->As<float>() : nullptr;
                number && std::isfinite(*number)) {
                // Recorded as well as applied, so that the value can be restored on enabling and
                // is not sent back as a change if this peer becomes the owner.
                lastValueFloat_.Set(hash, *number);
                Animator->SetFloat(hash, *number);
                return true;
            }
            return false;
        case ParameterType::Int:
            if (const int32_t* number = value ? value->As<int32_t>() : nullptr) {
                lastValueInt_.Set(hash, *number);
                Animator->SetInteger(hash, *number);
                return true;
            }
            return false;
        case ParameterType::Bool:
            if (const bool* flag = value ? value->As<bool>() : nullptr) {
                lastValueBool_.Set(hash, *flag);
                Animator->SetBool(hash, *flag);
                return true;
            }
            return false;
        case ParameterType::Trigger:
            Animator->SetTrigger(hash);
            return true;
    }
    return false;
}

// Entries are applied as they are read, so those before a malformed one stay in effect. Their
// order does not matter, as each is matched by its hash.
void SimpleNetAnimatorView::ProcessNewParameters(const engine::ObjectArray& values) {
    if (values.empty() || animatorParameters_.empty() || !Animator) return;
    for (size_t index = 0; index < values.size();) {
        const int32_t* hash = values[index++].As<int32_t>();
        if (!hash) {
            engine::LogWarning("Animator update with an entry that is not a parameter hash; rest dropped");
            return;
        }
        if (*hash == 0) return;
        const auto parameter =
            std::find_if(animatorParameters_.begin(), animatorParameters_.end(),
                         [&](const engine::AnimatorControllerParameter& p) { return p.nameHash() == *hash; });
        // The type of an unknown hash is unknown too, so it is unclear whether a value follows and
        // the next entry cannot be located.
        if (parameter == animatorParameters_.end()) return;
        const bool takesValue = parameter->type != ParameterType::Trigger;
        const engine::NetValue* value = takesValue && index < values.size() ? &values[index] : nullptr;
        if (!ApplyEntry(*parameter, value)) {
            engine::LogWarning("Animator update with a value of the wrong type for " + parameter->name +
                               "; rest dropped");
            return;
        }
        // Steps over the value just used; after a trigger the index already stands at the next
        // hash.
        if (takesValue) ++index;
    }
}
