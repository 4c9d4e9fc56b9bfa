// The headless driver (see ScriptDriver.h).
#include "app/ScriptDriver.h"

#include <iostream>

#include "app/ScriptInput.h"
#include "app/UiNames.h"
#include "engine/Engine.h"
#include "engine/backend/Platform.h"
#include "engine/res/WholeFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "game/Game.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/core/CardData.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"

namespace emberdeck {

namespace {

// A drop moves the pointer in this many steps, one frame each.
constexpr int kDropSteps = 5;
// A wait gives up when game time stands still this many frames in a row.
constexpr long long kStillFrames = 100000;

// The search starts at the node itself, so a canvas counts as its own canvas. The nearest one
// upward wins, and a node under none gives null, which ElementScreenCenter treats as lying in the
// world.
const ember::Canvas* CanvasOf(const ember::Node& node) {
    for (const ember::Node* n = &node; n; n = n->Parent())
        if (auto* c = dynamic_cast<const ember::Canvas*>(n))
            return c;
    return nullptr;
}

}  // namespace

ScriptDriver::ScriptDriver(ember::Engine& engine, Game& game, ember::Platform& platform,
                           std::ostream& out, bool skipSplash)
    : engine_(engine), game_(game), platform_(platform), out_(out) {
    // A driver that leaves the splash to run returns here, without polling the backend or changing
    // the scene.
    if (!skipSplash)
        return;
    // The camera takes the backend's size before any point is converted.
    platform_.PollEvents(engine_.input, engine_.camera);
    game_.EnterMainScene();
}

bool ScriptDriver::Frame() {
    // Once the after-frame check has failed, later calls stop here, before polling or advancing
    // anything, so the game stays in the state the check objected to.
    if (!stopReason_.empty())
        return false;
    // Events are polled first so that the game's frame below works on this frame's input, and
    // drawing comes last so that it shows the result of that frame.
    platform_.PollEvents(engine_.input, engine_.camera);
    game_.Frame(platform_.FrameDelta());
    ember::Renderer& r = platform_.GetRenderer();
    r.Draw(engine_.world, engine_.camera);
    r.Present();
    if (afterFrame) {
        std::string why;
        if (!afterFrame(why)) {
            // An empty stopReason_ means "still running", so a check that fails without a message
            // gets a default one. Otherwise the next Frame would carry on.
            stopReason_ = why.empty() ? std::string("the after-frame check failed") : why;
            return false;
        }
    }
    return true;
}

// Hands the stored reason to the caller. It returns false in every case so that a command can end
// with "return Failed(error)".
bool ScriptDriver::Failed(std::string& error) {
    error = stopReason_;
    return false;
}

// A count of zero or less runs no frame and succeeds. The error is written only on failure.
bool ScriptDriver::RunFrames(long long n, std::string& error) {
    for (long long i = 0; i < n; ++i)
        if (!Frame())
            return Failed(error);
    return true;
}

ember::Vec2 ScriptDriver::WorldToScreen(ember::Vec3 world) const {
    return engine_.camera.WorldToScreen(world);
}

// A rect node's centre is the mean of its four corners, which holds wherever its own position lies
// within the rect. Corners (0,0), (0,2), (4,2) and (4,0) add up to (8,4), and a quarter of that is
// (2,1). A node without a rect falls back to its position.
ember::Vec2 ScriptDriver::ElementScreenCenter(const ember::Node& node) const {
    ember::Vec3 c = node.Position();
    if (auto* rect = dynamic_cast<const ember::RectNode*>(&node)) {
        ember::Vec3 corners[4];
        rect->WorldCorners(corners);
        c = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    }
    // Nodes on a screen canvas have reference coordinates and need their own conversion. Nodes on
    // other canvases, or on none, go through the camera like the cards.
    const ember::Canvas* canvas = CanvasOf(node);
    if (canvas && canvas->mode == ember::CanvasMode::Screen)
        return engine_.camera.ReferenceToScreen({c.x, c.y});
    return engine_.camera.WorldToScreen(c);
}

// A card id takes precedence over an element name, and plain coordinates are used only when
// neither is set. On failure screen is left as it was.
bool ScriptDriver::ToScreen(const ScriptPoint& p, ember::Vec2& screen, std::string& error) const {
    if (p.cardId >= 0) {
        // seen++ is reached only for a live card of the wanted id, so seen counts just those. For
        // "card:1000:2" it is compared as 0, 1, 2 and the third card matches. With two such cards
        // the loop ends with seen at 2, the number the message gives.
        int seen = 0;
        if (CardLifeLogic::Ins)
            for (Card* c : CardLifeLogic::Ins->cardsList)
                if (c && !c->IsDestroyed() && c->Id() == p.cardId && seen++ == p.cardIndex) {
                    const ember::Vec3 at = c->Position();
                    screen = WorldToScreen({at.x, at.y, 0});
                    return true;
                }
        error = seen == 0
                    ? "no card " + std::to_string(p.cardId) + " on the table"
                    : "no card " + std::to_string(p.cardId) + ":" + std::to_string(p.cardIndex) +
                          " on the table (only " + std::to_string(seen) + " of that id)";
        return false;
    }
    if (p.element.empty()) {
        screen = WorldToScreen({p.x, p.y, 0});
        return true;
    }
    // known tells a name that does not exist from one whose node is missing or hidden right now,
    // so that a misspelling gets a different message.
    bool known = false;
    ember::Node* n = FindUiElement(p.element, &known);
    if (!known) {
        error = "no element named " + Quoted(p.element) + " (docs/driver.md lists them)";
        return false;
    }
    if (!n || n->IsDestroyed() || !n->ActiveInHierarchy()) {
        error = "element " + Quoted(p.element) + " is not shown";
        return false;
    }
    screen = ElementScreenCenter(*n);
    return true;
}

bool ScriptDriver::Press(ember::Vec2 screen, std::string& error) {
    if (engine_.input.IsPressed()) {
        error = "the pointer is already down (release it first)";
        return false;
    }
    // The event is given to the input first, and the one frame after it lets the game react before
    // the next command runs.
    engine_.input.PointerDown(screen);
    return RunFrames(1, error);
}

// There is no check that the pointer is down, so this also serves as a plain move of a released
// pointer.
bool ScriptDriver::DragTo(ember::Vec2 screen, std::string& error) {
    engine_.input.PointerMove(screen);
    return RunFrames(1, error);
}

bool ScriptDriver::Release(std::string& error) {
    if (!engine_.input.IsPressed()) {
        error = "the pointer is not down (press first)";
        return false;
    }
    // The pointer goes up where it last was, which is why a release takes no point.
    engine_.input.PointerUp(engine_.input.PointerScreen());
    return RunFrames(1, error);
}

bool ScriptDriver::Drop(ember::Vec2 a, ember::Vec2 b, std::string& error) {
    if (!Press(a, error))
        return false;
    // i starts at 1 because Press has already put the pointer at a, and the last step has t = 1,
    // which is b. From x = 100 to 200 the steps are 120, 140, 160, 180 and 200. With the press and
    // the release a drop takes seven frames.
    for (int i = 1; i <= kDropSteps; ++i) {
        const float t = float(i) / kDropSteps;
        if (!DragTo(a + (b - a) * t, error))
            return false;
    }
    return Release(error);
}

bool ScriptDriver::Click(const std::string& name, std::string& error) {
    // A row of a list scrolled out of view is scrolled into it first, as a player
    // would; a click that still cannot land on it fails the line.
    if (!ScrollIntoView(name, error))
        return false;
    // The point is worked out only after scrolling, since scrolling moves the element.
    ember::Vec2 screen;
    if (!ToScreen(ScriptPoint{0, 0, name}, screen, error))
        return false;
    if (engine_.input.IsPressed()) {
        error = "the pointer is down (release it first)";
        return false;
    }
    // The click must reach the element, not something drawn over it: what the
    // pointer hits is the element, a part of it, or the panel it lies on.
    ember::Node* n = FindUiElement(name);
    // ToScreen has just resolved the same name to a shown node, so n is not null in the loops
    // below.
    const ember::Node* hit = engine_.picker.PickGraphic(screen);
    bool reaches = !hit;  // nothing drawn there takes the pointer: the click goes nowhere
    // Going up from the hit accepts the element itself or a child of it, such as a label drawn on
    // a button.
    for (const ember::Node* h = hit; h && !reaches; h = h->Parent())
        reaches = h == n;
    // Going up from the element accepts a hit on a panel that contains it. A sibling or an
    // unrelated node matches in neither loop.
    for (const ember::Node* up = n->Parent(); up && !reaches; up = up->Parent())
        reaches = up == hit;
    // hit is not null in this branch, because a null hit has already set reaches.
    if (!reaches) {
        error = Quoted(name) + " is covered by '" + NodePath(*hit) + "'";
        return false;
    }
    // Down and up are both given before the single frame, so a click costs one frame and the
    // pointer is up again when it ends.
    engine_.input.PointerDown(screen);
    engine_.input.PointerUp(screen);
    return RunFrames(1, error);
}

bool ScriptDriver::ScrollIntoView(const std::string& name, std::string& error) {
    auto* item = dynamic_cast<ember::RectNode*>(FindUiElement(name));
    if (!item || item->IsDestroyed() || !item->ActiveInHierarchy())
        return true;  // ToScreen says why
    ember::ScrollView* list = nullptr;
    // The search starts at the parent and stops at the nearest list, so with nested lists only the
    // innermost one is scrolled.
    for (ember::Node* up = item->Parent(); up && !list; up = up->Parent())
        list = dynamic_cast<ember::ScrollView*>(up);
    if (!list)
        return true;
    list->ScrollIntoView(*item);
    // The corners are read after the scroll, so they give the item's new place.
    ember::Vec3 c[4];
    item->WorldCorners(c);
    const ember::Vec3 mid = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    // Only the centre has to be in view, because that is where Click aims. A row cut off at the
    // edge still passes.
    if (!list->ContainsWorldPoint({mid.x, mid.y})) {
        error = Quoted(name) + " lies outside the view of its list '" + NodePath(*list) + "'";
        return false;
    }
    return true;
}

// The conditions short-circuit: Click runs only for a node that exists and is active, and
// otherwise error is untouched.
bool ScriptDriver::ClickIfShown(const std::string& name, std::string& error) {
    ember::Node* node = FindUiElement(name);
    return !node || !node->ActiveInHierarchy() || Click(name, error);
}

// PutStack relies on the last condition when it uses CardLifeLogic::Ins, and ClickLoginButton
// takes the main scene without a table to be the start screen.
bool ScriptDriver::OnTable() const {
    return game_.InMainScene() && game_.stackSceneRoot && game_.stackSceneRoot->ActiveSelf() &&
           CardLifeLogic::Ins;
}

// name is the element to click, and what is the script's word for the command, used only to begin
// the messages.
bool ScriptDriver::ClickLoginButton(const char* name, const char* what, std::string& error) {
    if (!game_.InMainScene() || OnTable()) {
        error = std::string(what) + ": the start screen is not shown";
        return false;
    }
    ember::Node* btn = FindUiElement(name);
    if (!btn || !btn->ActiveInHierarchy()) {
        error = std::string(what) + ": there is no saved game to continue";
        return false;
    }
    return Click(name, error);
}

// Each id is checked while the list is built, and cards are made only after the loop, so one bad
// id leaves the table unchanged. No frame runs here, so a following card command acts at the same
// game time.
bool ScriptDriver::PutStack(const ScriptCommand& cmd, std::string& error) {
    if (!OnTable()) {
        error = "no game on the table (run new or continue first)";
        return false;
    }
    std::vector<CardData> list;
    for (int id : cmd.ids) {
        // A missing configuration manager is reported the same way as an id that has no entry.
        auto cfg = CfgMgr::Instance ? CfgMgr::Instance->Get<CardCfg>(CfgType::Card, id) : nullptr;
        if (!cfg) {
            error = "card id " + std::to_string(id) + " is not in the card table";
            return false;
        }
        if (id == SpecialCardId::Gold) {
            // A gold coin is one gold added to the purse the moment it is made.
            error = "card id " + std::to_string(id) +
                    " is the gold coin, which never lies on the table (sell a card for gold)";
            return false;
        }
        // A card as it comes new from its definition, restored where it is put.
        CardData d;
        d.id = id;
        // All cards of a stack get the same position. points[0] relies on the parser giving card
        // and stack their one point.
        d.pos = {cmd.points[0].x, cmd.points[0].y, 0};
        d.blood = cfg->Blood;
        d.provideFood = cfg->ProvideFood;
        d.diePersonId = SpecialCardId::Person;
        list.push_back(d);
    }
    CardLifeLogic::Ins->CreateCardGroupByData(list, true);
    uids_.See();
    return true;
}

// Points are indexed without a size check, so a command built by hand must carry as many as
// ScriptCommand lists for its op.
bool ScriptDriver::Execute(const ScriptCommand& cmd, std::string& error, bool& quit) {
    quit = false;
    switch (cmd.op) {
        case ScriptOp::New:
            return ClickLoginButton("LoginPanel.newGameBtn", "new", error);
        case ScriptOp::Continue:
            return ClickLoginButton("LoginPanel.continueBtn", "continue", error);
        case ScriptOp::Card:
        case ScriptOp::Stack:
            return PutStack(cmd, error);
        case ScriptOp::Press:
        case ScriptOp::Drag: {
            ember::Vec2 s;
            if (!ToScreen(cmd.points[0], s, error))
                return false;
            return cmd.op == ScriptOp::Press ? Press(s, error) : DragTo(s, error);
        }
        case ScriptOp::Release:
            return Release(error);
        case ScriptOp::Drop: {
            ember::Vec2 a, b;
            // Both ends are resolved before the press. A bad second point therefore fails with the
            // pointer still up, and a card used as the target is taken where it lay before the
            // drag.
            if (!ToScreen(cmd.points[0], a, error) || !ToScreen(cmd.points[1], b, error))
                return false;
            return Drop(a, b, error);
        }
        case ScriptOp::Click:
            return Click(cmd.text, error);
        case ScriptOp::Frames:
            return RunFrames(cmd.count, error);
        case ScriptOp::Wait: {
            // The small tolerance in the loop absorbs rounding in summed frame times. Ten frames
            // of 0.1 add up to 0.9999999999999999, and without it a wait of 1 would run an
            // eleventh frame.
            const double target = engine_.clock.Time() + cmd.seconds;
            long long still = 0;
            while (engine_.clock.Time() + 1e-9 < target) {
                const double before = engine_.clock.Time();
                if (!Frame())
                    return Failed(error);
                // Any advance of game time resets the count, so a slow game does not trip the
                // limit; only an unbroken run of still frames does.
                still = engine_.clock.Time() > before ? 0 : still + 1;
                if (still >= kStillFrames) {
                    error = "game time stands still";
                    return false;
                }
            }
            return true;
        }
        case ScriptOp::RealWait: {
            // This measures the real clock, so it also ends while game time stands still and needs
            // no still-frame count.
            const double target = engine_.clock.RealTime() + cmd.seconds;
            while (engine_.clock.RealTime() + 1e-9 < target)
                if (!Frame())
                    return Failed(error);
            return true;
        }
        case ScriptOp::Dump: {
            std::string state = Dump();
            if (cmd.text.empty()) {
                // A reader that went away (a closed pipe) ends the run: nobody hears it.
                out_ << state << '\n';
                // Without the flush the text could sit in the buffer and the test below would miss
                // a failed write.
                out_.flush();
                if (!out_) {
                    error = "cannot write the dump: standard output is closed";
                    return false;
                }
                return true;
            }
            std::string why;
            // The newline is added here too, so a dump has the same content in a file as on the
            // output stream.
            if (!ember::WriteWholeFile(cmd.text, state + '\n', why)) {
                error = "cannot write the dump to " + Quoted(cmd.text, 300) + " (" + why + ")";
                return false;
            }
            return true;
        }
        case ScriptOp::Screenshot:
            if (!platform_.GetRenderer().Screenshot(cmd.text)) {
                error = "cannot write the screenshot " + Quoted(cmd.text, 300);
                return false;
            }
            return true;
        case ScriptOp::Key:
            engine_.input.KeyDown(int(cmd.count));
            return RunFrames(1, error);
        case ScriptOp::Pad:
            engine_.input.PadButtonDown(int(cmd.count));
            return RunFrames(1, error);
        case ScriptOp::Wheel: {
            ember::Vec2 s;
            if (!ToScreen(cmd.points[0], s, error))
                return false;
            engine_.input.Wheel(s, cmd.lines);
            return RunFrames(1, error);
        }
        case ScriptOp::Quit:
            // This only raises the flag. Run ends the script when it sees it, and no further frame
            // is run.
            quit = true;
            return true;
    }
    // Each case above returns, so this is reached only for a value outside the enumeration.
    return true;
}

// One line of the script; false at the end. A line longer than any command is
// an error, so a file of endless bytes (/dev/zero) cannot eat the memory.
ScriptDriver::LineRead ScriptDriver::ReadLine(std::istream& in, std::string& line) {
    line.clear();
    // Bytes are taken straight from the buffer, one at a time, so the length can be checked before
    // each is stored. The stream does not notice the end by itself this way, hence the explicit
    // eofbit below.
    std::streambuf* buf = in.rdbuf();
    if (!buf || !in.good())
        return in.bad() ? LineRead::Error : LineRead::End;
    while (true) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts. "a\nb" gives a, then b, and the next
            // call finds the stream no longer good and reports the end.
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n')
            return LineRead::Line;
        // The newline test comes first, so a line of exactly 65536 bytes is accepted and one more
        // byte is too long. The bytes read so far stay in line for Run's message.
        if (line.size() >= kMaxLineBytes)
            return LineRead::TooLong;
        line += char(c);
    }
}

