// The table and its light over the year: the table is boards of dark wood laid
// across the felt, their seams showing between them. The wood starts cool and
// grey-blue and
// warms to an ember brown while it darkens as the year runs out, like a room as
// its fire burns low. In the year's last minute the warning is written across the
// table itself, under the cards, and pulses while it lasts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectNode.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class TableLight : public ember::RectNode {
public:
    // Lights the felt (the table's full-width background) it is given.
    explicit TableLight(ember::Image* felt);
    ~TableLight() override;
    static TableLight* Ins;

    // The felt's colour at a point of the year: 0 its start, 1 its end.
    static ember::Color FeltAt(float filled);
    // Follows the year's clock; the year run out (1) or a new year (a smaller value)
    // clears the warning.
    void SetYear(float filled);
    // Writes the warning across the table; it stays until the year has run out.
    void ShowLastMinute(const std::string& words);
    bool ShowsLastMinute() const;

    ember::Text* warning = nullptr;

private:
    // Lays the boards over the felt's width and height (the felt stretches with the window).
    void LayBoards();
    void Tint();
    ember::Image* felt_;
    std::vector<ember::Image*> boards_;
    ember::Vec2 laidFor_{};
    float filled_ = 0;
    ember::Tween pulse_;
};

}  // namespace emberdeck
