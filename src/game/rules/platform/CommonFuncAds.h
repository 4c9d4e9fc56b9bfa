// The interstitial advert before a change of screen, for every caller that leaves
// a screen with one.
#pragma once

#include <functional>

namespace emberdeck::CommonFunc {

// call (the change of screen) always runs on the main thread: at once when the
// player bought the removal of ads, otherwise in a later frame, whether or not an
// advert shows.
void ShowInterstitalAD(std::function<void()> call);

}  // namespace emberdeck::CommonFunc
