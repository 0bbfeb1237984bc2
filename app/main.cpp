// The game's executable. By default it runs headless: it steps the game at 60 frames per
// second of game time as fast as the machine allows and prints what the game logs. With
// --window it plays in a desktop window instead (engine/window).
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "content/core/ContentTables.h"
#include "content/core/DataFolderSetup.h"
#include "content/run/Autopilot.h"
#include "content/run/EnemyOnDemand.h"
#include "content/run/HeadlessRun.h"
#include "content/scene/GameScene.h"
#include "content/services/StartScene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/DataFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/services/RegionInfo.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowRunner.h"

namespace {

// Turns the command line into one run of the game. The small parsers give an empty optional for
// text they refuse, so main can answer with one line and exit code 2; a window, table, data
// folder, screenshot or save that fails gives 1. Most values are checked first, then come the
// window, the input script, the content tables and the data folder, in that order. Only after
// those are the clock and the service answers set, the world built and the scene bound to the
// script. One HeadlessRun holds the script in both modes: it steps the frames itself when
// headless, and is fed before each step when a window runs them.
constexpr const char* kProgramName = "velkaron";

struct Tap {
    float x = 0, y = 0;
    double time = 0;
};

// "X,Y@T": a screen point in pixels (origin bottom-left) and a time in seconds of the
// runner's clock; none when malformed or off the screen.
std::optional<Tap> ParseTap(const std::string& text) {
    // The bounds below come from engine::Screen, so the resolution must be set before a tap is
    // parsed.
    Tap tap;
    int used = 0;
    // %n stores how many characters were read and does not count towards the result, hence 3 and
    // not 4.
    if (std::sscanf(text.c_str(), "%f,%f@%lf%n", &tap.x, &tap.y, &tap.time, &used) != 3) return std::nullopt;
    if (used != static_cast<int>(text.size())) return std::nullopt;
    // scanf also reads "nan" and "inf". NaN has to be caught here, because each comparison with it
    // in the range check below would be false and let it through.
    if (!std::isfinite(tap.x) || !std::isfinite(tap.y) || !std::isfinite(tap.time) || tap.time < 0)
        return std::nullopt;
    // Both edges count as on the screen: at 1080x1920 the point 1080,1920 is taken and 1080.5,0 is
    // not.
    if (tap.x < 0 || tap.y < 0 || tap.x > engine::Screen::Width() || tap.y > engine::Screen::Height())
        return std::nullopt;
    return tap;
}

// A frame count: decimal digits alone, within 0..2147483647.
std::optional<int> ParseFrames(const std::string& text) {
    int frames = 0;
    // from_chars skips no leading spaces and takes no plus sign, and it reports a number too large
    // for int through ec instead of wrapping. The end pointer must reach the end of the text, so
    // "60x" is refused too.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || frames < 0)
        return std::nullopt;
    return frames;
}

// "WxH" in pixels, each side 1..8192.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    int w = 0, h = 0, used = 0;
    // As with the taps, the character count must match the whole text: "540x960" is 7 characters
    // and passes, "540x960px" stops at 7 of 9 and is refused.
    if (std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &used) != 2 || used != static_cast<int>(text.size()))
        return std::nullopt;
    if (w < 1 || h < 1 || w > 8192 || h > 8192) return std::nullopt;
    return std::pair{w, h};
}

// Seconds of game time as whole frames, rounded up; none unless finite, from 0 and within
// the frame count's range.
std::optional<int> ParseSeconds(const std::string& text) {
    double seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // "inf" and "nan" parse as doubles, so they need their own check. The limit is tested on the
    // product, before the cast to int, which would be undefined for a value that does not fit.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
        seconds < 0 || seconds * 60.0 > 2147483647.0)
        return std::nullopt;
    // The tiny subtraction keeps rounding noise from adding a frame: 4.15 * 60 comes out a hair
    // above 249 in doubles, and ceil alone would make it 250. A real fraction still rounds up, so
    // 0.01 s, or 0.6 of a frame, runs 1 frame.
    return static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
}

// How the local store and advert service answer: as the options say, else the player in a
// window and a willing one headless.
struct ServiceAnswers {
    engine::LocalStoreService::Answer store = engine::LocalStoreService::Answer::Buy;
    engine::LocalAdvertService::Answer advert = engine::LocalAdvertService::Answer::Watched;
    bool advertsLoaded = true;

    // A local service that is not there is passed over. The one loaded flag drives rewarded and
    // interstitial adverts alike.
    void Apply() const {
        if (engine::LocalStoreService* s = engine::Services::GetLocalStore()) s->answer = store;
        if (engine::LocalAdvertService* a = engine::Services::GetLocalAdverts()) {
            a->answer = advert;
            a->rewardedAvailable = a->interstitialAvailable = advertsLoaded;
        }
    }
};

