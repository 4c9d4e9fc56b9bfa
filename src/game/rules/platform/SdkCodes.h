// The codes the code-keyed analytics service knows the game's events by, and the
// payment service's products with the events a purchase reports. Every code is
// six characters; the service's dashboard is set up with the same table. (The
// kill-ten events' codes are the achievements', AchieveMgr::KillTenEventOf.)
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/rules/platform/GaEventType.h"

namespace emberdeck::SdkCodes {

// One code per GaEventType member.
std::map<GaEventType, std::string> EventCodes();
// The newbie-guide events, by index 0 to 17 (task id modulo 100).
std::vector<std::string> NewbieCodes();

struct Product {
    int storeItemId;
    const char* productId;  // the payment service's product
    const char* firebaseEvent;
    const char* adjustCode;
};
// Store items 100 to 105, in order.
const std::array<Product, 6>& Products();
// The product of a store item; null when the payment service has none.
const Product* ProductOfItem(int storeItemId);
// The product the payment service names; null when the name is not one of ours.
const Product* ProductNamed(const std::string& productId);

}  // namespace emberdeck::SdkCodes
