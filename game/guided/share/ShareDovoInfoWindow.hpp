/*
 * Keeps the detail view and three callbacks through which the opener decides what like, go and
 * close do.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.hpp"
#include "game/guided/share/DovoInfoViews.hpp"
#include "game/ui/WindowPopup.hpp"

// The window of one shared raft's detail view; its opener opens it after `Open`.
class ShareDovoInfoWindow : public WindowPopup {
public:
    engine::Ref<FullDovoInfoUI> _fullDovoInfoUI;
    // The callbacks outlive a closing: each stays until its setter replaces it, and an empty one
    // makes its button do nothing further.
    std::function<void()> _closeAction;
    std::function<void()> _likeAction;
    std::function<void()> _goDovoAction;

    void CloseAction(std::function<void()> action) { _closeAction = std::move(action); }
    void LikeAction(std::function<void()> action) { _likeAction = std::move(action); }
    void GoDovoAction(std::function<void()> action) { _goDovoAction = std::move(action); }

    void Open(std::shared_ptr<const ShareDovoModel> model);
    void Button_LikeThis();
    void Button_GoDovo();
    void Button_Close();
};
