#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "game/modules/social/SocialTypes.hpp"
#include "game/ui/WindowPopup.hpp"

namespace Torvane::UI::Windows::Selection {
class CenteredScroll;
}

// One row of a leaderboard: rank, player name (shown as it stands, no markup) and value.
class PvPLeaderboardView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Selectable> _selectable;
    engine::Ref<engine::ui::Text> _rankText;
    engine::Ref<engine::ui::Text> _userNameText;
    engine::Ref<engine::ui::Text> _valueText;
    engine::Ref<Torvane::UI::Windows::Selection::CenteredScroll> _centeredScroll;

    void Init(const Kestrix::Utils::LeaderboardResult& result, engine::ui::ScrollRect* scroll);
    // Explicit gamepad navigation: right goes down too, left nowhere.
    void SetNavigation(const engine::Ref<engine::ui::Selectable>& up,
                       const engine::Ref<engine::ui::Selectable>& down);
    const engine::Ref<engine::ui::Selectable>& GetSelectable() const { return _selectable; }
};

// One of the platform's PvP leaderboards, filled by the PvP screen before it opens.
class PvPLeaderboardWindow : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::RectTransform> _container;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    std::string _leaderboardViewTemplate;  // of a PvPLeaderboardView
    engine::Ref<engine::ui::Selectable> _closeButtonSelectable;
    std::vector<Kestrix::Utils::LeaderboardResult> _results;
    Kestrix::Utils::LeaderboardType _type = Kestrix::Utils::LeaderboardType::PvPKills;
    std::function<void()> _onClose;
    std::vector<engine::Ref<PvPLeaderboardView>> _allLeaderViews;

    void SetParams(Kestrix::Utils::LeaderboardType type,
                   std::vector<Kestrix::Utils::LeaderboardResult> results, std::function<void()> onClose);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void FillTitle();
    void FillRows();
    void FillNavigation();
};
