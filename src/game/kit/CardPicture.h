// Where a card's pictures are found ("Card/{id}", the encyclopedia's
// "BigCard/{id}", a card bag's "CardBag/{id}", a store item's "GoodsItem/{id}",
// the start screen's "Title/1"),
// resolved by the renderer through the art manifest, and the letter a card shows
// while its id has no picture.
#pragma once

#include <string>

namespace ember {
class Image;
}

namespace emberdeck {

struct CardPicture {
    // Every idea card shows the one idea picture.
    static std::string CardPath(int cardId);
    static std::string BigCardPath(int cardId);
    static std::string CardBagPath(int bagId);
    static std::string GoodsItemPath(int goodsId);
    // The mark over the game's name on the start screen.
    static std::string TitlePath() { return "Title/1"; }
    // The first character of a name (upper case for Latin letters); "?" for an empty name.
    static std::string PlaceholderLetter(const std::string& name);
    // Sets an image to a card's picture, with the name's letter for a missing one.
    static void Apply(ember::Image& image, int cardId, const std::string& name);
};

}  // namespace emberdeck
