#pragma once

class LetterWindow;
class GiftExpBoosterWindow;

namespace content {

// The letter popup: its background with the text (shown as plain text) and the edit and close
// buttons.
void AddLetterWindowLayout(LetterWindow& window);
// The booster gift popup: its picture, its description and the yes and no buttons.
void AddGiftExpBoosterLayout(GiftExpBoosterWindow& window);

}  // namespace content
