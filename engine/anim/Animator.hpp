#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"

namespace engine {

struct AnimatorStateInfo {
    int32_t fullPathHash = 0;   // NameHash of "layer.state"
    int32_t shortNameHash = 0;  // NameHash of the state's name
    int32_t tagHash = 0;
    // 1 is one full play; it keeps growing past 1, per loop for looping states and for a
    // non-looping state that stays current.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> clip;
    float weight = 1.0f;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays the states of a controller, layer by layer, after every Update: transitions on
// parameters, triggers and exit times, state behaviours and clip events.
class Animator : public Behaviour {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Binds a new controller (or an override of it): parameters and states start from their defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Without it, disabling the animator returns parameters and states to their defaults.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // Parameters by name or by NameHash of the name. An unknown parameter or a wrong type is
    // logged and ignored; reads then give 0 or false. GetBool of a trigger reads whether it is set.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    static int32_t StringToHash(std::string_view name);

    const std::vector<AnimatorControllerParameter>& parameters() const;
    int32_t parameterCount() const { return static_cast<int32_t>(parameters().size()); }

    int32_t layerCount() const { return static_cast<int32_t>(layers_.size()); }
    int32_t GetLayerIndex(std::string_view name) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    // The destination of the running transition (an empty info when none).
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int32_t layer) const;
    bool IsInTransition(int32_t layer) const;
    bool HasState(int32_t layer, int32_t stateId) const;

    // Jumps to a state at once (cancelling a transition): the old state's exit and the new one's
    // enter run. layer -1 searches every layer; kKeepTime keeps the time when the state stays.
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = kKeepTime);
    void Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = kKeepTime);

    // Parameters and states back to their defaults, without state callbacks.
    void Rebind();
    // One animation step of `deltaTime` seconds (times the animator's speed); the frame loop
    // calls it after Update for enabled animators on active objects.
    void Advance(float deltaTime);

    template <class T>
    T* GetBehaviour() const {
        for (const LayerState& layer : layers_)
            for (const StateRuntime& state : layer.states)
                for (const auto& behaviour : state.behaviours)
                    if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct StateRuntime {
        const AnimatorState* declaration = nullptr;
        int32_t shortNameHash = 0;
        int32_t fullPathHash = 0;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct LayerState {
        const AnimatorControllerLayer* declaration = nullptr;
        std::vector<StateRuntime> states;
        int32_t defaultState = 0;
        int32_t current = 0;
        float currentTime = 0.0f;
        bool entered = false;
        bool eventsFromStart = true;
        int32_t next = -1;
        float nextTime = 0.0f;
        bool nextEventsFromStart = true;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
    };
    struct ParameterValue {
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };
    enum class Callback { Enter, Update, Exit };

    void Bind();
    void ResetToDefaults();
    // The parameter's value when it exists and has one of the wanted types; logs otherwise.
    template <class Key>
    const ParameterValue* Find(const Key& key,
                               std::initializer_list<AnimatorControllerParameterType> wanted) const;
    template <class Key>
    ParameterValue* Find(const Key& key, std::initializer_list<AnimatorControllerParameterType> wanted) {
        return const_cast<ParameterValue*>(std::as_const(*this).Find(key, wanted));
    }
    float SpeedMultiplier(const AnimatorState& state) const;
    AnimatorStateInfo Info(const LayerState& layer, int32_t state, float normalizedTime) const;
    float AdvanceState(LayerState& layer, int32_t state, float& time, bool& fromStart, float deltaTime);
    void FireEvents(const AnimatorState& state, float from, float to, bool includeFrom);
    const AnimatorStateTransition* ChooseTransition(const LayerState& layer, float previousTime) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    void StartTransition(int32_t layerIndex, const AnimatorStateTransition& transition);
    void FinishTransition(int32_t layerIndex);
    void Notify(int32_t layerIndex, int32_t state, float normalizedTime, Callback callback);
    int32_t StateIndex(const LayerState& layer, int32_t shortNameHash) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerState> layers_;
    std::vector<ParameterValue> values_;
    std::unordered_map<int32_t, size_t> parameterIndex_;
    uint32_t bindGeneration_ = 0;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool applyRootMotion_ = false;
    bool keepStateOnDisable_ = false;
};

}  // namespace engine
