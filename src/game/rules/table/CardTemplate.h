// The card template: the node tree every card object is made of (face, back,
// outline, progress bar, chest key button, badges) and its physics body.
#pragma once

namespace ember {
class Engine;
}

namespace emberdeck {

class Card;

struct CardTemplate {
    // Builds the tree under card and sets the card's template fields.
    static void Build(ember::Engine& engine, Card& card);
};

}  // namespace emberdeck
