// Whether the device reaches the internet, and how: the network notice ends a
// game that stays without it.
#pragma once

namespace ember {

enum class Reachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

}  // namespace ember
