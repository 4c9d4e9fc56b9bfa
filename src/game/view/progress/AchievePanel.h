// The achievement panel, opened from the start screen: the groups with their red
// dots, the rows of the selected group, the total bar of collected stars with
// the star rewards along it, and the magic-stone balance.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Canvas.h"

namespace ember {
class Image;
class ScrollView;
class Text;
}  // namespace ember

namespace emberdeck {

class AchieveGroup;
class AchieveItem;
class AchieveRewardItem;
class Button;

class AchievePanel : public ember::Canvas {
public:
    AchievePanel();
    ~AchievePanel() override;
    static AchievePanel* Ins;

    // Fixed slots, at least as many as the content's groups and rewards.
    static constexpr int kGroupSlots = 8;
    static constexpr int kRewardSlots = 10;

    ember::Image* bg = nullptr;
    Button* returnBtn = nullptr;
    Button* stoneBtn = nullptr;  // the balance; a click opens the store
    ember::Text* magicStoneText = nullptr;
    ember::Image* totalProgressImg = nullptr;
    ember::Text* totalStarText = nullptr;
    ember::RectNode* rewardRoot = nullptr;    // the bar's left end: slots are placed from it
    std::vector<AchieveGroup*> groups;        // the slots; group g in slot g - 1
    std::vector<AchieveRewardItem*> rewards;  // the slots; reward r in slot r - 1
    ember::ScrollView* rowList = nullptr;
    std::vector<AchieveItem*> rows;  // pooled; only the first shownRows are shown
    int shownRows = 0;
    int selectedGroup = 0;  // 0: none

    // Shows the panel from the stored values; back is the way back to where it was
    // opened from (the start screen shows itself again), run when it closes.
    void Show(std::function<void()> back = nullptr);
    // Closes the panel and goes back.
    void Hide();
    bool IsShowing() const { return ActiveSelf(); }
    void UpdateSelectGroup(int groupId);
    void OnClickReturnBtn();
    void OnDestroy() override;

    // 3 stars for every achievement.
    static int TotalStars();

private:
    void ShowTotal(int stars);
    void ShowRewards(int stars);
    void ShowMagicStone();
    uint64_t starSub_ = 0, stoneSub_ = 0;
    std::function<void()> back_;
};

}  // namespace emberdeck
