// The idea detail panel beside the idea list. For a known card-tree entry: the
// map of what it is made of, the recipe with the card's price, food and
// description, the cards made from it, and the toggle that pins its recipe on
// the table (the HUD's tip line). For an unknown entry: the two ways to learn it
// at once, a rewarded ad or magic stones.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectNode.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class Button;
class CardTreeMap;
struct CardCfg;
struct CardTreeCfg;

class IdeaDetailPanel : public ember::RectNode {
public:
    IdeaDetailPanel();
    ~IdeaDetailPanel() override;
    static IdeaDetailPanel* Ins;

    // What the panel tells the idea tab it opens beside (both are made apart, in
    // either order). The left info panel fills shownChanged, the idea list
    // pickTreeCard, each in its constructor, and empties it in its destructor.
    // The panel showed or hid (the left panel's own close button gives way to the
    // right one while it shows):
    static std::function<void(bool shown)> shownChanged;
    // A card of the map or of the "used to make" row was clicked; the list selects
    // its entry and opens it here:
    static std::function<void(int treeCardId)> pickTreeCard;
    // What the panel tells the table's HUD, which it sits on; GameUIMgr fills both
    // when it builds and empties them when it goes. The frame round the idea list's
    // chosen row, lent by the HUD (the list keeps its own for when there is none):
    static ember::RectNode* rowMarker;
    // The recipe pinned on the table changed (null: none); the HUD shows its tip line:
    static std::function<void(const CardTreeCfg* pinned)> pinnedChanged;

    // Shows the entry of cfg's card, known (isGot) or not; isFromClickUI when the
    // player opened it from the list, the map or an icon.
    void Show(std::shared_ptr<const CardCfg> cfg, bool isGot, bool isFromClickUI);
    void Hide();
    bool IsShown() const;

    void OnClickApplyBtn();
    void OnClickAdBtn();
    void OnClickStoneBtn();
    void OnClickAddStoneBtn();
    void OnClickCloseBtn();
    // The shown entry becomes known now (an ad watched or stones paid).
    void Unlock();
    // That entry becomes known (an ad for it was watched, perhaps after the
    // panel moved on); the panel follows if it shows the entry.
    void UnlockEntry(int treeCardId);
    void OnUnlockTreeCard(int treeCardId);
    void OnUpdateMagicStone();
    void OnDestroy() override;

    // The recipe line with the sell price and food when the card has them, then
    // the card's description.
    static std::string LongDesc(const CardCfg& cfg);

    ember::Image* root = nullptr;
    ember::Text* titleText = nullptr;
    Button* closeBtn = nullptr;
    ember::RectNode* gotRoot = nullptr;  // the known entry's part
    ember::RectNode* treeMapArea = nullptr;
    CardTreeMap* cardTreeMap = nullptr;
    ember::Text* descText = nullptr;
    ember::RectNode* parentRoot = nullptr;  // "made into" with its icons
    ember::RectNode* parentIconRoot = nullptr;
    std::vector<Button*> parentIcons;
    Button* applyBtn = nullptr;
    ember::Node* applyCheckMark = nullptr;
    ember::RectNode* lockRoot = nullptr;  // the unknown entry's part
    Button* adBtn = nullptr;
    Button* stoneBtn = nullptr;
    ember::Text* stonePriceText = nullptr;
    ember::Text* stoneAmountText = nullptr;
    Button* addStoneBtn = nullptr;

    std::shared_ptr<const CardCfg> curCfg;

private:
    void Build();
    void ShowParents(const std::vector<int>& parents);
    void FitTreeMap();

    uint64_t unlockSub_ = 0, stoneSub_ = 0, reloadSub_ = 0;
};

}  // namespace emberdeck
