// The named UI elements a script can click or point at, "<Class>.<field>" as the
// managers and panels call them, found by asking each one's instance; and the
// panel classes the state dump reports as shown or hidden.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ember {
class Node;
}

namespace emberdeck {

// The element of that name, or none when the name is unknown or its owner is
// not there. `known` tells the two apart.
ember::Node* FindUiElement(const std::string& name, bool* known = nullptr);
// Every name FindUiElement knows, in a fixed order.
std::vector<std::string> UiElementNames();
// Every panel class with whether it is shown now, in a fixed order.
std::vector<std::pair<std::string, bool>> PanelStates();
// Whether the panel class of that name is shown now (false for an unknown name).
bool PanelShown(const std::string& name);
// "Panel/part/piece": enough of a node's path to tell which one it is.
std::string NodePath(const ember::Node& node);
// What a script calls the node: its element name, "card:ID:N" for a card on the
// table, or else its path.
std::string ScriptNameOf(const ember::Node& node);

}  // namespace emberdeck
