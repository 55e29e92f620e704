#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// The spectating list's cursor: the entry taken is the one at the cursor (clamped to the list),
// then the cursor moves one step (+1 or -1, wrapping); up to one try per entry, stopping at the
// first living one. Answers its index, or -1 when every try met a dead entry or the list is empty.
int32_t PickSpectated(size_t count, int32_t& cursor, int32_t step,
                      const std::function<bool(size_t)>& isAlive);
