// The look tables (see CardLooks.h). Badges are plain discs (their colours are
// the card template's); the kinds differ by border tint.
#include "game/kit/CardLooks.h"

#include "game/core/SpecialCardId.h"

namespace emberdeck {

namespace {
// Both tables below are filled through this helper. The three badge sprites share one circle
// picture and borerSprite stays empty, so two looks differ only in the border and name colours
// parsed here.
SpecialLookInfo Look(const char* border, const char* name = "#2A2018") {
    SpecialLookInfo l;
    l.goldSprite = l.foodSprite = l.bloodSprite = "UI/Circle";
    l.borderColor = ember::Color::FromHex(border);
    l.nameColor = ember::Color::FromHex(name);
    return l;
}
}  // namespace

std::vector<CardLookInfo> CardLooks::Kinds() {
    struct Row {
        CardType type;
        const char* border;
        const char* name;
    };
    // The rows' order is the order of the returned vector.
    static const Row rows[] = {
        {CardType::Person, "#3D7DD8", "#1C2B45"},    {CardType::Food, "#5AA83C", "#1F3316"},
        {CardType::Buildings, "#A0673A", "#3A2414"}, {CardType::BaseRes, "#8C8C7A", "#2A2A22"},
        {CardType::HightRes, "#C9912E", "#3D2A0A"},  {CardType::ExplorePlace, "#2E9C94", "#0F3331"},
        {CardType::Animal, "#D9822B", "#3D230A"},    {CardType::Monster, "#B8322F", "#4A0F0E"},
        {CardType::Idea, "#8E5CC4", "#2B1845"},
    };
    std::vector<CardLookInfo> out;
    for (const Row& r : rows) {
        CardLookInfo info;
        // The cast assigns only the SpecialLookInfo part of info, so borderType still holds its
        // default until the next line sets it.
        static_cast<SpecialLookInfo&>(info) = Look(r.border, r.name);
        info.borderType = r.type;
        out.push_back(info);
    }
    return out;
}

std::vector<SpecialLookInfo> CardLooks::Specials() {
    // Each id starts with this fallback look, so an id without a line of its own below still has
    // colours and badges. Indexing is not range checked: an id of 13 or more needs a larger
    // kSpecialCount first.
    std::vector<SpecialLookInfo> out(kSpecialCount, Look("#6B5B95", "#231B36"));
    out[SpecialCardId::DiePerson] = Look("#5E5E5E", "#222222");
    out[SpecialCardId::Baby] = Look("#6FA8E8", "#1C2B45");
    out[SpecialCardId::GoldBox] = Look("#E0A800", "#3D2A00");
    out[SpecialCardId::FaZhen] = Look("#6C4AB6", "#231B36");
    out[SpecialCardId::BigFaZhen] = Look("#4B2C9E", "#1B1036");
    out[SpecialCardId::MonsterDoor] = Look("#7A1F3D", "#3A0E1D");
    out[SpecialCardId::TravelShop] = Look("#2B7A78", "#0E2E2D");
    out[SpecialCardId::RecoverLife] = Look("#D4AF37", "#3D300A");
    out[SpecialCardId::BaoXiang] = Look("#C98B2B", "#3D2A0A");
    return out;
}

}  // namespace emberdeck
