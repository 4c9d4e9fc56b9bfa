// The keyboard and controller selection (see KeySelection.h).
#include "game/view/start/KeySelection.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardHold.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/economy/GameUIMgr.h"

namespace emberdeck {

KeySelection* KeySelection::Ins = nullptr;

namespace {

constexpr ember::Color kRing{1.0f, 0.84f, 0.25f, 1};
constexpr float kRingWidth = 6, kRingPad = 10;
// Wider than this share of the screen, a thing that takes the pointer is a shade
// or a backdrop (a tap there closes a panel), not something to select.
constexpr float kLargestShare = 0.45f;
// Over open table a carried stack moves by this share of the screen's height a key.
constexpr float kStepShare = 0.06f;
constexpr float kWheelLines = 3;
// How far aside of its target a carried stack is held, in card sizes.
constexpr float kAside = 0.28f;
// Points of a picture tried, in turn, for one that nothing covers: the middle,
// then bands towards its edges (a card low in a stack shows only its top strip).
constexpr ember::Vec2 kSamples[] = {{0.5f, 0.5f},  {0.5f, 0.1f}, {0.5f, 0.2f}, {0.5f, 0.9f},
                                    {0.5f, 0.8f},  {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.04f},
                                    {0.5f, 0.96f}, {0.5f, 0.3f}, {0.5f, 0.7f}};

ember::Engine* E() {
    return ember::Engine::Ins;
}

// The node that takes the pointer for this graphic, as the picker finds it.
ember::Node* OwnerOf(ember::Node* g) {
    for (ember::Node* n = g; n; n = n->Parent())
        if (n->attachedPointerTarget || dynamic_cast<ember::PointerTarget*>(n))
            return n;
    return nullptr;
}

bool Inside(const ember::Node* n, const ember::Node* root) {
    for (; n; n = n->Parent())
        if (n == root)
            return true;
    return false;
}

ember::Vec2 ToScreen(const ember::Camera& cam, const ember::DrawItem& item, ember::Vec3 p) {
    return item.canvas->mode == ember::CanvasMode::Screen ? cam.ReferenceToScreen({p.x, p.y})
                                                          : cam.WorldToScreen(p);
}

// The box on the screen round a rectangle's corners, each taken there by toScreen.
template <class ToScreenFn>
void BoxOnScreen(const ember::RectNode& rect, ToScreenFn toScreen, KeySelection::Target& t) {
    ember::Vec3 c[4];
    rect.WorldCorners(c);
    t.lo = t.hi = toScreen(c[0]);
    for (int k = 1; k < 4; ++k) {
        const ember::Vec2 p = toScreen(c[k]);
        t.lo = {std::min(t.lo.x, p.x), std::min(t.lo.y, p.y)};
        t.hi = {std::max(t.hi.x, p.x), std::max(t.hi.y, p.y)};
    }
}

// What the drawn order and the pointer see, with each graphic's owner found once.
struct Scene {
    const std::vector<ember::DrawItem>& order;
    std::vector<ember::Node*> owners;
    const ember::Camera& cam;
    explicit Scene(ember::Engine& e) : order(ember::PickOrder(e.world)), cam(e.camera) {
        owners.reserve(order.size());
        for (const ember::DrawItem& it : order)
            owners.push_back(OwnerOf(it.graphic));
    }
};

// The target whose centre lies nearest the point, if there is one.
const KeySelection::Target* Nearest(const std::vector<KeySelection::Target>& all,
                                    ember::Vec2 point) {
    const KeySelection::Target* near = nullptr;
    float bestD = 0;
    for (const KeySelection::Target& t : all) {
        const ember::Vec2 v = t.Centre() - point;
        const float d = v.x * v.x + v.y * v.y;
        if (!near || d < bestD)
            near = &t, bestD = d;
    }
    return near;
}

}  // namespace

KeySelection::KeySelection() : ember::Canvas("KeySelection", ember::CanvasMode::Screen) {
    Ins = this;
    WantsUpdate();
    sortOrder = 1000;  // over every panel
    ring = AddChild<ember::Image>("ring");
    ring->color = ember::Color::Clear();
    ring->outlineColor = kRing;
    ring->outlineWidth = kRingWidth;
    ring->cornerRadius = 14;
    ring->raycastTarget = false;
    ring->SetActive(false);
    if (auto* e = E()) {
        presses_ = e->input.Presses();
        keyListener_ = e->input.AddKeyListener([this](int key) { OnKey(key); });
    }
}

KeySelection::~KeySelection() {
    if (keyListener_ && E())
        E()->input.RemoveKeyListener(keyListener_);
    if (Ins == this)
        Ins = nullptr;
}

bool KeySelection::IsCarried(const ember::Node* node) const {
    const Card* held = held_.Get();
    if (!carrying_ || !held)
        return false;
    for (const ember::Node* n = node; n; n = n->Parent())
        if (auto* c = dynamic_cast<const Card*>(n))
            return c == held || c->groupCard.Get() == held;
    return false;
}

namespace {

// The owner drawn on top at a screen point, passing over what is carried: the
// picker's own answer, except that the carried stack is seen through.
template <class Skip>
ember::Node* TopAt(const Scene& s, ember::Vec2 screen, Skip skip, bool& blocked) {
    const ember::Vec2 ref = s.cam.ScreenToReference(screen);
    const ember::Vec3 w = s.cam.ScreenToWorld(screen);
    blocked = false;
    for (size_t i = s.order.size(); i-- > 0;) {
        const ember::DrawItem& it = s.order[i];
        if (skip(s.owners[i]))
            continue;
        const ember::Vec2 p =
            it.canvas->mode == ember::CanvasMode::Screen ? ref : ember::Vec2{w.x, w.y};
        if (it.graphic->ContainsWorldPoint(p) && (!it.clip || it.clip->ContainsWorldPoint(p))) {
            blocked = s.owners[i] == nullptr;
            return s.owners[i];
        }
    }
    return nullptr;
}

}  // namespace

std::vector<KeySelection::Target> KeySelection::Targets() const {
    return Collect(nullptr);
}

std::vector<KeySelection::Target> KeySelection::Collect(const ember::Node* only) const {
    std::vector<Target> out;
    ember::Engine* e = E();
    if (!e)
        return out;
    Scene s(*e);
    const float sw = float(e->camera.pixelWidth), sh = float(e->camera.pixelHeight);
    auto skip = [this](const ember::Node* n) { return IsCarried(n); };
    // Each owner by its largest picture.
    std::unordered_map<ember::Node*, size_t> best;
    std::vector<ember::Node*> seen;
    std::vector<Target> boxes(s.order.size());
    for (size_t i = 0; i < s.order.size(); ++i) {
        ember::Node* owner = s.owners[i];
        if (only && owner != only)
            continue;
        if (!owner || dynamic_cast<ember::ScrollView*>(owner) || Inside(owner, this) ||
            IsCarried(owner) || !owner->ActiveInHierarchy())
            continue;
        Target t;
        t.node = owner;
        BoxOnScreen(
            *s.order[i].graphic, [&](ember::Vec3 p) { return ToScreen(s.cam, s.order[i], p); }, t);
        boxes[i] = t;
        auto [at, fresh] = best.try_emplace(owner, i);
        if (fresh) {
            seen.push_back(owner);
            continue;
        }
        const Target& old = boxes[at->second];
        if ((t.hi.x - t.lo.x) * (t.hi.y - t.lo.y) > (old.hi.x - old.lo.x) * (old.hi.y - old.lo.y))
            at->second = i;
    }
    for (ember::Node* owner : seen) {
        const size_t i = best[owner];
        Target t = boxes[i];
        const float w = t.hi.x - t.lo.x, h = t.hi.y - t.lo.y;
        if (w <= 0 || h <= 0 || w * h > kLargestShare * sw * sh)
            continue;
        if (t.hi.x < 0 || t.hi.y < 0 || t.lo.x > sw || t.lo.y > sh)
            continue;  // off the screen
        bool found = false;
        for (ember::Vec2 f : kSamples) {
            const ember::Vec2 p{t.lo.x + f.x * w, t.lo.y + f.y * h};
            bool blocked = false;
            if (p.x < 0 || p.y < 0 || p.x > sw || p.y > sh)
                continue;
            if (TopAt(s, p, skip, blocked) == owner) {
                t.press = p;
                found = true;
                break;
            }
        }
        if (!found && s.order[i].clip) {
            // A row of a list scrolled out of sight is there to go to while its list is.
            ember::ScrollView* list = nullptr;
            for (ember::Node* n = s.order[i].graphic->Parent(); n && !list; n = n->Parent())
                list = dynamic_cast<ember::ScrollView*>(n);
            if (list) {
                ember::Vec3 c[4];
                list->WorldCorners(c);
                ember::Vec2 lc{};
                for (auto& k : c)
                    lc = lc + ToScreen(s.cam, s.order[i], k) * 0.25f;
                bool blocked = false;
                ember::Node* top = TopAt(s, lc, skip, blocked);
                if (top && Inside(top, list)) {
                    t.inList = true;
                    t.list = list;
                    t.press = t.Centre();
                    found = true;
                }
            }
        }
        if (!found)
            continue;
        t.onTable = s.order[i].canvas->mode == ember::CanvasMode::World;
        // A carried stack goes to stacks and to the HUD places that take it.
        if (carrying_ && !t.onTable)
            continue;
        out.push_back(t);
    }
    if (carrying_)
        for (ember::RectNode* zone : DropZones()) {
            if (only && zone != only)
                continue;
            const ember::Canvas* canvas = nullptr;
            for (const ember::Node* n = zone; n && !canvas; n = n->Parent())
                canvas = dynamic_cast<const ember::Canvas*>(n);
            const bool screen = !canvas || canvas->mode == ember::CanvasMode::Screen;
            auto toScreen = [&](ember::Vec3 p) {
                return screen ? s.cam.ReferenceToScreen({p.x, p.y}) : s.cam.WorldToScreen(p);
            };
            Target t;
            t.node = zone;
            BoxOnScreen(*zone, toScreen, t);
            t.press = t.Centre();
            out.push_back(t);
        }
    return out;
}

std::vector<ember::RectNode*> KeySelection::DropZones() {
    std::vector<ember::RectNode*> zones;
    GameUIMgr* hud = GameUIMgr::Ins;
    if (!hud || !hud->ActiveInHierarchy())
        return zones;
    if (hud->sellBtn && hud->sellBtn->ActiveInHierarchy())
        zones.push_back(hud->sellBtn);
    for (CardBagItem* bag : hud->cardBagItems)
        if (bag && bag->ActiveInHierarchy())
            zones.push_back(bag);
    return zones;
}

bool KeySelection::Find(ember::Node* node, Target& out) const {
    if (!node)
        return false;
    for (const Target& t : Collect(node))
        if (t.node == node) {
            out = t;
            return true;
        }
    return false;
}

bool KeySelection::Shown() const {
    return ring->ActiveSelf();
}

void KeySelection::Select(ember::Node* node) {
    selected_ = node;
    active_ = true;
    Target t;
    if (Find(node, t)) {
        if (t.inList)
            if (auto* r = dynamic_cast<ember::RectNode*>(node))
                t.list->ScrollIntoView(*r);
        lastPoint_ = t.Centre();
    }
    // Found again: a row scrolled into sight has moved.
    ShowRing(Find(node, t) ? &t : nullptr);
}

void KeySelection::OnKey(int key) {
    ember::Engine* e = E();
    if (!e)
        return;
    using R = ember::InputRouter;
    switch (key) {
        case R::KeyArrowUp:
            Move({0, -1});
            break;
        case R::KeyArrowDown:
            Move({0, 1});
            break;
        case R::KeyArrowLeft:
            Move({-1, 0});
            break;
        case R::KeyArrowRight:
            Move({1, 0});
            break;
        case R::KeyEnter:
            Press();
            break;
        case R::KeyBackspace:
            if (carrying_)
                PutBack();
            else
                e->input.KeyDown(R::KeyEscape);  // heard next frame, as Esc is
            break;
        case R::KeyPageUp:
            Scroll(kWheelLines);
            break;
        case R::KeyPageDown:
            Scroll(-kWheelLines);
            break;
        default:
            break;
    }
}

ember::Vec2 KeySelection::Aim() const {
    return carriedCentre_;
}

void KeySelection::CarryTo(ember::Vec2 centre) {
    ember::Engine* e = E();
    const float sw = float(e->camera.pixelWidth), sh = float(e->camera.pixelHeight);
    carriedCentre_ = {std::clamp(centre.x, 0.0f, sw), std::clamp(centre.y, 0.0f, sh)};
    e->input.PointerMove(carriedCentre_ + grip_);
}

void KeySelection::Move(ember::Vec2 dir) {
    const bool wasActive = active_;
    active_ = true;
    const std::vector<Target> all = Targets();
    Target cur;
    ember::Vec2 from = lastPoint_;
    if (carrying_)
        from = Aim();
    else if (Find(selected_.Get(), cur))
        from = cur.Centre();
    else if (!wasActive || !selected_) {
        // The first key shows the selection on what lies nearest the middle.
        ember::Engine* e = E();
        from = {e->camera.pixelWidth * 0.5f, e->camera.pixelHeight * 0.5f};
        if (const Target* near = Nearest(all, from))
            Select(near->node);
        return;
    }
    const Target* next = nullptr;
    float bestScore = 0;
    for (const Target& t : all) {
        if (t.node == selected_.Get() && !carrying_)
            continue;
        const ember::Vec2 v = t.Centre() - from;
        const float along = v.x * dir.x + v.y * dir.y;
        const float across = std::fabs(v.x * dir.y - v.y * dir.x);
        if (along < 4 || across > along * 2.5f)
            continue;
        const float score = along + 2 * across;
        if (!next || score < bestScore)
            next = &t, bestScore = score;
    }
    if (next) {
        if (!carrying_) {
            Select(next->node);
            return;
        }
        // A stack is joined by its bottom card, whose box the drop test asks
        // about: the carried stack goes over that, a little aside so the target
        // and its outline still show. A button takes the stack right over it.
        ember::Vec2 aim = next->Centre();
        if (auto* card = dynamic_cast<Card*>(next->node)) {
            Card* root = card->groupCard.Get() ? card->groupCard.Get() : card;
            const ember::Vec2 size = next->hi - next->lo;
            aim = E()->camera.WorldToScreen(root->Position()) + size * kAside;
        }
        Select(next->node);
        CarryTo(aim);
        return;
    }
    if (carrying_) {
        ember::Engine* e = E();
        CarryTo(Aim() + dir * (kStepShare * float(e->camera.pixelHeight)));
    }
}

void KeySelection::Press() {
    ember::Engine* e = E();
    active_ = true;
    if (carrying_) {
        e->input.PointerUp(carriedCentre_ + grip_);
        carrying_ = false;
        held_ = nullptr;
        return;
    }
    if (pendingPress_ || e->input.IsPressed())
        return;  // the pointer is busy (the mouse holds it)
    Target t;
    if (!Find(selected_.Get(), t)) {
        Move({0, 0});
        return;
    }
    if (t.inList) {
        if (auto* r = dynamic_cast<ember::RectNode*>(t.node))
            t.list->ScrollIntoView(*r);
        if (!Find(selected_.Get(), t) || t.inList)
            return;
    }
    ++ours_;
    if (!t.onTable) {
        // A button: a tap, pressed and released at once.
        e->input.PointerDown(t.press);
        e->input.PointerUp(t.press);
        return;
    }
    // On the table a press picks a card up; whether it did is seen once the press
    // has been handled (Update): otherwise it was a tap (a pack opens).
    e->input.PointerDown(t.press);
    pendingPress_ = true;
    pendingFrames_ = 0;
    pressAt_ = t.press;
    carriedCentre_ = t.Centre();
    grip_ = t.press - t.Centre();
}

void KeySelection::PutBack() {
    ember::Engine* e = E();
    CarryTo(pressAt_ - grip_);
    e->input.PointerUp(pressAt_);
    carrying_ = false;
    held_ = nullptr;
}

void KeySelection::Scroll(float lines) {
    ember::Engine* e = E();
    active_ = true;
    Target t;
    const ember::Vec2 at = Find(selected_.Get(), t) ? t.Centre()
                                                    : ember::Vec2{e->camera.pixelWidth * 0.5f,
                                                                  e->camera.pixelHeight * 0.5f};
    e->input.Wheel(at, lines);
}

void KeySelection::ShowRing(const Target* t) {
    ember::Engine* e = E();
    if (!active_ || !e || !t || t->inList) {
        if (ring->ActiveSelf())
            ring->SetActive(false);
        return;
    }
    const ember::Vec2 a = e->camera.ScreenToReference(t->lo),
                      b = e->camera.ScreenToReference(t->hi);
    const ember::Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    const ember::Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    ring->SetSize({hi.x - lo.x + 2 * kRingPad, hi.y - lo.y + 2 * kRingPad});
    ring->SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
    if (!ring->ActiveSelf())
        ring->SetActive(true);
    lastPoint_ = t->Centre();
}

void KeySelection::Update() {
    ember::Engine* e = E();
    if (!e)
        return;
    const uint64_t presses = e->input.Presses();
    if (pendingPress_) {
        // Wait for the press to be handled; a press the router refused never comes.
        if (presses == presses_ && ++pendingFrames_ < 3)
            return;
        pendingPress_ = false;
        auto* hold = CardHold::Ins;
        if (hold && hold->isSelectingCard && e->input.IsPressed()) {
            carrying_ = true;
            // The card the press took (a card flying past may have taken it).
            held_ = nullptr;
            if (auto* life = CardLifeLogic::Ins)
                for (Card* c : life->cardsList)
                    if (c && !c->IsDestroyed() && c->isMoving)
                        held_ = c;
            selected_ = nullptr;
        } else if (e->input.IsPressed()) {
            e->input.PointerUp(pressAt_);  // nothing was picked up: a tap
        }
    }
    // A press that was not ours is the mouse: the selection steps aside for it.
    // Ours are counted when queued and seen by the router a frame later.
    const uint64_t seen = presses - presses_;
    if (seen > ours_)
        active_ = false;
    ours_ -= std::min(ours_, seen);
    presses_ = presses;
    // A carried stack that is no longer in the hand (a fight took it, the mouse let go).
    if (carrying_ && !(CardHold::Ins && CardHold::Ins->isSelectingCard && e->input.IsPressed())) {
        carrying_ = false;
        held_ = nullptr;
    }
    if (!active_) {
        if (ring->ActiveSelf())
            ring->SetActive(false);
        return;
    }
    // The selection is looked for once a frame: the scene is walked for it.
    Target t;
    if (Find(selected_.Get(), t)) {
        ShowRing(&t);
        return;
    }
    if (carrying_) {
        // The card picked up is carried, not a target: the arrows choose one.
        selected_ = nullptr;
    } else {
        // What was selected went (a card eaten, a panel closed): the nearest takes over.
        const std::vector<Target> all = Targets();
        const Target* near = Nearest(all, lastPoint_);
        selected_ = near ? near->node : nullptr;
    }
    ShowRing(Find(selected_.Get(), t) ? &t : nullptr);
}

}  // namespace emberdeck
