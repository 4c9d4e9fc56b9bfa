// Card picture paths and placeholder letters (see CardPicture.h).
#include "game/kit/CardPicture.h"

#include <cctype>

#include "engine/ui/Image.h"
#include "game/core/CardType.h"
#include "game/core/ConstID.h"

namespace emberdeck {

// Any id of the Idea kind is replaced by ConstID::Idea before the path is built, so all ideas
// share one file; other ids go in unchanged.
std::string CardPicture::CardPath(int cardId) {
    return "Card/" +
           std::to_string(CardTypeOfId(cardId) == CardType::Idea ? ConstID::Idea : cardId);
}

std::string CardPicture::BigCardPath(int cardId) {
    return "BigCard/" +
           std::to_string(CardTypeOfId(cardId) == CardType::Idea ? ConstID::Idea : cardId);
}

std::string CardPicture::CardBagPath(int bagId) {
    return "CardBag/" + std::to_string(bagId);
}

std::string CardPicture::GoodsItemPath(int goodsId) {
    return "GoodsItem/" + std::to_string(goodsId);
}

std::string CardPicture::PlaceholderLetter(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && (name[i] == ' ' || name[i] == '\t'))
        ++i;
    // Reached for an empty name and for one made only of spaces and tabs.
    if (i >= name.size())
        return "?";
    // Plain char may be signed: a UTF-8 byte would then be negative, pass the ASCII test below and
    // be an invalid argument for toupper.
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x80)
        return std::string(1, char(std::toupper(c)));
    // The whole first character, however many bytes it takes.
    size_t len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // For example, a lead byte of 0xE6 gives 0xE6 >> 4 = 14, so three bytes are taken.
    return name.substr(i, len);
}

void CardPicture::Apply(ember::Image& image, int cardId, const std::string& name) {
    image.sprite = CardPath(cardId);
    image.placeholder = PlaceholderLetter(name);
}

}  // namespace emberdeck
