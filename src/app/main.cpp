// The desktop program: flags, the backend, and the loop that runs one Game frame
// and draws it, until the window closes or --frames have run.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "app/CheckData.h"
#include "app/FitCheck.h"
#include "app/Options.h"
#include "app/PlayerBot.h"
#include "app/ScriptDriver.h"
#include "app/SoakBot.h"
#include "app/WebProbe.h"
#include "engine/Engine.h"
#include "engine/audio/OfflineAudio.h"
#include "engine/backend/Platform.h"
#include "engine/log/Log.h"
#include "engine/store/SqliteStore.h"
#include "game/Game.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace fs = std::filesystem;

namespace {

// The save folder is made if missing; false when it cannot be made or written.
bool PrepareSaveDir(const std::string& dir, std::string& why) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    fs::path probe = fs::path(dir) / ".emberdeck-write-test";
    if (FILE* f = std::fopen(probe.c_str(), "w")) {
        std::fclose(f);
        fs::remove(probe, ec);
        return true;
    }
    why = "not writable";
    return false;
}

// One frame of the window: input, the game, the fit check, the drawing. False once the
// game has ended (the window closed or the player quit), after saving it.
struct FrameLoop {
    ember::Platform& platform;
    ember::Engine& engine;
    emberdeck::Game& game;
    ember::Renderer& renderer;
    int checkedW = 0, checkedH = 0;

