/*
 * Plays a controller's states by timing alone: it moves state times forward, fires clip events,
 * picks transitions and tells state behaviours of enter, update and exit. Bind turns the shared
 * controller into this animator's runtime data, the app's afterUpdate signal drives Advance, and
 * Play or a met transition changes the state. Handlers and behaviours may call back into the
 * animator and even bind another controller, which clears the layers, so code that goes on using a
 * layer after such a call first compares bindGeneration_. State times are normalized: 1.5 is the
 * middle of the second loop.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Hash.hpp"

namespace engine {
namespace {

using ParameterType = AnimatorControllerParameterType;

// Steps every enabled animator after Update, in creation order.
struct AnimatorSystem {
    // The callback captures this, so the system has to stay at its address while the app can still
    // signal it.
    AnimatorSystem() {
        App::Current().afterUpdate().Subscribe([this] { StepAll(); });
    }

    void StepAll() {
        const Time& time = App::Current().time();
        // Callbacks may enable or disable animators during the pass, so it walks a copy of the
        // list and checks each animator again just before its step.
        for (Animator* animator : animators.Snapshot()) {
            Ref<Animator> alive(animator);
            if (!alive || !alive->isActiveAndEnabled()) continue;
            alive->Advance(alive->updateMode() == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime()
                                                                                   : time.deltaTime());
        }
    }

    EnabledList<Animator> animators;
};

AnimatorSystem& System() {
    return AppStatic<AnimatorSystem>::Get();
}

std::string Describe(std::string_view name) {
    return "'" + std::string(name) + "'";
}
std::string Describe(int32_t id) {
    return "with hash " + std::to_string(id);
}
// The two overloads let Find serve names and ready-made hashes with one body; a hash passes
// through unchanged.
int32_t IdOf(std::string_view name) {
    return NameHash(name);
}
int32_t IdOf(int32_t id) {
    return id;
}

// Whether the exit time falls within (before, now]: once for a one-shot state (or an exit time
// of 1 or more), each loop otherwise.
bool ExitTimeReached(const AnimatorStateTransition& t, bool looping, float before, float now) {
    if (!t.hasExitTime) return true;
    // There is no upper bound here: once the time is past, the test stays true, so a condition
    // that is met later can still start the transition.
    if (!looping || t.exitTime >= 1.0f) return now >= t.exitTime;
    // Finds the latest loop in which the exit time has passed. With exit time 0.75 and a step from
    // 1.7 to 1.8, loop is 1 and 1.75 > 1.7 holds; in the next step, from 1.8, it no longer does.
    const float loop = std::floor(now - t.exitTime);
    return loop >= 0.0f && loop + t.exitTime > before;
}

}  // namespace

// Accepts the bare state name or the one with its layer, such as "Base.Run" for state Run on layer
// Base.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int32_t hash = NameHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return NameHash(tag) == tagHash;
}

int32_t Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

// Binds again even when given the controller already in use, which puts parameters and states back
// to their defaults.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

// Raising the generation first tells callers further up the stack that their layer references are
// dead. This happens for a null controller too, which leaves the animator with no layers and no
// parameters.
void Animator::Bind() {
    ++bindGeneration_;
    layers_.clear();
    values_.clear();
    parameterIndex_.clear();
    if (!controller_) return;
    // emplace keeps the first entry, so of two parameters with the same hash the later one cannot
    // be reached by key.
    for (size_t i = 0; i < controller_->parameters.size(); ++i)
        parameterIndex_.emplace(controller_->parameters[i].nameHash(), i);
    // values_ runs parallel to the controller's parameters; one index serves both.
    values_.resize(controller_->parameters.size());
    for (const AnimatorControllerLayer& declaration : controller_->layers) {
        LayerState layer;
        // Layers and states point into the controller rather than copy it, so controller_ has to
        // keep it alive as long as they exist.
        layer.declaration = &declaration;
        for (const AnimatorState& state : declaration.states) {
            StateRuntime runtime;
            runtime.declaration = &state;
            runtime.shortNameHash = NameHash(state.name);
            runtime.fullPathHash = NameHash(declaration.name + "." + state.name);
            // Each animator gets its own behaviour instances, so they can hold state although the
            // controller is shared. Empty factories are skipped.
            for (const StateBehaviourFactory& make : state.behaviours)
                if (make) runtime.behaviours.push_back(make());
            layer.states.push_back(std::move(runtime));
        }
        // An unknown default name gives -1, which is raised to the first state.
        if (!declaration.defaultState.empty())
            layer.defaultState = std::max(StateIndex(layer, NameHash(declaration.defaultState)), 0);
        layers_.push_back(std::move(layer));
    }
    ResetToDefaults();
}

// Returns parameters and layers to their starting point but keeps the behaviour instances and the
// generation. A running transition is dropped without exit callbacks. Clearing entered makes the
// next Advance send the enter callback again.
void Animator::ResetToDefaults() {
    if (!controller_) return;
    for (size_t i = 0; i < values_.size(); ++i) {
        const AnimatorControllerParameter& p = controller_->parameters[i];
        values_[i] = ParameterValue{p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    for (LayerState& layer : layers_) {
        layer.current = layer.defaultState;
        layer.currentTime = 0.0f;
        layer.entered = false;
        layer.eventsFromStart = true;
        layer.next = -1;
    }
}

void Animator::Rebind() {
    ResetToDefaults();
}

void Animator::OnEnable() {
    System().animators.Add(*this);
}

void Animator::OnDisable() {
    System().animators.Remove(*this);
    // Without the keep flag, an animator that is enabled again starts over from its default
    // states.
    if (!keepStateOnDisable_) ResetToDefaults();
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    // A static empty list lets the method return a reference even when no controller is bound.
    static const std::vector<AnimatorControllerParameter> kNone;
    return controller_ ? controller_->parameters : kNone;
}

// Looks up a parameter's value and warns on an unknown key or a type not in the wanted list. It
// returns null in both cases, so setters then do nothing and getters give 0 or false. The pointer
// goes stale at the next Bind.
template <class Key>
const Animator::ParameterValue* Animator::Find(const Key& key,
                                               std::initializer_list<ParameterType> wanted) const {
    const auto it = parameterIndex_.find(IdOf(key));
    if (it == parameterIndex_.end()) {
        App::Current().log().Warning("Parameter " + Describe(key) + " does not exist.", this);
        return nullptr;
    }
    const ParameterType type = controller_->parameters[it->second].type;
    if (std::find(wanted.begin(), wanted.end(), type) == wanted.end()) {
        App::Current().log().Warning("Parameter " + Describe(key) + " has another type.", this);
        return nullptr;
    }
    return &values_[it->second];
}

// Writes the accessors once for both key types. A trigger is stored as a bool, so SetBool and
// GetBool accept it as well, while SetTrigger and ResetTrigger refuse a plain bool.
#define DRIFTWOOD_ANIMATOR_ACCESSORS(Key)                                                     \
    void Animator::SetFloat(Key key, float value) {                                           \
        if (auto* v = Find(key, {ParameterType::Float})) v->f = value;                        \
    }                                                                                         \
    void Animator::SetInteger(Key key, int32_t value) {                                       \
        if (auto* v = Find(key, {ParameterType::Int})) v->i = value;                          \
    }                                                                                         \
    void Animator::SetBool(Key key, bool value) {                                             \
        if (auto* v = Find(key, {ParameterType::Bool, ParameterType::Trigger})) v->b = value; \
    }                                                                                         \
    void Animator::SetTrigger(Key key) {                                                      \
        if (auto* v = Find(key, {ParameterType::Trigger})) v->b = true;                       \
    }                                                                                         \
    void Animator::ResetTrigger(Key key) {                                                    \
        if (auto* v = Find(key, {ParameterType::Trigger})) v->b = false;                      \
    }                                                                                         \
    float Animator::GetFloat(Key key) const {                                                 \
        const auto* v = Find(key, {ParameterType::Float});                                    \
        return v ? v->f : 0.0f;                                                               \
    }                                                                                         \
    int32_t Animator::GetInteger(Key key) const {                                             \
        const auto* v = Find(key, {ParameterType::Int});                                      \
        return v ? v->i : 0;                                                                  \
    }                                                                                         \
    bool Animator::GetBool(Key key) const {                                                   \
        const auto* v = Find(key, {ParameterType::Bool, ParameterType::Trigger});             \
        return v && v->b;                                                                     \
    }

DRIFTWOOD_ANIMATOR_ACCESSORS(std::string_view)
DRIFTWOOD_ANIMATOR_ACCESSORS(int32_t)
#undef DRIFTWOOD_ANIMATOR_ACCESSORS

int32_t Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].declaration->name == name) return static_cast<int32_t>(i);
    return -1;
}

// Matches the short or the full hash; the first state in declaration order wins, and -1 means
// none.
int32_t Animator::StateIndex(const LayerState& layer, int32_t hash) const {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].shortNameHash == hash || layer.states[i].fullPathHash == hash)
            return static_cast<int32_t>(i);
    return -1;
}

bool Animator::HasState(int32_t layer, int32_t stateId) const {
    return layer >= 0 && layer < layerCount() &&
           StateIndex(layers_[static_cast<size_t>(layer)], stateId) >= 0;
}

// Read from the parameter at each use, so a change takes effect in the next step. No parameter
// name, or an unknown one, means normal speed.
float Animator::SpeedMultiplier(const AnimatorState& state) const {
    if (state.speedParameter.empty()) return 1.0f;
    const auto it = parameterIndex_.find(NameHash(state.speedParameter));
    return it == parameterIndex_.end() ? 1.0f : values_[it->second].f;
}

// The caller passes the time because a layer holds two, one for the current and one for the next
// state. The state index is not checked here.
AnimatorStateInfo Animator::Info(const LayerState& layer, int32_t state, float normalizedTime) const {
    const StateRuntime& runtime = layer.states[static_cast<size_t>(state)];
    const AnimatorState& declaration = *runtime.declaration;
    AnimatorStateInfo info;
    info.fullPathHash = runtime.fullPathHash;
    info.shortNameHash = runtime.shortNameHash;
    info.tagHash = NameHash(declaration.tag);
    info.normalizedTime = normalizedTime;
    info.length = declaration.duration();
    info.speed = declaration.speed;
    info.speedMultiplier = SpeedMultiplier(declaration);
    info.loop = declaration.looping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerState& l = layers_[static_cast<size_t>(layer)];
    return Info(l, l.current, l.currentTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layer) const {
    // This also rejects a layer out of range, so the index below is valid.
    if (!IsInTransition(layer)) return {};
    const LayerState& l = layers_[static_cast<size_t>(layer)];
    return Info(l, l.next, l.nextTime);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int32_t layer) const {
    std::vector<AnimatorClipInfo> clips;
    if (layer < 0 || layer >= layerCount()) return clips;
    const LayerState& l = layers_[static_cast<size_t>(layer)];
    // Only the current state's clips are listed, with a fixed 1.0 even in the middle of a
    // transition.
    for (const auto& clip : l.states[static_cast<size_t>(l.current)].declaration->clips)
        if (clip) clips.push_back({clip, 1.0f});
    return clips;
}

bool Animator::IsInTransition(int32_t layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next >= 0;
}

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    Play(NameHash(stateName), layer, normalizedTime);
}

// A negative layer means a search through all of them, and the first layer that has the state
// plays it. The switch is immediate, without a blend, and the method warns if no layer knows the
// state.
void Animator::Play(int32_t stateNameHash, int32_t layer, float normalizedTime) {
    const uint32_t generation = bindGeneration_;
    for (int32_t li = 0; li < layerCount(); ++li) {
        if (layer >= 0 && li != layer) continue;
        LayerState& l = layers_[static_cast<size_t>(li)];
        const int32_t target = StateIndex(l, stateNameHash);
        if (target < 0) continue;
        // The state being blended in has already had its enter callback, so it gets an exit before
        // it is dropped. next is cleared first, so the callback no longer sees a transition.
        if (l.next >= 0) {
            const int32_t cancelled = std::exchange(l.next, -1);
            Notify(li, cancelled, l.nextTime, Callback::Exit);
            if (generation != bindGeneration_) return;
        }
        const bool keepTime = normalizedTime == kKeepTime;
        // Replaying the running state only moves its time; it sends neither exit nor enter.
        if (target == l.current && l.entered) {
            if (!keepTime) l.currentTime = normalizedTime;
        } else {
            const int32_t previous = l.current;
            const float previousTime = l.currentTime;
            // If the layer was never stepped, its default state had no enter callback and so gets
            // no exit either.
            const bool wasEntered = std::exchange(l.entered, true);
            l.current = target;
            l.currentTime = keepTime ? 0.0f : normalizedTime;
            if (wasEntered) Notify(li, previous, previousTime, Callback::Exit);
            if (generation != bindGeneration_) return;
            Notify(li, target, l.currentTime, Callback::Enter);
        }
        // Lets an event lying exactly at the new start time fire in the next step.
        l.eventsFromStart = true;
        return;
    }
    App::Current().log().Warning("Animator.Play: state " + Describe(stateNameHash) + " not found", this);
}

// Runs each layer in a fixed order: a pending enter, then time and events, then the transition,
// then the update callbacks. After each call that can reach foreign code the generation is
// compared, since layer would dangle after a rebind.
void Animator::Advance(float deltaTime) {
    if (!controller_) return;
    const uint32_t generation = bindGeneration_;
    const float step = deltaTime * speed_;
    for (int32_t li = 0; li < layerCount(); ++li) {
        LayerState& layer = layers_[static_cast<size_t>(li)];
        if (!layer.entered) {
            // Set before the callback, so a Play called from inside it treats this state as
            // entered and sends its exit.
            layer.entered = true;
            Notify(li, layer.current, layer.currentTime, Callback::Enter);
            if (generation != bindGeneration_) return;
        }
        // The time before the step is kept because ChooseTransition has to know which exit times
        // the step crossed.
        const float before =
            AdvanceState(layer, layer.current, layer.currentTime, layer.eventsFromStart, step);
        if (generation != bindGeneration_) return;
        // While a transition runs, both states advance and no other transition is considered, so
        // it cannot be interrupted by conditions, only by Play or a reset.
        if (layer.next >= 0) {
            AdvanceState(layer, layer.next, layer.nextTime, layer.nextEventsFromStart, step);
            if (generation != bindGeneration_) return;
            // The absolute value lets a transition finish even when the animator runs backwards.
            layer.transitionElapsed += std::abs(step);
            if (layer.transitionElapsed >= layer.transitionDuration) FinishTransition(li);
        } else if (const AnimatorStateTransition* transition = ChooseTransition(layer, before)) {
            StartTransition(li, *transition);
        }
        if (generation != bindGeneration_) return;
        // A transition finished in this step has already replaced current, so the new state gets
        // this update and the old one does not.
        Notify(li, layer.current, layer.currentTime, Callback::Update);
        if (generation != bindGeneration_) return;
        if (layer.next >= 0) Notify(li, layer.next, layer.nextTime, Callback::Update);
        if (generation != bindGeneration_) return;
    }
}

float Animator::AdvanceState(LayerState& layer, int32_t state, float& time, bool& fromStart,
                             float deltaTime) {
    const AnimatorState& declaration = *layer.states[static_cast<size_t>(state)].declaration;
    const float before = time;
    const float length = declaration.duration();
    // Seconds become a share of the state's length: 0.1 s at speed 1 in a state of 0.5 s adds 0.2.
    // A state of zero length stands still.
    if (length > 0.0f) time += deltaTime * declaration.speed * SpeedMultiplier(declaration) / length;
    // The flag is cleared before the handlers run, so if one of them calls Play, the value it sets
    // is not overwritten. time is not touched afterwards, as a handler may have freed the layer.
    FireEvents(declaration, before, time, std::exchange(fromStart, false));
    return before;
}

// Collects the events passed between from and to, then calls their handlers in time order. Playing
// backwards fires nothing.
void Animator::FireEvents(const AnimatorState& state, float from, float to, bool includeFrom) {
    if (to < from) return;
    struct Due {
        float at;
        const AnimationEvent* event;
    };
    std::vector<Due> due;
    for (const auto& clip : state.clips) {
        if (!clip || clip->length <= 0.0f) continue;
        for (const AnimationEvent& event : clip->events) {
            // Normalized by the event's own clip, not by the length of the state.
            const float at = event.time / clip->length;
            float occurrence = at;
            if (state.looping()) {
                // Takes the latest loop in which the event has occurred. For an event at 0.1 and a
                // step from 0.9 to 1.2, loop is 1 and the occurrence 1.1 is due. A step across
                // several loops fires the event once, not once per loop.
                const float loop = std::floor(to - at);
                if (loop < 0.0f) continue;
                occurrence = loop + at;
            } else if (at > to) {
                continue;
            }
            // The start is left out, so an event exactly at the end of one step doesn't fire again
            // in the next; includeFrom lets it in after a fresh start.
            if (occurrence > from || (includeFrom && occurrence >= from)) due.push_back({occurrence, &event});
        }
    }
    if (due.empty()) return;
    // Stable, so events at the same time keep the order of the clips and of their events.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    const Ref<Animator> self(this);
    // The collected pointers lead into the controller's clips, so it is held here in case a
    // handler replaces it.
    const std::shared_ptr<const AnimatorController> keepAlive = controller_;
    const uint32_t generation = bindGeneration_;
    for (const Due& d : due) {
        // The rest of the events are dropped once a handler has destroyed the animator or bound it
        // anew.
        if (!self || generation != bindGeneration_) return;
        bool received = false;
        // The count is read in each round, since a handler may add or remove components.
        for (size_t i = 0; i < gameObject().componentCount(); ++i) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(&gameObject().componentAt(i));
            if (!receiver) continue;
            try {
                // The call stands left of the ||, so each receiver on the object gets the event
                // even after one has handled it.
                received = receiver->ReceiveAnimationEvent(*d.event) || received;
            } catch (const std::exception& error) {
                // A handler that threw did exist, so the warning about a missing receiver is held
                // back.
                received = true;
                App::Current().log().Exception(error, this);
            }
        }
        if (!received)
            App::Current().log().Warning("AnimationEvent '" + d.event->functionName + "' on animator " +
                                             gameObject().name() + " has no receiver",
                                         this);
    }
}

// All conditions have to hold; an empty list holds at once, leaving the exit time as the only
// limit.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto it = parameterIndex_.find(NameHash(condition.parameter));
        // An unknown parameter blocks the transition without a warning.
        if (it == parameterIndex_.end()) return false;
        const ParameterValue& v = values_[it->second];
        const bool isInt = controller_->parameters[it->second].type == ParameterType::Int;
        // Greater and Less compare as float, so an int parameter of 3 passes Greater with
        // threshold 2.5.
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is cut to a whole number, so 2.9 compares as 2.
                holds = v.i == static_cast<int32_t>(condition.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.i != static_cast<int32_t>(condition.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Transitions from any state come before the current state's own, and within each list the first
// match in declaration order wins. The result points into the controller.
const AnimatorStateTransition* Animator::ChooseTransition(const LayerState& layer, float before) const {
    const bool looping = layer.states[static_cast<size_t>(layer.current)].declaration->looping();
    for (const AnimatorStateTransition& t : layer.declaration->anyStateTransitions) {
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target again and again.
        if (!t.canTransitionToSelf && StateIndex(layer, NameHash(t.destination)) == layer.current) continue;
        if (ExitTimeReached(t, looping, before, layer.currentTime) && ConditionsHold(t)) return &t;
    }
    for (const AnimatorStateTransition& t :
         layer.states[static_cast<size_t>(layer.current)].declaration->transitions)
        if (ExitTimeReached(t, looping, before, layer.currentTime) && ConditionsHold(t)) return &t;
    return nullptr;
}

// Only triggers are reset, and only those the taken transition names; bools and numbers keep their
// values.
void Animator::ConsumeTriggers(const AnimatorStateTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto it = parameterIndex_.find(NameHash(condition.parameter));
        if (it != parameterIndex_.end() && controller_->parameters[it->second].type == ParameterType::Trigger)
            values_[it->second].b = false;
    }
}

void Animator::StartTransition(int32_t layerIndex, const AnimatorStateTransition& transition) {
    LayerState& layer = layers_[static_cast<size_t>(layerIndex)];
    // Done before the enter callback, so a trigger set inside that callback survives for the next
    // step.
    ConsumeTriggers(transition);
    const float sourceLength = layer.states[static_cast<size_t>(layer.current)].declaration->duration();
    layer.next = StateIndex(layer, NameHash(transition.destination));
    layer.nextTime = transition.offset;
    layer.nextEventsFromStart = true;
    layer.transitionElapsed = 0.0f;
    // A duration that isn't fixed is a share of the source state: 0.25 of a 2 s state gives 0.5 s.
    layer.transitionDuration =
        transition.hasFixedDuration ? transition.duration : transition.duration * sourceLength;
    const uint32_t generation = bindGeneration_;
    Notify(layerIndex, layer.next, layer.nextTime, Callback::Enter);
    // The enter callback may have called Play and cancelled the transition, so next is checked
    // again. A zero duration finishes at once, within the same step.
    if (generation == bindGeneration_ && layer.next >= 0 && layer.transitionDuration <= 0.0f)
        FinishTransition(layerIndex);
}

// Makes the next state current before the exit callback, so a behaviour that asks for the current
// state there sees the new one. The source's index and time are saved first for that callback.
void Animator::FinishTransition(int32_t layerIndex) {
    LayerState& layer = layers_[static_cast<size_t>(layerIndex)];
    const int32_t source = layer.current;
    const float sourceTime = layer.currentTime;
    layer.current = std::exchange(layer.next, -1);
    layer.currentTime = layer.nextTime;
    // After an instant transition the new state has not advanced yet, so the flag is still set and
    // its first events are not lost.
    layer.eventsFromStart = layer.nextEventsFromStart;
    Notify(layerIndex, source, sourceTime, Callback::Exit);
}

void Animator::Notify(int32_t layerIndex, int32_t state, float normalizedTime, Callback callback) {
    const uint32_t generation = bindGeneration_;
    const LayerState& layer = layers_[static_cast<size_t>(layerIndex)];
    // Built once, before the loop, so each behaviour sees the same values even if an earlier one
    // moves the state.
    const AnimatorStateInfo info = Info(layer, state, normalizedTime);
    const auto& behaviours = layer.states[static_cast<size_t>(state)].behaviours;
    const std::shared_ptr<const AnimatorController> keepAlive = controller_;
    // The generation is compared before size() is read, because a rebind inside a callback
    // destroys the list behind this reference.
    for (size_t i = 0; generation == bindGeneration_ && i < behaviours.size(); ++i) {
        StateMachineBehaviour& behaviour = *behaviours[i];
        try {
            switch (callback) {
                case Callback::Enter:
                    behaviour.OnStateEnter(*this, info, layerIndex);
                    break;
                case Callback::Update:
                    behaviour.OnStateUpdate(*this, info, layerIndex);
                    break;
                case Callback::Exit:
                    behaviour.OnStateExit(*this, info, layerIndex);
                    break;
            }
        } catch (const std::exception& error) {
            // An exception is logged and the next behaviour still gets its call.
            App::Current().log().Exception(error, this);
        }
    }
}

}  // namespace engine