int ScriptDriver::Run(std::istream& script, std::string& error, int firstLine) {
    std::string line;
    // Each line is read, parsed and run before the next is read, so the commands above a malformed
    // line have already taken effect. Blank and comment lines are counted too, which keeps the
    // numbers true to the script.
    for (int lineNo = firstLine;; ++lineNo) {
        LineRead read = LineRead::Error;
        // ReadLine works on the buffer directly, so an exception thrown by the buffer arrives here
        // instead of turning into a stream state.
        try {
            read = ReadLine(script, line);
        } catch (const std::exception& e) {
            error = "line " + std::to_string(lineNo) + ": cannot be read (" + e.what() + ")";
            return 1;
        }
        if (read == LineRead::End)
            return 0;
        if (read == LineRead::Error) {
            error = "line " + std::to_string(lineNo) + ": cannot be read";
            return 1;
        }
        if (read == LineRead::TooLong) {
            error = "line " + std::to_string(lineNo) + ": longer than " +
                    std::to_string(kMaxLineBytes) + " bytes, starting " + Quoted(line);
            return 1;
        }
        std::optional<ScriptCommand> cmd;
        std::string why;
        bool quit = false;
        // A parse failure skips Execute, and a blank line leaves cmd empty and passes. Either step
        // puts its message in why, to which the line number is added.
        if (!ParseScriptLine(line, lineNo, cmd, why) || (cmd && !Execute(*cmd, why, quit))) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return 1;
        }
        // The game itself may end the run (the network notice's button), as quit does.
        if (quit || game_.QuitRequested())
            return 0;
    }
}

int RunScriptFile(const std::string& path, ember::Engine& engine, Game& game,
                  ember::Platform& platform) {
    // input owns the stream that Run reads, so it must live until Run returns.
    ScriptInput input;
    if (std::string why; !input.Open(path, why)) {
        std::cerr << "emberdeck: cannot read the script " << Quoted(path, 300) << ": " << why
                  << '\n';
        return 1;
    }
    std::istream* in = &input.Stream();
    // Creating the driver already enters the main scene, so it happens only once the script has
    // been opened. Dumps go to standard output and failures to standard error, which keeps the two
    // apart.
    ScriptDriver driver(engine, game, platform, std::cout);
    std::string error;
    int status = driver.Run(*in, error);
    if (status != 0)
        std::cerr << "emberdeck: " << Quoted(path, 300) << ": " << error << '\n';
    return status;
}

}  // namespace emberdeck
