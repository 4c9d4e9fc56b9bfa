// The desktop backend: one resizable, high-DPI window drawn in software and
// shown with one copy a frame, paced to 120 frames a second (unless told to run
// free); mouse and touch feeding the one pointer, the wheel scrolling the list under it, keys and
// game controllers driving the selection, Ctrl+Q and the close button quitting, and the game's own
// mixer on the sound card when a device opens.
#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/CameraFit.h"
#include "engine/backend/Platform.h"
#include "engine/backend/WindowFit.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Camera.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ember {

namespace {

// Joins one SDL window, its input and its frame timing behind the Platform interface. Create
// starts SDL and builds the object only once a window exists, so the destructor can take down
// pads, renderer, window and SDL in that order. PollEvents is the beat of a frame: it waits for
// its turn, measures the time step, fits the camera to the window's pixels, drains the event queue
// into the router and then lets StickSteps repeat a held stick. finger_ and mouseDown_ shut each
// other out, so one press at a time reaches the router.
constexpr float kLongestFrame = 0.1f;      // after a stall the game steps at most this much
constexpr double kPacedFrame = 1.0 / 120;  // the rate the game is made for
constexpr int kTitleBarRoom = 32;          // display points kept for the window's title bar

Reachability AskInterfaces() {
#ifdef __EMSCRIPTEN__
    // A page sees no interfaces; the browser says whether it is online.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; })
               ? Reachability::ReachableViaLocalAreaNetwork
               : Reachability::NotReachable;
#endif
    // The answer leans towards reachable: when the list cannot be read the network is not ruled
    // out, while a list that was read must show a live interface.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::ErrorOnce("network: the device's interfaces cannot be read; taken as reachable");
        return Reachability::ReachableViaLocalAreaNetwork;
    }
    bool up = false;
    // Stops at the first match. ifa_addr can be null for an interface without an address, and such
    // an entry does not count; with just the loopback up the result is NotReachable.
    for (ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

class SdlPlatform : public Platform {
public:
    // Returns null after logging the reason when SDL or the window fails; a missing controller
    // subsystem is merely noted.
    static std::unique_ptr<SdlPlatform> Create(const WindowOptions& opts,
                                               const std::string& dataDir) {
        // The hints come before SDL_Init and the window, as SDL reads them while it sets those up.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // Left on, one click could arrive as a mouse event and as a finger event too.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is not a finger
        // The frame is drawn in software: the window system's own surface shows it
        // (XShm on X11) without loading a GL driver for one copy.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("no window: SDL did not start (") + SDL_GetError() + ")");
            return nullptr;
        }
        // A game controller is welcome but not needed: without one the game plays on.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Info(std::string("controller: none can be used (") + SDL_GetError() + ")");
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (opts.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        // The floors keep a zero or negative size in the options from reaching SDL.
        int w = std::max(opts.width, 160), h = std::max(opts.height, 120);
        SDL_Rect usable{};
        // When fitting is off, the window is fullscreen or the display's bounds cannot be read,
        // the asked size stays and the window is centred.
        if (opts.fitToDisplay && !opts.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            const WindowRect at =
                FitWindowToDisplay(w, h, {usable.x, usable.y, usable.w, usable.h}, kTitleBarRoom);
            if (at.w != w || at.h != h)
                Log::Info("window: " + std::to_string(w) + "x" + std::to_string(h) +
                          " does not fit the display; opened at " + std::to_string(at.w) + "x" +
                          std::to_string(at.h));
            x = at.x;
            y = at.y;
            w = at.w;
            h = at.h;
        }
        SDL_Window* win = SDL_CreateWindow("Emberdeck", x, y, w, h, flags);
        // No SdlPlatform exists yet whose destructor would shut SDL down, so it is done here by
        // hand.
        if (!win) {
            Log::Error(std::string("no window: ") + SDL_GetError());
            SDL_Quit();
            return nullptr;
        }
        SDL_SetWindowMinimumSize(win, 320, 180);
        // The constructor is private, out of reach of std::make_unique. From here the object owns
        // the window, and opts.vsync becomes paced_.
        return std::unique_ptr<SdlPlatform>(new SdlPlatform(win, dataDir, opts.vsync));
    }

    ~SdlPlatform() override {
        // The pads are raw SDL handles and must be closed while SDL still runs.
        for (SDL_GameController* pad : pads_)
            SDL_GameControllerClose(pad);
        // Members are destroyed after this body, which would leave the renderer holding a pointer
        // to a dead window; it is dropped by hand first.
        renderer_.reset();
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool PollEvents(InputRouter& input, Camera& camera) override {
        auto now = std::chrono::steady_clock::now();
        if (paced_) {
            // Frames start on a steady beat: wait for the next one instead of
            // spinning; a late frame starts the beat again from now.
            const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(kPacedFrame));
            // With a period of 8.33 ms and a frame due at 100 ms: arriving at 97 sleeps until 100;
            // arriving at 104 goes on at once and the next is still due at 108.33; arriving at 110
            // is more than a period late, so the beat moves to 110 and the next is due at 118.33.
            if (frames_ == 0 || now > due_ + period) {
                due_ = now;
            } else if (now < due_) {
                std::this_thread::sleep_until(due_);
                // The clock is read again so that the time slept counts in this frame's step.
                now = std::chrono::steady_clock::now();
            }
            due_ += period;
        }
        // The statistics take the true time between frames, without the cap put on delta_ below.
        if (frames_ > 0)
            stats_.Add(std::chrono::duration<double>(now - last_).count());
        // Taken at the second call, so it spans everything the caller did for the first frame.
        if (frames_ == 1)
            stats_.firstFrameSeconds = std::chrono::duration<double>(now - start_).count();
        // On the first call last_ holds no real time yet, hence the fixed step. Later a stall of 2
        // s gives a step of 0.1 s, and the rest is dropped, not made up.
        delta_ = frames_ == 0
                     ? 1 / 60.0f
                     : std::min(kLongestFrame, std::chrono::duration<float>(now - last_).count());
        last_ = now;
        ++frames_;

        // The camera is fitted before the events are read, so pointer positions meet a camera of
        // the current size.
        int ow = 0, oh = 0;
        renderer_->OutputSize(ow, oh);
        FitCamera(camera, ow, oh);
        int ww = 0, wh = 0;
        // A window 1280 points wide with 2560 pixels gives kx = 2, so a click at 100 lands at 200.
        // A size of zero gives 1 in place of a division by zero.
        SDL_GetWindowSize(window_, &ww, &wh);
        // Events come in window points; the camera counts output pixels (high DPI).
        float kx = ww > 0 ? float(ow) / ww : 1, ky = wh > 0 ? float(oh) / wh : 1;

        SDL_Event e;
        bool running = true;
        // A quit does not break the loop: the rest of the queue is still delivered before false is
        // returned.
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_KEYDOWN:
                    // Ctrl+Q is tested first, so it does not reach the router as a plain q. The
                    // system's key repeat passes only for codes above 0xFF.
                    if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL))
                        running = false;
                    else if (int key = KeyOf(e.key.keysym.sym);
                             key && (!e.key.repeat || Repeats(key)))
                        input.KeyDown(key);
                    break;
                // Here SDL's which is a device index, while in the removal event it is an instance
                // id; the two must not be mixed.
                case SDL_CONTROLLERDEVICEADDED:
                    OpenController(e.cdevice.which);
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    CloseController(e.cdevice.which);
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                    if (int b = PadButtonOf(e.cbutton.button); b >= 0)
                        input.PadButtonDown(b);
                    break;
                // Only the position is stored. SDL reports an axis when it changes, so the steps
                // of a stick held still come from StickSteps.
                case SDL_CONTROLLERAXISMOTION:
                    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                        stickX_ = e.caxis.value / 32767.0f;
                    else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                        stickY_ = e.caxis.value / 32767.0f;
                    break;
                // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID; they are
                // dropped, or one touch would press twice.
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                        finger_ < 0)
                        input.PointerDown({e.button.x * kx, e.button.y * ky}), mouseDown_ = true;
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0)
                        input.PointerMove({e.motion.x * kx, e.motion.y * ky});
                    break;
                // Needs a press that was let through: the release of a press ignored while a
                // finger was down is ignored as well.
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                        mouseDown_)
                        input.PointerUp({e.button.x * kx, e.button.y * ky}), mouseDown_ = false;
                    break;
                case SDL_MOUSEWHEEL: {
                    if (e.wheel.which == SDL_TOUCH_MOUSEID)
                        break;
                    // preciseY may be a fraction of a line, as touchpads send; a flipped direction
                    // is turned back so the sign means the same on every system.
                    float lines = e.wheel.preciseY;
                    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                        lines = -lines;
                    input.Wheel({e.wheel.mouseX * kx, e.wheel.mouseY * ky}, lines);
                    break;
                }
                // One finger is the pointer; a second finger is ignored until the first lifts.
                case SDL_FINGERDOWN:
                    // Finger positions run from 0 to 1 across the window, so they are scaled by
                    // the output size and not by kx and ky: 0.5 of 2560 pixels is 1280.
                    if (finger_ < 0 && !mouseDown_) {
                        finger_ = long(e.tfinger.fingerId);
                        input.PointerDown({e.tfinger.x * ow, e.tfinger.y * oh});
                    }
                    break;
                case SDL_FINGERMOTION:
                    if (long(e.tfinger.fingerId) == finger_)
                        input.PointerMove({e.tfinger.x * ow, e.tfinger.y * oh});
                    break;
                case SDL_FINGERUP:
                    if (long(e.tfinger.fingerId) == finger_) {
                        input.PointerUp({e.tfinger.x * ow, e.tfinger.y * oh});
                        // Back to -1, no finger. Another finger already resting on the screen does
                        // not take over; it has to come down anew.
                        finger_ = -1;
                    }
                    break;
                case SDL_WINDOWEVENT:
                    // ow and oh are refreshed too, since finger events later in this same batch
                    // are scaled by them.
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        renderer_->OutputSize(ow, oh);
                        FitCamera(camera, ow, oh);
                    } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                        // The frame itself may be unchanged, in which case Present() would skip
                        // the copy and leave the uncovered window stale.
                        renderer_->ShowAgain();
                    } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                               e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                        focused_ = false;
                    } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                               e.window.event == SDL_WINDOWEVENT_RESTORED) {
                        focused_ = true;
                    }
                    break;
                default:
                    break;
            }
        }
        // Runs after the queue is drained, to see the newest stick position, and on every poll, as
        // a held stick may send no events.
        StickSteps(input, now);
        return running;
    }

    float FrameDelta() override { return delta_; }
    bool Focused() const override { return focused_; }

    // A network interface that is up and not the loopback counts as the local
    // network; asked at most once a second.
    Reachability InternetReachability() override {
        // The offline switch wins before the cached answer is looked at or renewed.
        if (offline)
            return Reachability::NotReachable;
        const auto now = std::chrono::steady_clock::now();
        // reachAsked_ makes the first call ask whatever the clock says. After an answer at 0 s, a
        // call at 0.4 s gets the stored one and a call at 1 s asks again.
        if (!reachAsked_ || now - reachAskedAt_ >= std::chrono::seconds(1)) {
            reachAsked_ = true;
            reachAskedAt_ = now;
            reach_ = AskInterfaces();
        }
        return reach_;
    }
    Renderer& GetRenderer() override { return *renderer_; }
    std::unique_ptr<AudioDevice> CreateAudio() override {
        // The caller gets a device either way and needs no null check.
        if (auto audio = SdlAudio::Open())
            return audio;
        return std::make_unique<NullAudio>();
    }