    bool Step() {
        if (!platform.PollEvents(engine.input, engine.camera)) {
            game.SaveOnQuit();
            return false;
        }
        game.SetFocused(platform.Focused());
        game.Frame(platform.FrameDelta());
        // Once per window size, after the frame that refitted to it: is it all in view?
        if (game.InMainScene() &&
            (engine.camera.pixelWidth != checkedW || engine.camera.pixelHeight != checkedH)) {
            checkedW = engine.camera.pixelWidth;
            checkedH = engine.camera.pixelHeight;
            emberdeck::LogFitCheck(engine.camera);
        }
        renderer.Draw(engine.world, engine.camera);
        renderer.Present();
        if (game.QuitRequested()) {
            game.SaveOnQuit();
            return false;
        }
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
#ifndef __EMSCRIPTEN__
    // A reader that closes the driver's pipe must not kill the game mid-save: the
    // write fails instead, and the driver ends its run with a message.
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
    // A write past the file-size limit then fails like one on a full disk, and the
    // writer says so, instead of the signal ending the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    emberdeck::Options opts;
    std::string error;
    switch (emberdeck::ParseOptions(argc, argv, opts, error)) {
        case emberdeck::ParseResult::Help:
            std::fputs(emberdeck::Usage().c_str(), stdout);
            return 0;
        case emberdeck::ParseResult::Version:
            std::printf("emberdeck %s\n", emberdeck::VersionText());
            return 0;
        case emberdeck::ParseResult::Error:
            std::fprintf(stderr, "emberdeck: %s\n", error.c_str());
#ifdef __EMSCRIPTEN__
            // The flags come from the page's address: say so there, not on a blank page.
            EM_ASM(
                {
                    if (Module.emberCannotStart)
                        Module.emberCannotStart(UTF8ToString($0));
                },
                error.c_str());
#endif
            return 2;
        case emberdeck::ParseResult::Ok:
            break;
    }

    std::string dataDir = opts.dataDir.empty() ? emberdeck::DefaultDataDir(argv[0]) : opts.dataDir;
    std::error_code ec;
    if (!fs::is_directory(dataDir, ec)) {
        std::fprintf(stderr, "emberdeck: data folder '%s' not found (pass --data-dir DIR)\n",
                     dataDir.c_str());
        return 1;
    }
    if (opts.checkData)
        return emberdeck::RunCheckData(dataDir);
    std::string saveDir = opts.saveDir.empty() ? emberdeck::DefaultSaveDir() : opts.saveDir;
    std::string why;
    bool canSave = PrepareSaveDir(saveDir, why);
    if (!canSave)
        std::fprintf(stderr,
                     "emberdeck: cannot write saves to '%s' (%s); this game will not be kept\n",
                     saveDir.c_str(), why.c_str());

    uint64_t seed = opts.seed ? *opts.seed : std::random_device{}();
    ember::Log::Info("seed " + std::to_string(seed) + " (replay with --seed " +
                     std::to_string(seed) + ")");

    if (opts.watch)
        opts.headless = false;
#ifdef __EMSCRIPTEN__
    // The page is the window: its size to start with, and the browser paces the frames.
    opts.windowWidth = EM_ASM_INT({ return window.innerWidth || 1280; });
    opts.windowHeight = EM_ASM_INT({ return window.innerHeight || 720; });
    opts.windowGiven = true;  // the page's own size, never made smaller
    opts.vsync = false;
#endif
    std::unique_ptr<ember::Platform> platform =
        opts.headless
            ? ember::CreateHeadlessPlatform(opts.windowWidth, opts.windowHeight, opts.fps, dataDir)
            : ember::CreateSdlPlatform(
                  ember::WindowOptions{opts.windowWidth, opts.windowHeight, opts.fullscreen,
                                       opts.vsync, !opts.windowGiven},
                  dataDir);
    if (!platform) {
        std::fprintf(stderr, "emberdeck: could not start the %s backend (see the log above)\n",
                     opts.headless ? "headless" : "window");
        return 1;
    }

    platform->offline = opts.offline;
    ember::EngineConfig config{dataDir, saveDir, seed};
    auto store =
        std::make_unique<ember::SqliteStore>((fs::path(saveDir) / "emberdeck.db").string());
    if (store->IsHeldByAnotherCopy())
        std::fprintf(stderr,
                     "emberdeck: another copy of the game is using the saves in '%s'; this one "
                     "runs without saving\n",
                     saveDir.c_str());
    // Frame times are kept only for the report that asks for them.
    if (opts.stats)
        platform->Stats().Keep();
    // --audio-out: the sound goes to a recording instead of the sound card.
    std::unique_ptr<ember::AudioDevice> audio;
    ember::OfflineAudio* recording = nullptr;
    if (opts.audioOut.empty()) {
        audio = platform->CreateAudio();
    } else {
        auto offline = std::make_unique<ember::OfflineAudio>();
        recording = offline.get();
        audio = std::move(offline);
    }
    ember::Engine engine(config, std::move(store), std::move(audio));
    engine.internetReachability = [p = platform.get()] { return p->InternetReachability(); };
    emberdeck::GameOptions gameOptions;
    gameOptions.noHost = opts.noHost;
    gameOptions.language = opts.language;
    gameOptions.splashSeconds = opts.splashSeconds;
    gameOptions.headless = opts.headless;
    // The soak and player bots play ordinary games: the tutorial is out of their way.
    gameOptions.tutorial = opts.skipTutorial || opts.soakYears > 0 || opts.botYears > 0
                               ? emberdeck::TutorialLaunch::Skip
                               : emberdeck::TutorialLaunch::Auto;
    emberdeck::Game game(engine, gameOptions);
    const bool playable = game.TablesFault().empty();
    if (!playable) {
        // One line for whoever started it; the splash screen says it to the player, and
        // nothing is played on half the tables.
        std::string fault = game.TablesFault();
        for (char& c : fault)
            if (c == '\n' || c == '\r')
                c = ' ';
        std::fprintf(stderr, "emberdeck: the game's tables did not load, so it cannot start: %s\n",
                     fault.c_str());
        if (!opts.script.empty() || opts.botYears > 0 || opts.soakYears > 0)
            return 1;
        if (opts.headless && opts.frames == 0)
            opts.frames = 1;
    }
    // --stats reports after whatever ran the frames: the window, a script or a bot.
    // A script read from standard input answers its dumps there: nothing else may be
    // written to it, the report goes to standard error.
    auto report = [&](int status) {
        if (opts.stats)
            std::fprintf(opts.script == "-" ? stderr : stdout, "stats: %s\n",
                         platform->Stats().Report().c_str());
        if (recording) {
            std::string error;
            if (!recording->WriteWav(opts.audioOut, error)) {
                std::fprintf(stderr, "emberdeck: cannot write the sound to '%s' (%s)\n",
                             opts.audioOut.c_str(), error.c_str());
                return 1;
            }
            const ember::Loudness l = recording->Measure();
            std::fprintf(stderr,
                         "audio: %s: %.1f s, %.1f LUFS integrated, true peak %.1f dBFS, sample "
                         "peak %.1f dBFS\n",
                         opts.audioOut.c_str(), recording->Seconds(), l.integrated, l.truePeak,
                         l.samplePeak);
        }
        return status;
    };
    if (!opts.script.empty())
        return report(emberdeck::RunScriptFile(opts.script, engine, game, *platform));
    if (opts.botYears > 0)
        return report(
            emberdeck::RunPlayerBot(opts.botYears, opts.botGreedy, seed, engine, game, *platform));
    if (opts.soakYears > 0)
        return report(emberdeck::RunSoak(opts.soakYears, seed, engine, game, *platform));

    ember::Renderer& renderer = platform->GetRenderer();
#ifdef __EMSCRIPTEN__
    // The page owns the loop: the browser calls one frame per display refresh. main
    // never returns from this call (emscripten unwinds it), so its objects stay alive
    // for the frames.
    FrameLoop loop{*platform, engine, game, renderer};
    emberdeck::InstallWebProbe(engine, game, *platform);
    EM_ASM({ Module.emberRunning = true; });
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto* l = static_cast<FrameLoop*>(arg);
            const double start = emscripten_get_now();
            const bool more = l->Step();
            emberdeck::RecordWebFrame(float(emscripten_get_now() - start));
            if (!more) {
                emscripten_cancel_main_loop();
                // The page puts up its closing screen (a page cannot close itself).
                EM_ASM({
                    Module.emberRunning = false;
                    if (Module.emberEnded)
                        Module.emberEnded();
                });
            }
        },
        &loop, 0, 1);
#else
    FrameLoop loop{*platform, engine, game, renderer};
    for (int frame = 0; opts.frames == 0 || frame < opts.frames; ++frame)
        if (!loop.Step())
            break;
#endif
    int status = playable ? 0 : 1;
    if (!opts.screenshot.empty() && !renderer.Screenshot(opts.screenshot))
        status = 1;
    return report(status);
}
