#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/ViewStream.hpp"

// Keeps an animator's parameters in step across peers: the owner of the network view streams the
// values changed since its last update and the triggers raised meanwhile, as entries of a name hash
// and, but for a trigger, its value, ended by 0; every other peer applies them to its copy.
class SimpleNetAnimatorView : public engine::Behaviour, public engine::StreamObserver {
public:
    engine::Ref<engine::Animator> Animator;
    bool ChangeApplyRootMotion = true;  // on other peers, root motion is turned off
    engine::Ref<engine::NetworkView> netView;

    // The enabled animator views.
    static const std::vector<SimpleNetAnimatorView*>& Cache();

    // Streams through the view and restores the animator's root motion as it was at creation.
    void SetNetView(engine::NetworkView& view);
    // Every recorded int, float and bool as (hash, value), ended by 0; no triggers.
    engine::ObjectArray GetAllParameters() const;
    // Applies an update list; reading ends at 0 or at a hash that names no parameter.
    void ProcessNewParameters(const engine::ObjectArray& values);
    // Once: the animator's present values become the last values.
    void SaveParametersValues();
    // Sets every last value on the animator again.
    void ApplyAccumulatedValues();

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Values by hash in the order each hash was first recorded.
    template <class T>
    struct LastValues {
        std::vector<std::pair<int32_t, T>> entries;
        const T* Find(int32_t hash) const;
        void Set(int32_t hash, T value);
    };

    bool IsOwner() const;
    void ReadParameters();
    void Write(engine::ViewStream& stream);
    // Reads one entry's value and applies it; false when the update is malformed.
    bool ApplyEntry(const engine::AnimatorControllerParameter& parameter, const engine::NetValue* value);

    LastValues<int32_t> lastValueInt_;
    LastValues<float> lastValueFloat_;
    LastValues<bool> lastValueBool_;
    std::vector<int32_t> raisedTriggers_;
    bool initApplyRootMotion_ = false;
    std::vector<engine::AnimatorControllerParameter> animatorParameters_;
    bool parametersValuesSaved_ = false;
};