private:
    // SDL's key codes as the router's: ASCII for the printable ones, the arrows,
    // the page keys and the keypad's Enter by name; 0 for any other key.
    static int KeyOf(SDL_Keycode sym) {
        switch (sym) {
            case SDLK_UP:
                return InputRouter::KeyArrowUp;
            case SDLK_DOWN:
                return InputRouter::KeyArrowDown;
            case SDLK_LEFT:
                return InputRouter::KeyArrowLeft;
            case SDLK_RIGHT:
                return InputRouter::KeyArrowRight;
            case SDLK_PAGEUP:
                return InputRouter::KeyPageUp;
            case SDLK_PAGEDOWN:
                return InputRouter::KeyPageDown;
            case SDLK_KP_ENTER:
                return InputRouter::KeyEnter;
            default:
                // The letter a (97), Return (13) and Escape (27) pass as they are. SDL's codes for
                // keys without a character lie far above 127, which is why the keypad's Enter
                // needs its own case.
                return sym > 0 && sym < 128 ? int(sym) : 0;
        }
    }
    // Held, the arrows and the page keys go on moving the selection.
    static bool Repeats(int key) { return key > 0xFF; }

    // Gives -1 for a button without a match. The caller tests for b >= 0, so 0 would count as a
    // button here, unlike in KeyOf.
    static int PadButtonOf(Uint8 b) {
        switch (b) {
            case SDL_CONTROLLER_BUTTON_A:
                return InputRouter::PadA;
            case SDL_CONTROLLER_BUTTON_B:
                return InputRouter::PadB;
            case SDL_CONTROLLER_BUTTON_X:
                return InputRouter::PadX;
            case SDL_CONTROLLER_BUTTON_Y:
                return InputRouter::PadY;
            case SDL_CONTROLLER_BUTTON_BACK:
                return InputRouter::PadBack;
            case SDL_CONTROLLER_BUTTON_START:
                return InputRouter::PadStart;
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
                return InputRouter::PadLeftShoulder;
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
                return InputRouter::PadRightShoulder;
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
                return InputRouter::PadUp;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                return InputRouter::PadDown;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                return InputRouter::PadLeft;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                return InputRouter::PadRight;
            default:
                return -1;
        }
    }

    void OpenController(int index) {
        // A joystick for which SDL has no controller mapping is passed over silently.
        if (!SDL_IsGameController(index))
            return;
        if (SDL_GameController* pad = SDL_GameControllerOpen(index)) {
            // SDL may know no name for the pad and return null, which must not reach std::string.
            Log::Info(std::string("controller: ") +
                      (SDL_GameControllerName(pad) ?: "a game controller") + " is ready");
            pads_.push_back(pad);
        } else {
            Log::Error(std::string("controller: it cannot be opened (") + SDL_GetError() + ")");
        }
    }
    // The pads are kept as handles, so each is asked for its instance id to find the one that
    // left. Erasing spoils the iterator, hence the return straight after.
    void CloseController(SDL_JoystickID id) {
        for (auto it = pads_.begin(); it != pads_.end(); ++it)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
                SDL_GameControllerClose(*it);
                pads_.erase(it);
                // Without this the last push of an unplugged pad would go on stepping; at zero the
                // next StickSteps also clears stickDir_.
                stickX_ = stickY_ = 0;
                return;
            }
    }

    // The left stick pushed past half way is an arrow, again and again while it
    // is held, the first repeat later than the rest, as a held key repeats.
    void StickSteps(InputRouter& input, std::chrono::steady_clock::time_point now) {
        constexpr float kPush = 0.5f;
        int dir = 0;
        // The axis pushed further decides, and a tie goes to the horizontal: (-0.7, 0.6) is left.
        // SDL's y grows downwards, so a negative y is up.
        if (std::abs(stickX_) >= std::abs(stickY_)) {
            if (stickX_ <= -kPush)
                dir = InputRouter::PadLeft;
            else if (stickX_ >= kPush)
                dir = InputRouter::PadRight;
        } else if (stickY_ <= -kPush) {
            dir = InputRouter::PadUp;
        } else if (stickY_ >= kPush) {
            dir = InputRouter::PadDown;
        }
        // A stick pushed right at 0 ms steps at once, then at about 400, 540 and 680 ms. Coming
        // back to the middle stores 0 and sends nothing, so the next push steps at once again.
        if (dir != stickDir_) {
            stickDir_ = dir;
            if (dir) {
                input.PadButtonDown(dir);
                stickNext_ = now + std::chrono::milliseconds(400);
            }
        } else if (dir && now >= stickNext_) {
            input.PadButtonDown(dir);
            // Counted from now and not from the missed time, so a slow frame gives one step and no
            // burst.
            stickNext_ = now + std::chrono::milliseconds(140);
        }
    }

    // Members are set in the order they are declared, so start_ is read once the renderer has been
    // made.
    SdlPlatform(SDL_Window* win, const std::string& dataDir, bool paced)
        : window_(win),
          paced_(paced),
          renderer_(std::make_unique<WindowRenderer>(win, dataDir)),
          start_(std::chrono::steady_clock::now()) {}

    SDL_Window* window_;
    bool paced_;
    std::unique_ptr<WindowRenderer> renderer_;
    // last_ and due_ mean nothing until the first poll has set them; frames_ == 0 guards their
    // use.
    std::chrono::steady_clock::time_point start_, last_, due_;
    long frames_ = 0;
    float delta_ = 1 / 60.0f;
    bool reachAsked_ = false;
    std::chrono::steady_clock::time_point reachAskedAt_;
    Reachability reach_ = Reachability::ReachableViaLocalAreaNetwork;
    long finger_ = -1;
    bool mouseDown_ = false;
    bool focused_ = true;
    // Open handles owned by this object, closed on removal or in the destructor.
    std::vector<SDL_GameController*> pads_;
    float stickX_ = 0, stickY_ = 0;
    int stickDir_ = 0;
    std::chrono::steady_clock::time_point stickNext_;
};

}  // namespace

// The class is local to this file, so this is the way in for the rest of the engine; a null from
// Create is passed on.
std::unique_ptr<Platform> CreateSdlPlatform(const WindowOptions& opts, const std::string& dataDir) {
    return SdlPlatform::Create(opts, dataDir);
}

}  // namespace ember
