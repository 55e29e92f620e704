#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/utils/statemachine/FsmMethods.hpp"
#include "game/utils/statemachine/z_FsmRuntime.hpp"
#include "game/utils/statemachine/z_FsmStateAction.hpp"

// The actions of one state and the flags of its enter and exit routines, whatever the state type.
class FsmStateHandlerBase {
public:
    FsmStateHandlerBase(std::string name, z_FsmRuntime& host) : runtime(&host), name_(std::move(name)) {}
    FsmStateHandlerBase(const FsmStateHandlerBase&) = delete;
    FsmStateHandlerBase& operator=(const FsmStateHandlerBase&) = delete;

    // Takes the actions among `methods`: "<prefix>Enter", "<prefix>Exit", every name starting with
    // "<prefix>Update", "<prefix>FixedUpdate" and "<prefix>LateUpdate". Throws std::logic_error
    // when an exact name matches twice or a per-frame action is a routine.
    void BindActions(const std::vector<FsmBoundMethod>& methods, const std::string& prefix);

    // The state's name.
    const std::string& ToString() const { return name_; }

    void OnEnter();
    void OnExit();
    void OnUpdate();
    void OnFixedUpdate();
    void OnLateUpdate();

    std::optional<z_FsmStateAction> enterAction;
    std::optional<z_FsmStateAction> exitAction;
    bool isOnEnterFinished = false;
    bool isOnExitFinished = false;
    engine::Ref<z_FsmRuntime> runtime;
    std::vector<z_FsmStateAction> updateActions;
    std::optional<z_FsmStateAction> lateUpdateAction;
    std::optional<z_FsmStateAction> fixedUpdateAction;

private:
    void StopOldOnEnterAndExitCoroutines();
    // Runs a plain action at once and sets `finished`, or starts the routine in its wrapper.
    void Run(const std::optional<z_FsmStateAction>& action, bool& finished);
    engine::Routine ActionCor(engine::Routine routine, bool& finished);

    std::string name_;
};

template <class T>
class z_FsmStateHandler final : public FsmStateHandlerBase {
public:
    z_FsmStateHandler(T id, std::string name, z_FsmRuntime& runtime)
        : FsmStateHandlerBase(std::move(name), runtime), id(id) {}

    const T id;
};
