// The throw slots around a point (see CardThrowPos.h).
#include "game/rules/table/CardThrowPos.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/core/GameConst.h"

namespace emberdeck {

namespace {

// Works out where cards thrown from a centre point land: eight slots around it, less those beyond
// the table edges. GetCanThrowDirs fills canThrowList, and the two position methods turn its
// entries into points through SlotOf. That list is shared state which each call overwrites, so it
// holds only the latest result.
void Remove(std::vector<CardThrowDir>& list, std::initializer_list<CardThrowDir> dirs) {
    std::erase_if(
        list, [&](CardThrowDir d) { return std::find(dirs.begin(), dirs.end(), d) != dirs.end(); });
}

}  // namespace

// The slots run counterclockwise from the upper right, so Top0 lies to the right and Top2 to the
// left.
ember::Vec3 CardThrowPos::SlotOf(ember::Vec3 c, CardThrowDir dir) {
    const float X = GameConst::throwSizeX, Y = GameConst::throwSizeY;
    switch (dir) {
        case CardThrowDir::Top0:
            return {c.x + X, c.y + Y, 0};
        case CardThrowDir::Top1:
            return {c.x, c.y + Y, 0};
        case CardThrowDir::Top2:
            return {c.x - X, c.y + Y, 0};
        case CardThrowDir::Center3:
            return {c.x - X, c.y, 0};
        case CardThrowDir::Bottom4:
            return {c.x - X, c.y - Y, 0};
        case CardThrowDir::Bottom5:
            return {c.x, c.y - Y, 0};
        case CardThrowDir::Bottom6:
            return {c.x + X, c.y - Y, 0};
        case CardThrowDir::Center7:
            return {c.x + X, c.y, 0};
    }
    return {c.x, c.y, 0};
}

void CardThrowPos::GetCanThrowDirs(ember::Vec3 c, bool isMoveMiddleCol) {
    canThrowList.clear();
    // The cast relies on the directions having the values 0 to 7.
    for (int i = 0; i < 8; ++i)
        canThrowList.push_back(static_cast<CardThrowDir>(i));
    const float X = GameConst::throwSizeX, Y = GameConst::throwSizeY;
    using D = CardThrowDir;
    if (isMoveMiddleCol)
        Remove(canThrowList, {D::Top1, D::Bottom5});
    // Each edge drops the three slots on its side; a slot exactly on the edge stays. With a left
    // edge of -10, a step of 2 and a centre at -9, the left slots would be at -11 and go. Near the
    // top left corner only Bottom5, Bottom6 and Center7 remain.
    if (GameConst::gameRegionLeftX > c.x - X)
        Remove(canThrowList, {D::Top2, D::Center3, D::Bottom4});
    if (GameConst::gameRegionRightX < c.x + X)
        Remove(canThrowList, {D::Top0, D::Center7, D::Bottom6});
    if (GameConst::gameRegionTopY < c.y + Y)
        Remove(canThrowList, {D::Top0, D::Top1, D::Top2});
    if (GameConst::gameRegionBottomY > c.y - Y)
        Remove(canThrowList, {D::Bottom4, D::Bottom5, D::Bottom6});
}

ember::Vec3 CardThrowPos::GetANewCardRandomThrowPos(ember::Vec3 centerCardPos) {
    // Passing true leaves out the slots straight above and below.
    GetCanThrowDirs(centerCardPos, true);
    // Outside the table every slot may be gone; the card then lands where it was made.
    if (canThrowList.empty())
        return {centerCardPos.x, centerCardPos.y, 0};
    const int i = ember::Engine::Ins->random.Range(0, static_cast<int>(canThrowList.size()));
    return SlotOf(centerCardPos, canThrowList[i]);
}

void CardThrowPos::GetThrowPosList(ember::Vec3 centerCardPos,
                                   std::vector<ember::Vec3>& throwPosList,
                                   const std::vector<CardThrowDir>* throwDirList) {
    // A given list replaces the computed one and is not tested against the edges, so its slots may
    // lie outside the table.
    if (throwDirList)
        canThrowList = *throwDirList;
    else
        GetCanThrowDirs(centerCardPos, false);
    // Positions are appended in list order; what throwPosList already held is kept.
    for (CardThrowDir d : canThrowList)
        throwPosList.push_back(SlotOf(centerCardPos, d));
}

}  // namespace emberdeck
