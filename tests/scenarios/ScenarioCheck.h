// What a scenario's dump must show: "#expect PATH OP VALUE" lines, checked
// against the last dump written before them.
//
//   PATH   counters.persons, cards[0].id, panels.EatFoodPanel, cards.length
//          cards[id=1000] keeps the cards whose id is 1000 (an array); [0] picks one
//          count(PATH) is the length of the array PATH names
//   OP     == != < <= > >= (numbers compare to 1e-3), has (array element or substring)
//   VALUE  a JSON literal (2, "ManLowMade", true, null) or another PATH
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace scenario {

// Empty when the expectation holds, else what was found.
std::string Check(const nlohmann::json& dump, const std::string& expectation);

}  // namespace scenario
