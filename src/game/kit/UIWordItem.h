// A label that shows one interface word by id and follows every reload of the
// tables (a language change). It shows the word as stored: a backslash-n stays
// two characters here, unlike CommonFunc::UIWord.
#pragma once

#include <cstdint>

#include "engine/ui/Text.h"

namespace emberdeck {

class UIWordItem : public ember::Text {
public:
    explicit UIWordItem(int wordId = 0, std::string name = "UIWordItem");
    ~UIWordItem() override;

    int wordId;
    // Shows the word of wordId in the loaded language; an id the table lacks is
    // logged once and shows nothing.
    void Refresh();
    void OnDestroy() override;

private:
    void Leave();
    uint64_t subscription_ = 0;
};

}  // namespace emberdeck
