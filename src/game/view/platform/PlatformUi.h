// The building blocks the store, the gate and the other platform panels share: a
// screen canvas whose `root` (a shade and what lies on it) is shown and hidden,
// and the button that acts after its press animation.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace ember {
class Node;
class RectNode;
class Image;
}  // namespace ember

namespace emberdeck {

namespace PlatformUi {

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

// A rounded button with an interface word on it that acts once its press-and-release
// animation is over, without a click sound (the break offer's and the network
// notice's buttons).
ember::Image* AnimatedWordButton(ember::Node* parent, const char* name, ember::Vec2 pos,
                                 ember::Vec2 size, ember::Color color, int wordId, float fontSize,
                                 std::function<void()> act);

}  // namespace PlatformUi
}  // namespace emberdeck
