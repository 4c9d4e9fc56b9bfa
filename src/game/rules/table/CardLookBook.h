// Where a card finds its look as it is shown or speaks a new language: the looks
// the table shows (StackSceneMgr::cardLookCfgs and specialCardLookCfgs). The table
// manager fills Ins when it is made and clears it when it goes; without a table a
// card is shown without a look.
#pragma once

namespace emberdeck {

struct CardCfg;
struct SpecialLookInfo;

class CardLookBook {
public:
    static inline CardLookBook* Ins = nullptr;

    // The look of the card's kind, or of its id for a special card; none (logged
    // as "异常") when the table has no look for it.
    virtual const SpecialLookInfo* LookOf(const CardCfg& cfg) const = 0;

protected:
    ~CardLookBook() = default;
};

}  // namespace emberdeck