// None when either text is not one of its answers; empty texts take the default.
std::optional<ServiceAnswers> ParseServiceAnswers(const std::string& store, const std::string& advert, bool windowed) {
    using S = engine::LocalStoreService::Answer;
    using A = engine::LocalAdvertService::Answer;
    // Starts from the headless defaults, so a branch below only has to set what differs.
    ServiceAnswers a;
    if (store.empty())
        a.store = windowed ? S::Ask : S::Buy;
    else if (store == "buy")
        a.store = S::Buy;
    else if (store == "cancel")
        a.store = S::Cancel;
    else if (store == "defer")
        a.store = S::Defer;
    else if (store == "fail")
        a.store = S::Fail;
    else
        return std::nullopt;
    // "none" is not an Answer value: it leaves the answer at Watched and only marks the adverts as
    // not loaded.
    if (advert.empty())
        a.advert = windowed ? A::Ask : A::Watched;
    else if (advert == "watched")
        a.advert = A::Watched;
    else if (advert == "closed")
        a.advert = A::Closed;
    else if (advert == "failed")
        a.advert = A::Failed;
    else if (advert == "none")
        a.advertsLoaded = false;
    else
        return std::nullopt;
    return a;
}

// One line naming the option and what it wants; the caller exits with code 2.
int Refuse(const std::string& line) {
    std::fprintf(stderr, "velkaron: %s\n", line.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"velkaron: arena robot fights (headless unless --window)"};
    std::string framesText = "600";
    std::string secondsText;
    std::string inputFile;
    std::string dataDir;
    std::string remoteConfigFile;
    std::string contentDir;
    bool offline = false;
    app.add_option("--frames", framesText, "number of frames to run (60 per second of game time), 0 or more")
        ->type_name("N");
    app.add_option("--seconds", secondsText, "seconds of game time (unscaled) to run, in place of --frames")
        ->type_name("S")
        ->excludes("--frames");
    app.add_option("--input", inputFile,
                   "input script: one timed touch a line, 'TIME tap|down|drag|up [X,Y|BUTTON] [finger N]'")
        ->type_name("FILE");
    std::vector<std::string> tapTexts;
    app.add_option(
           "--tap", tapTexts,
           "tap at screen point X,Y (pixels from the bottom-left) at T seconds of unscaled game time: X,Y@T")
        ->take_all();
    app.add_option("--data", dataDir,
                   "data folder (default: $XDG_DATA_HOME/velkaron or ~/.local/share/velkaron); one copy of "
                   "the game at a time may use it");
    app.add_option(
        "--remote-config", remoteConfigFile,
        "JSON file of remote settings, at most 1 MiB (default: remote-config.json in the data folder)");
    app.add_flag("--offline", offline,
                 "no network: the remote settings never arrive, and the consent check takes the system's region");
    // The services kit's start-up: the device's country, for the consent check.
    std::string regionCode;
    app.add_option("--region", regionCode,
                   "the device's country as a two-letter code (DE, US ...), in place of the locale's; the "
                   "country lookup answers it too")
        ->type_name("XX");
    app.add_option("--content", contentDir, "folder of the authored data tables (default: the game's own)");
    bool windowed = false;
    std::string windowSizeText = "540x960";
    std::string screenText = "1080x1920";
    std::string screenshotFile;
    CLI::Option* windowFlag =
        app.add_flag("--window", windowed,
                     "play in a window (mouse: finger 0, Escape: back, P: pause, F12: screenshot into the "
                     "data folder); with --frames or --seconds, that many frames by the fixed game step, "
                     "else the wall clock");
    app.add_option("--screen", screenText,
                   "the game's screen in pixels, whatever the window's size (default 1080x1920)")
        ->type_name("WxH");
    app.add_option("--window-size", windowSizeText,
                   "the window's size in pixels (default 540x960); the game's screen is scaled to fit")
        ->type_name("WxH")
        ->needs(windowFlag);
    app.add_option("--screenshot", screenshotFile,
                   "write the last of the --frames or --seconds frames to FILE as PNG (with 0 frames, the "
                   "scene as built)")
        ->type_name("FILE")
        ->needs(windowFlag);
    // Development options: one opponent at once, and fingers that play.
    std::string enemyName;
    bool autopilot = false;
    app.add_option("--enemy", enemyName,
                   "start a fight against this opponent of the roster at once, at the save's level; "
                   "'list' prints the roster")
        ->type_name("NAME");
    app.add_flag("--autopilot", autopilot, "the game plays itself: every fight, and Play on the menu");
    // The local clock: days, weeks, midnights and patrols run from it.
    std::string clockText;
    app.add_option("--clock", clockText,
                   "the local date and time at start, YYYY-MM-DDTHH:MM:SS; it then runs with game time "
                   "(default: the device's clock)")
        ->type_name("TIME");
    // The local store's and advert service's answers, for tests and the autopilot.
    std::string storeAnswer;
    std::string advertAnswer;
    app.add_option("--store-answer", storeAnswer,
                   "how the local store answers a purchase: buy, cancel, defer or fail (default: buy; in a "
                   "window, the player answers on its panel)")
        ->type_name("ANSWER");
    app.add_option("--advert-answer", advertAnswer,
                   "how adverts end: watched, closed (early), failed (to show) or none (none loaded) (default: "
                   "watched; in a window, the player closes them)")
        ->type_name("ANSWER");
    // The local store's subscriptions: their length and what happens at their end.
    int vipMonths = 1;
    std::string vipRenewal = "renew";
    app.add_option("--vip-months", vipMonths, "months a subscription bought from the local store runs (default: 1)")
        ->type_name("N")
        ->check(CLI::Range(1, 120));
    app.add_option("--vip-renewal", vipRenewal,
                   "what a subscription of the local store does at its end: renew or lapse (default: renew)")
        ->type_name("ANSWER")
        ->check(CLI::IsMember({"renew", "lapse"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return Refuse(std::string(e.what()) + " (see --help)");
    }
    const std::optional<int> frames =
        app.count("--seconds") > 0 ? ParseSeconds(secondsText) : ParseFrames(framesText);
    if (!frames && app.count("--seconds") > 0)
        return Refuse("--seconds wants a number of seconds from 0 to 35791394, not '" + secondsText + "'");
    if (!frames)
        return Refuse("--frames wants a whole number of frames from 0 to 2147483647, not '" + framesText +
                      "'");
    if (app.count("--data") > 0 && dataDir.empty())
        return Refuse("--data wants the path of a folder, not ''");
    if (app.count("--content") > 0 && contentDir.empty())
        return Refuse("--content wants the path of a folder, not ''");
    if (app.count("--input") > 0 && inputFile.empty())
        return Refuse("--input wants the path of an input script, not ''");
    if (app.count("--remote-config") > 0 && remoteConfigFile.empty())
        return Refuse("--remote-config wants the path of a JSON file, not ''");
    if (app.count("--screenshot") > 0 && screenshotFile.empty())
        return Refuse("--screenshot wants the path of a PNG file, not ''");
    if (app.count("--region") > 0 && !engine::RegionInfo::FromCode(regionCode))
        return Refuse("--region wants a two-letter country code such as DE or US, not '" + regionCode + "'");
    const std::optional<engine::DateTime> clock = engine::DateTime::Parse(clockText);
    if (app.count("--clock") > 0 && (!clock || clockText.size() != 19))
        return Refuse("--clock wants a local date and time YYYY-MM-DDTHH:MM:SS, not '" + clockText + "'");
    const std::optional<ServiceAnswers> answers = ParseServiceAnswers(storeAnswer, advertAnswer, windowed);
    if (!answers && app.count("--store-answer") > 0 && !ParseServiceAnswers(storeAnswer, "", windowed))
        return Refuse("--store-answer wants buy, cancel, defer or fail, not '" + storeAnswer + "'");
    if (!answers) return Refuse("--advert-answer wants watched, closed, failed or none, not '" + advertAnswer + "'");
    const std::optional<std::pair<int, int>> windowSize = ParseSize(windowSizeText);
    if (!windowSize)
        return Refuse("--window-size wants WxH in pixels, each from 1 to 8192, not '" + windowSizeText + "'");
    const std::optional<std::pair<int, int>> screenSize = ParseSize(screenText);
    if (!screenSize)
        return Refuse("--screen wants WxH in pixels, each from 1 to 8192, not '" + screenText + "'");
    // Taps are points of the game's screen, in any window.
    engine::Screen::SetResolution(screenSize->first, screenSize->second);
    std::vector<Tap> taps;
    for (const std::string& text : tapTexts) {
        const std::optional<Tap> tap = ParseTap(text);
        if (!tap)
            return Refuse(
                fmt::format("malformed --tap '{}': expected X,Y@T with X in 0..{}, Y in 0..{} and T >= 0 "
                            "seconds",
                            text, engine::Screen::Width(), engine::Screen::Height()));
        taps.push_back(*tap);
    }
    // --frames or --seconds: that many frames by the fixed game step, windowed or not.
    const bool counted = app.count("--frames") > 0 || app.count("--seconds") > 0;
    if (app.count("--screenshot") > 0 && !counted)
        return Refuse("--screenshot wants --frames or --seconds: the wall clock has no last frame");
    // Before the data folder is touched, so a machine without a display is told at once.
    engine::GameWindow window;
    if (windowed) {
        std::string windowError;
        if (!window.Open("Velkaron", windowSize->first, windowSize->second, !counted, windowError)) {
            std::fprintf(stderr, "velkaron: %s\n", windowError.c_str());
            return 1;
        }
    }
    content::HeadlessRun run;
    std::string scriptError;
    if (app.count("--input") > 0 && !run.LoadScript(inputFile, scriptError)) return Refuse(scriptError);
    std::string tableError;
    if (!content::LoadContentTables(contentDir, tableError)) {
        std::fprintf(stderr, "velkaron: %s\n", tableError.c_str());
        return 1;
    }
    if (enemyName == "list") {
        for (const std::string& name : content::EnemyOnDemand::RosterNames())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (app.count("--enemy") > 0 && !content::EnemyOnDemand::InRoster(enemyName))
        return Refuse(content::EnemyOnDemand::UnknownNameLine(enemyName));
    if (dataDir.empty()) dataDir = engine::DataFolder::DefaultPath(kProgramName);
    if (!content::UseDataFolder(dataDir, remoteConfigFile, offline)) return 1;

    if (app.count("--clock") > 0) engine::DateTime::SetNow(clock);
    answers->Apply();
    if (app.count("--region") > 0) engine::RegionInfo::SetSystemCode(regionCode);
    if (engine::LocalWebRequests* web = engine::Services::GetLocalWebRequests()) {
        const std::optional<engine::RegionInfo> device = engine::RegionInfo::System();
        web->Configure(offline, device ? device->code : std::string());
    }
    if (engine::LocalStoreService* store = engine::Services::GetLocalStore()) {
        store->subscriptionMonths = vipMonths;
        store->subscriptionsRenew = vipRenewal == "renew";
    }

    // The start scene first: the intro, the consent and the kit's services; then the game
    // scene, from which the taps, the script's times and the counted frames run.
    engine::World world;
    engine::Input::Install(world);
    content::BuildStartScene(world);
    // One autopilot answers the start scene and goes with it; the game scene gets its own,
    // attached after it as before, so that it still acts after the game's parts each frame.
    if (autopilot) content::Autopilot::Attach(world);
    bool gameReady = false;
    bool scriptBound = true;
    const auto onGameScene = [&] {
        if (gameReady) return;
        gameReady = true;
        run.SetOrigin(engine::Time::UnscaledTime());
        if (app.count("--clock") > 0) engine::DateTime::SetNow(clock);
        for (const Tap& tap : taps)
            engine::Input::InjectTap({tap.x, tap.y}, run.Origin() + tap.time);
        if (app.count("--enemy") > 0) content::EnemyOnDemand::Attach(world, enemyName);
        if (autopilot) content::Autopilot::Attach(world).pressPlay = app.count("--enemy") == 0;
        scriptBound = run.BindScene(world, scriptError);
    };
    if (windowed) {
        engine::WindowRunOptions options;
        options.frames = counted ? *frames : -1;
        options.screenshotFile = screenshotFile;
        options.screenshotFolder = dataDir;
        options.fontFiles = {VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE};
        options.artFolder = VELKARON_ART_DIR;
        options.startingUp = [&world] { return !content::GameSceneRuns(world); };
        options.waiting = [&world] { return content::StartUpWaitsForConsent(world); };
        options.beforeStep = [&] {
            if (!content::GameSceneRuns(world)) return;
            onGameScene();
            if (scriptBound) run.FeedScript();
        };
        const bool shotSaved = engine::RunWindowed(world, window, options);
        if (!scriptBound) return Refuse(scriptError);
        run.ReportUnplayed();
        if (!shotSaved) return 1;
    } else if (run.StepStartUp(world, *frames)) {
        onGameScene();
        if (!scriptBound) return Refuse(scriptError);
        run.StepFrames(world, *frames);
        std::fprintf(stderr, "velkaron: %s\n", run.Summary().Line().c_str());
    }
    // A failed save keeps its changes pending for the next one; the run ends with one last
    // try, and says so when that fails too, rather than drop them in silence.
    if (engine::PlayerPrefs::Store().LastSaveFailed() && !engine::PlayerPrefs::Save()) {
        std::fprintf(stderr, "velkaron: the last changes could not be saved to %s\n",
                     engine::PlayerPrefs::Store().FilePath().c_str());
        return 1;
    }
    return 0;
}
