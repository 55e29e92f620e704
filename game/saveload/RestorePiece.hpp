#pragma once

struct SavingBuildableItem;
namespace engine {
class SceneObject;
}

// Puts a piece object just taken from the pool back as its record says, the same steps for every
// piece and device record: the record's colour on the object's repaint parts, the record's links
// to the object and its piece, the pose (the local one unless the piece places itself otherwise),
// then the piece's own Load. An object without a piece only takes the colour and the local pose.
void RestorePiece(SavingBuildableItem& record, engine::SceneObject& object);

// Every repaint part under the piece object takes the record's colour.
void LoadColor(const SavingBuildableItem& record, engine::SceneObject& object);
