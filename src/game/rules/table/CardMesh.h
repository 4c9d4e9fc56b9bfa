// The gentle push-apart of touching cards, and the borders that push cards back
// onto the table. One sits on every card body and on each of the four borders.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ember {
class Body;
class Node;
}  // namespace ember

namespace emberdeck {

class Card;

enum class BorderType { None = 0, Left = 1, Bottom = 2, Right = 3, Top = 4 };

class CardMesh {
public:
    // Wires the body's contact callbacks to this behaviour.
    explicit CardMesh(ember::Body* body);

    ember::Body* body;
    BorderType borderType = BorderType::None;  // from the object's name on borders
    bool isBorder = false;

    void OnContactStay(ember::Body& other);
    void OnContactEnd(ember::Body& other);
    // One push step of targetTrans along normalizedDir.
    static void CardMovePosition(ember::Node* targetTrans, ember::Vec3 normalizedDir,
                                 bool isFromBorder);
    // "Border" in the name and its last digit gives the side.
    static BorderType BorderTypeOfName(const std::string& name);

    // How fast touching cards leave each other, world units a second: the table
    // manager's cardLeaveSpeed, which StackSceneMgr points this to when it is made
    // and takes back when it goes. Without a table nothing is pushed.
    static inline const float* leaveSpeed = nullptr;
    // The cards on the table: the life of cards' list, which CardLifeLogic points
    // this to when it is made and takes back when it goes. With more than the
    // table pushes apart, or with no table, the cards lie where they are put.
    static inline const std::vector<Card*>* tableCards = nullptr;
};

}  // namespace emberdeck
