#pragma once

class SkinItemUI;

// Seasonal items: a cell whose item belongs to an event is hidden while its event's manager hides
// it; without that manager its event counts as off.
bool IsHiddenBySeason(const SkinItemUI& cell);
// The cell's event manager exists and does not hide it.
bool IsShownBySeason(const SkinItemUI& cell);
