// Screen fitting: adapts the backgrounds, the table's side edges and the camera to
// the window's shape. The layout is made for 1920 x 1080 (16:9). On a wider window
// the full-width backgrounds stretch, the side strips move out to the window's
// edges and the table widens to them; on a narrower one the camera shows more
// height so the table keeps its whole width. It fits when the main scene starts
// and again whenever the window changes size.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace ember {
class Camera;
class Canvas;
class RectNode;
}  // namespace ember

namespace emberdeck {

class UIFixMgr : public ember::Node {
public:
    explicit UIFixMgr(ember::Camera* camera);
    ~UIFixMgr() override;
    static UIFixMgr* Ins;

    // Half the visible height of the table on a 16:9 screen, world units.
    static constexpr float kTableCameraSize = 2.53f;
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kWideAspect = 16.0f / 9.0f;
    // World units per reference pixel: the table and the UI stay in step at every shape.
    static constexpr float kWorldPerReference = 2 * kTableCameraSize / 1080.0f;

    // A full-width background and its size as laid out for 16:9. Panels may come
    // and go: the fitting forgets the ones destroyed.
    struct BigBg {
        ember::Ref<ember::RectNode> rect;
        ember::Vec2 size;
    };

    ember::Camera* mainCam = nullptr;
    std::vector<BigBg> bigBgTransArray;      // the full-width backgrounds of the UI
    ember::RectNode* leftBgTrans = nullptr;  // the side strips of the table's frame
    ember::RectNode* rightBgTrans = nullptr;
    ember::Node* leftBorder = nullptr;  // the table's side borders in the world
    ember::Node* rightBorder = nullptr;
    // The table hands over its side borders (thickness world units wide) as it
    // builds them; the fitting moves them out with the strips on a wider screen.
    void TakeTableBorders(ember::Node* left, ember::Node* right, float thickness);

    // The table's frame (felt and side strips), drawn under everything on the table;
    // it lays out in reference pixels about the screen's centre.
    ember::Canvas* tableBg = nullptr;
    // Builds the frame under parent and takes its strips and felt.
    void BuildTableFrame(ember::Node* parent);

    // A full-width background: stretched with the window from now on.
    void AddBigBg(ember::RectNode* rect);
    // HUD groups that keep to the window's left or right edge on a wider window.
    // A group that mirrors changes corners while the language reads from the right.
    void AddLeftAnchored(ember::Node* node, bool mirrors = false);
    void AddRightAnchored(ember::Node* node, bool mirrors = false);

    // Fits everything to the camera's pixel size now.
    void Fit();
    // Refits when the window's size changed since the last fit.
    void Update() override;

private:
    struct Anchored {
        ember::Ref<ember::Node> node;
        ember::Vec3 pos;  // as laid out for 16:9
        float side;       // -1 left, +1 right
        bool mirrors;
    };
    void FitBackground(const BigBg& bg, float wideR, float tallR) const;
    void FitAnchored(const Anchored& a, float shift) const;
    std::vector<Anchored> anchored_;
    ember::Vec3 leftStripPos_{}, rightStripPos_{};
    ember::Vec3 leftBorderPos_{}, rightBorderPos_{};
    float borderThickness_ = 0;
    bool bordersKnown_ = false;
    int fittedW_ = 0, fittedH_ = 0;
    float wideR_ = 1, tallR_ = 1;
    bool rightToLeft_ = false;
    uint64_t reloadSub_ = 0;
};

}  // namespace emberdeck
