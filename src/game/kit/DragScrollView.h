// A scroll view that also tells others about its drags (the idea list follows a
// finger dragging an idea out of it): each drag event runs the handlers first,
// then scrolls as usual.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace emberdeck {

class DragScrollView : public ember::ScrollView {
public:
    using Handler = std::function<void(const ember::PointerEvent&)>;
    explicit DragScrollView(std::string name = "DragScrollView")
        : ember::ScrollView(std::move(name)) {}

    // Each add returns a token for the matching remove.
    int AddBeginDragHandler(Handler h) { return Add(begin_, std::move(h)); }
    int AddDragHandler(Handler h) { return Add(drag_, std::move(h)); }
    int AddEndDragHandler(Handler h) { return Add(end_, std::move(h)); }
    void RemoveBeginDragHandler(int token) { Remove(begin_, token); }
    void RemoveDragHandler(int token) { Remove(drag_, token); }
    void RemoveEndDragHandler(int token) { Remove(end_, token); }

    void OnPointerDown(const ember::PointerEvent& e) override;
    void OnDrag(const ember::PointerEvent& e) override;
    void OnPointerUp(const ember::PointerEvent& e) override;

private:
    using List = std::vector<std::pair<int, Handler>>;
    int Add(List& list, Handler h);
    static void Remove(List& list, int token);
    static void Run(const List& list, const ember::PointerEvent& e);
    List begin_, drag_, end_;
    int nextToken_ = 0;
    bool dragging_ = false;
};

}  // namespace emberdeck
