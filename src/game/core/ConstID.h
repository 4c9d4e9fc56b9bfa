// The marker id that stands for "one random idea card" in every card pool.
#pragma once

namespace emberdeck {

struct ConstID {
    static constexpr int Idea = 10000;
};

}  // namespace emberdeck
