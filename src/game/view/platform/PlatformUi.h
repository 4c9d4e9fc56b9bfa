// The building blocks the store, the gate and the other platform panels share: a
// screen canvas whose `root` (a shade and what lies on it) is shown and hidden,
// labels that follow the language, and the stone glyph.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace ember {
class Node;
class RectNode;
class Image;
}  // namespace ember

namespace emberdeck {

namespace PlatformUi {

inline constexpr const char* kStone = "💎";

// Orders of the platform's canvases: over the HUD, the table's panels and the
// settings, under the notices so "not enough stones" reads over the gate.
inline constexpr int kGateOrder = 32;
inline constexpr int kRestOrder = 32;
inline constexpr int kStoreOrder = 34;
inline constexpr int kAdScreenOrder = 36;
inline constexpr int kNetworkOrder = 38;

// A layer as large as the screen centred on the canvas, with a shade over
// everything under it that takes the pointer; hidden at first.
ember::RectNode* ShadedRoot(ember::Canvas* canvas, ember::Color shade);

}  // namespace PlatformUi
}  // namespace emberdeck
