// The analytics codes and the products (see SdkCodes.h).
#include "game/rules/platform/SdkCodes.h"

namespace emberdeck {

// Holds the fixed tables that tie the game's events and store items to the names and codes used by
// the outside services. GaEventName finds an event's name by position, EventCodes maps the same
// members to codes, and the product lookups search one table by store item or by product name. The
// name table must keep the enum's number order and grow together with kGaEventTypeCount.
std::string GaEventName(GaEventType type) {
    static const char* const kNames[kGaEventTypeCount] = {
        "FirstNewGame",
        "ContinueGame",
        "GameOverCardsAmount",
        "GameOverGameDay",
        "AchieveFinishAmount",
        "ClickIdeaTabPanel",
        "UnlockIdeaByAd",
        "UnlockIdeaByStone",
        "PersonDie",
        "CreateBoss",
        "KissBoss",
        "IdeasUnlockAmount",
        "TaskFinishAmount",
        "RecoverCardWatchAd",
        "RecoverCardUseStone",
        "OpenAchivePanel",
        "AchiveGotReward",
        "OpenPaiHangBang",
        "OpenStorePanel",
        "GameOverRecoverAll",
        "StoreBuyNoAD",
        "GameNewDay",
    };
    const int i = static_cast<int>(type);
    // Keeps the index inside the table: 21 is the last number accepted and 22 the first turned
    // into text.
    if (i < 0 || i >= kGaEventTypeCount)
        return "GaEventType(" + std::to_string(i) + ")";
    return kNames[i];
}

namespace SdkCodes {

namespace {
// The removal of ads reports under the same code as its store event.
constexpr const char* kNoAdsCode = "q7m2ka";
}  // namespace

std::map<GaEventType, std::string> EventCodes() {
    // Each call builds a new map. The compiler does not notice an enum member without a row here,
    // so a new event needs its row added by hand.
    return {
        {GaEventType::FirstNewGame, "f3k9ta"},
        {GaEventType::ContinueGame, "c8w1pz"},
        {GaEventType::GameOverCardsAmount, "g0c4rd"},
        {GaEventType::GameOverGameDay, "g0d4yx"},
        {GaEventType::AchieveFinishAmount, "a5st2r"},
        {GaEventType::ClickIdeaTabPanel, "i7tb3k"},
        {GaEventType::UnlockIdeaByAd, "u1ad9e"},
        {GaEventType::UnlockIdeaByStone, "u1st6n"},
        {GaEventType::PersonDie, "p2dx8h"},
        {GaEventType::CreateBoss, "b0sc5w"},
        {GaEventType::KissBoss, "b0sk7j"},
        {GaEventType::IdeasUnlockAmount, "i4un1q"},
        {GaEventType::TaskFinishAmount, "t6fn3v"},
        {GaEventType::RecoverCardWatchAd, "r9ad2m"},
        {GaEventType::RecoverCardUseStone, "r9st4b"},
        {GaEventType::OpenAchivePanel, "o3ac8l"},
        {GaEventType::AchiveGotReward, "a8rw5c"},
        {GaEventType::OpenPaiHangBang, "o3lb6y"},
        {GaEventType::OpenStorePanel, "o3sp1g"},
        {GaEventType::GameOverRecoverAll, "g0ra7u"},
        {GaEventType::StoreBuyNoAD, kNoAdsCode},
        {GaEventType::GameNewDay, "n2dy0s"},
    };
}

std::vector<std::string> NewbieCodes() {
    // Position is the key: a task id of 1003 modulo 100 is 3, which picks the fourth entry,
    // "nb04wz". Inserting a code in the middle would shift the ones after it.
    return {"nb01xa", "nb02kd", "nb03pq", "nb04wz", "nb05rt", "nb06ym",
            "nb07ce", "nb08hu", "nb09lj", "nb10fo", "nb11gv", "nb12sb",
            "nb13in", "nb14ek", "nb15ot", "nb16ra", "nb17wc", "nb18mz"};
}

const std::array<Product, 6>& Products() {
    // Built once and kept until the program ends, so the pointers returned by the two lookups stay
    // valid.
    static const std::array<Product, 6> kProducts = {{
        {100, "099ms", "BuyItem099", "by099a"},
        {101, "199ms", "BuyItem199", "by199b"},
        {102, "399ms", "BuyItem399", "by399c"},
        {103, "699ms", "BuyItem699", "by699d"},
        {104, "900ms", "BuyItem900", "by900e"},
        {105, "noads", "BuyItemNoAds", kNoAdsCode},
    }};
    return kProducts;
}

const Product* ProductOfItem(int storeItemId) {
    for (const Product& p : Products())
        if (p.storeItemId == storeItemId)
            return &p;
    return nullptr;
}

const Product* ProductNamed(const std::string& productId) {
    // The std::string on the left makes this compare characters rather than addresses.
    for (const Product& p : Products())
        if (productId == p.productId)
            return &p;
    return nullptr;
}

}  // namespace SdkCodes
}  // namespace emberdeck
