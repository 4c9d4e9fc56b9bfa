// The card template (see CardTemplate.h): the card face's node tree and the
// card's physics body.
#include "game/rules/table/CardTemplate.h"

#include <memory>

#include "engine/Engine.h"
#include "game/kit/CardFace.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardMesh.h"
#include "game/rules/table/ProductionRules.h"

namespace emberdeck {

void CardTemplate::Build(ember::Engine& engine, Card& card) {
    // The look (face, back, outline, bar, key button, badges) is the card face's.
    CardFace::AttachTo(CardFace::Build(card,
                                       [c = &card] {
                                           if (ProductionRules::Ins)
                                               ProductionRules::Ins->OnClickBaoXiangKeyBtn(*c);
                                       }),
                       card);
    // A card lying still is drawn once and then copied, until something on it changes.
    card.SetCachedGroup(true);

    card.cardRigBody = engine.physics.CreateBody(&card, "Card");
    card.cardCollider = card.cardRigBody;
    card.cardMesh = std::make_unique<CardMesh>(card.cardRigBody);
}

}  // namespace emberdeck
