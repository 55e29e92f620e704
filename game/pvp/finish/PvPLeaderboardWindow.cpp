/*
 * Shows a leaderboard as a list of rows that can be walked with a gamepad. SetParams only stores
 * the data, so it has to run before the window opens; OnOpen then writes the title, builds the
 * rows and links them, in that order because the links need the finished rows. Closing hands
 * control back through the stored callback.
 */
#include "game/pvp/finish/PvPLeaderboardWindow.hpp"

#include <utility>

#include "engine/text/Localization.hpp"
#include "game/guided/share/TemplateRows.hpp"
#include "game/ui/nav/ScrollHelpers.hpp"

namespace {

// Starts from a fresh Navigation and takes over only the wrap setting, so a direction the caller
// doesn't set keeps no earlier target.
engine::ui::Navigation Explicit(const engine::ui::Selectable& of) {
    engine::ui::Navigation navigation;
    navigation.mode = engine::ui::NavigationMode::Explicit;
    navigation.wrapAround = of.navigation().wrapAround;
    return navigation;
}

const char* TitleKey(Kestrix::Utils::LeaderboardType type) {
    switch (type) {
        case Kestrix::Utils::LeaderboardType::PvPKills:
            return "Pvp/Leaderboard/Title/Kills";
        case Kestrix::Utils::LeaderboardType::PvPDMWins:
            return "Pvp/Leaderboard/Title/PvPDMWins";
        case Kestrix::Utils::LeaderboardType::PvPTDMWins:
            return "Pvp/Leaderboard/Title/PvPTDMWins";
        case Kestrix::Utils::LeaderboardType::PvPCTFWins:
            return "Pvp/Leaderboard/Title/PvPCTFWins";
        case Kestrix::Utils::LeaderboardType::PvPFreeModeWins:
            return "Pvp/Leaderboard/Title/PvPFreeModeWins";
    }
    // A type outside the cases has no key, and FillTitle then leaves the title as it is.
    return nullptr;
}

}  // namespace

void PvPLeaderboardView::Init(const Kestrix::Utils::LeaderboardResult& result,
                              engine::ui::ScrollRect* scroll) {
    if (_rankText) _rankText->SetText(std::to_string(result.Rank));
    if (_userNameText) {
        // Has to be off for this text, or tags inside a player's name would be read as formatting.
        _userNameText->SetSupportRichText(false);
        _userNameText->SetText(result.UserName);
    }
    if (_valueText) _valueText->SetText(result.Value);
    if (_centeredScroll) _centeredScroll->SetContent(scroll);
}

void PvPLeaderboardView::SetNavigation(const engine::Ref<engine::ui::Selectable>& up,
                                       const engine::Ref<engine::ui::Selectable>& down) {
    if (!_selectable) return;
    engine::ui::Navigation navigation = Explicit(*_selectable);
    navigation.selectOnUp = up;
    navigation.selectOnDown = down;
    navigation.selectOnRight = down;
    _selectable->SetNavigation(navigation);
}

void PvPLeaderboardWindow::SetParams(Kestrix::Utils::LeaderboardType type,
                                     std::vector<Kestrix::Utils::LeaderboardResult> results,
                                     std::function<void()> onClose) {
    _type = type;
    _results = std::move(results);
    _onClose = std::move(onClose);
}

void PvPLeaderboardWindow::OnOpen() {
    WindowPopup::OnOpen();
    FillTitle();
    FillRows();
    FillNavigation();
}

void PvPLeaderboardWindow::OnClose() {
    WindowPopup::OnClose();
    // The callback is taken out before it runs, so it fires once per SetParams, and one that calls
    // SetParams again doesn't lose the new callback.
    if (const std::function<void()> action = std::exchange(_onClose, nullptr)) action();
}

void PvPLeaderboardWindow::FillTitle() {
    if (const char* key = TitleKey(_type); key && _title)
        _title->SetText(engine::Localization::Current().GetText(key));
}

void PvPLeaderboardWindow::FillRows() {
    // Rows of an earlier opening go first, or the list would show them twice.
    if (_container) ClearChildren(_container->transform());
    _allLeaderViews.clear();
    _allLeaderViews.reserve(_results.size());
    // Checked after the list is emptied, so that without a container FillNavigation finds no rows
    // and stops.
    if (!_container) return;
    for (const Kestrix::Utils::LeaderboardResult& result : _results)
        if (auto* row =
                InstantiateRow<PvPLeaderboardView>(_leaderboardViewTemplate, _container->transform())) {
            row->Init(result, _scrollRect.get());
            _allLeaderViews.emplace_back(*row);
        }
}

void PvPLeaderboardWindow::FillNavigation() {
    if (_allLeaderViews.empty()) return;
    for (size_t i = 0; i < _allLeaderViews.size(); ++i) {
        if (!_allLeaderViews[i]) continue;
        // The rows form a chain closed by the close button. With three rows, row 0 has the button
        // above and row 1 below, and row 2 has row 1 above and the button below.
        const engine::Ref<engine::ui::Selectable> up =
            i == 0 ? _closeButtonSelectable : _allLeaderViews[i - 1]->GetSelectable();
        const engine::Ref<engine::ui::Selectable> down = i + 1 == _allLeaderViews.size()
                                                             ? _closeButtonSelectable
                                                             : _allLeaderViews[i + 1]->GetSelectable();
        _allLeaderViews[i]->SetNavigation(up, down);
    }
    // The button leads up to the first row, not to the last one.
    if (!_closeButtonSelectable || !_allLeaderViews.front()) return;
    engine::ui::Navigation navigation = Explicit(*_closeButtonSelectable);
    navigation.selectOnUp = _allLeaderViews.front()->GetSelectable();
    _closeButtonSelectable->SetNavigation(navigation);
}
