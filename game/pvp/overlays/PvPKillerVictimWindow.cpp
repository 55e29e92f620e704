/*
 * Puts each kill into the scene as a line object under the group, making room first when the limit
 * is reached. Sibling order is the record of age: a new line becomes the first child, so the last
 * child is the one to drop, and both steps must keep to that order.
 */
#include "game/pvp/overlays/PvPKillerVictimWindow.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "game/pvp/overlays/PvPKillerVictimLine.hpp"

void PvPKillerVictimWindow::AddLine(const std::string& killerName, const std::string& victimName,
                                    AbstractDamagable::DamageType damageType) {
    if (!isOpen()) OpenWindow();
    if (!Group) {
        engine::LogError("The kill feed has no group for its lines", this);
        return;
    }
    // With three lines up, child 2 is the oldest and leaves, so the new line makes three again.
    if (Group->childCount() >= kMaxLines) {
        // Out of the group at once, so lines added in the same frame count right.
        engine::SceneObject& oldest = Group->GetChild(Group->childCount() - 1).gameObject();
        oldest.transform().SetParent(nullptr, false);
        engine::Destroy(oldest);
    }
    engine::SceneObject* made = engine::App::Current().templates().Instantiate(LineTemplate, Group.get());
    PvPKillerVictimLine* line = made ? made->GetComponent<PvPKillerVictimLine>() : nullptr;
    if (!line) {
        engine::LogError("The kill feed's line template '" + LineTemplate + "' makes no line", this);
        // An instance without the line component already sits under the group and would count
        // toward the limit if it stayed.
        if (made) engine::Destroy(*made);
        return;
    }
    made->transform().SetAsFirstSibling();
    line->Init(killerName, victimName, damageType);
}
