/*
 * Plays the headless game with random input and stops at the first failure, such as a logged
 * exception, an error popup or resident memory above its limit. Run prepares the data folder, the
 * drawing device and the log listeners, starts a Program and, when asked, first steers it to a
 * start screen. On each frame of play the Monkey injects input, the engine takes one step, and the
 * shared exception text and popup count are looked at. Listeners must be attached before each
 * program start, because the end of an engine resets the log. The same seed gives the same
 * sequence of random numbers.
 */
#include "Soak.h"

#include "Commons/Enums.h"
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/KanjiSubGame/KanjiGameStarter.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Font/GlyphAtlas.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "Services/KanjiSubGame/KanjiGameStartTable.h"
#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "DataFolder.h"
#include "Headless/HeadlessEngine.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Data/File/User/UserAchievements2.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/OverlayUIManager.h"
#include "Models/KanjiSubGame/Menu/KanjiGameMenuList.h"
#include "Managers/SceneTransitionManager.h"
#include "Render/RenderDevice.h"
#include "Scene/SceneManager.h"
#include "Scenes/GameScenes.h"
#include "UI/Button.h"
#include "UI/Screen.h"
#include "UI/UISystem.h"
#include "Views/FreeHand/FreeHand.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include <unistd.h>

namespace soak {
namespace {

using Scenes = game::SceneTransitionManager::Scenes;
using engine::Vector2;

// Must agree with the 640 by 1136 that Run gives to the screen and the device, or taps and drags
// would be aimed at the wrong area.
constexpr float ScreenWidth = 640, ScreenHeight = 1136;
constexpr int RssSampleFrames = 50;
// How many of the latest log lines are kept to be appended to a failure.
constexpr std::size_t LogLinesKept = 120;

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when unreadable.
long StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    // The colon makes the match exact, so a longer field name with the same start is not taken.
    // stol skips the blanks before the number and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// The game as the program runs it, headless: scenes installed and Boot loaded.
struct Program {
    engine::HeadlessEngine headless;

    Program()
    {
        // Input is reached through static calls and not tied to one engine, so each program start
        // resets it, restarts included. The scenes are installed before Boot is loaded by its
        // name.
        engine::Input::Reset();
        engine::UISystem::Install(headless.engine());
        game::GameScenes::Install(headless.engine());
        headless.Boot(Scenes::Name(Scenes::Type::Boot));
    }
    // The body runs before the headless member is destroyed, so the engine is still there to be
    // told to quit.
    ~Program() { headless.engine().Quit(); }

    bool quitRequested() { return headless.engine().quitRequested(); }
};

// Also true while there is no transition manager yet or a transition is running. Act uses it to
// hold the back key back, so the unclear cases count as Title.
bool TitleActive()
{
    auto* transitions = game::SceneTransitionManager::LastInstance();
    return transitions == nullptr || transitions->IsTransition() || transitions->isActiveScene(Scenes::Type::Title);
}

// Gives 0 while the overlay or its functions do not exist yet, which is the case early in a
// program start.
int ErrorPopups()
{
    auto* overlay = game::OverlayUIManager::LastInstance();
    game::OverlayUIManagerFunctions* functions = overlay ? overlay->FOrNull() : nullptr;
    return functions ? functions->Popup().CountErrorWindows() : 0;
}

// The player's hand: one action on some frames, chosen at random.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random(seed) {}

    // While set, the hand stays on the screen it is on: no back key and no button that leaves.
    bool staying = false;

    // Does at most one thing per call. A held key and a running pause come before any new action,
    // so a key press is released on the next call and nothing is tapped while the app is paused.
    void Act(Program& program, Report& report)
    {
        if (keyHeld) {
            engine::Input::InjectKey(engine::KeyCode::Escape, false);
            keyHeld = false;
            return;
        }
        // Counts the pause down and resumes on the call that reaches 0: with 3, two calls only
        // count and the third resumes.
        if (pausedFrames > 0) {
            if (--pausedFrames == 0)
                program.headless.engine().PauseApp(false);
            return;
        }
        if (Roll(100) >= 20) // most frames the game runs on its own
            return;
        const int choice = Roll(100);
        // Shares out the choice: 60 in 100 for a button, 15 for a tap anywhere, 15 for a drag, 5
        // for the back key and 5 for a pause. When no button can be tapped, the first branch fails
        // and the next one taps anywhere instead. A back key that is not allowed leaves the frame
        // without an action.
        if (choice < 60 && TapButton())
            ++report.taps;
        else if (choice < 75)
            engine::Debug::Log("[soak] tap anywhere"), engine::HeadlessEngine::TapAt(RandomPoint()), ++report.taps;
        else if (choice < 90)
            Drag(), ++report.drags;
        else if (choice < 95 && !TitleActive() && !staying)
            engine::Debug::Log("[soak] back key"), engine::Input::InjectKey(engine::KeyCode::Escape, true),
                keyHeld = true, ++report.backKeys;
        else if (choice >= 95)
            program.headless.engine().PauseApp(true), pausedFrames = 1 + Roll(60), ++report.pauses;
    }

private:
    // The distribution includes both ends, hence below - 1; below must be at least 1.
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }
    Vector2 RandomPoint() { return Vector2(Uniform(0, ScreenWidth), Uniform(0, ScreenHeight)); }
    // A finger only reaches the screen: a button slid off it (a screen leaving) is out of reach.
    static bool OnScreen(Vector2 point)
    {
        // The right and bottom edges are already outside, which is why Clamped stops one short of
        // them.
        return point.x >= 0 && point.x < ScreenWidth && point.y >= 0 && point.y < ScreenHeight;
    }
    static Vector2 Clamped(Vector2 point)
    {
        return Vector2(std::clamp(point.x, 0.f, ScreenWidth - 1), std::clamp(point.y, 0.f, ScreenHeight - 1));
    }

    // A button that leads out of a screen or a test is chosen a quarter as often as the others, so
    // that a run gets deep into a test as well.
    int Weight(const engine::Button& button) const
    {
        // Exits are recognised by parts of the object's name alone, so a renamed button changes
        // its weight without any error.
        const std::string& name = button.gameObject().name();
        // Weight 0 takes the button out of the draw altogether. Finish and Cancel are not in this
        // list and stay possible, with weight 1, while the hand is staying.
        if (staying)
            for (const char* exit : {"Return", "Back", "Title", "Home"})
                if (name.find(exit) != std::string::npos)
                    return 0;
        for (const char* exit : {"Return", "Finish", "Back", "Cancel"})
            if (name.find(exit) != std::string::npos)
                return 1;
        return 4;
    }

    bool TapButton()
    {
        std::vector<std::pair<engine::Button*, int>> buttons;
        int total = 0;
        // A button must be active, interactable, have its centre on the screen and carry a weight
        // above 0. The last condition also makes total positive whenever the list is not empty.
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>())
            if (button->gameObject().activeInHierarchy() && button->interactableInHierarchy()
                && OnScreen(engine::HeadlessEngine::ScreenCentre(button->gameObject())) && Weight(*button) > 0)
                buttons.emplace_back(button, Weight(*button)), total += buttons.back().second;
        // False lets Act fall through to a tap at a random point.
        if (buttons.empty())
            return false;
        // Weighted draw: each weight is taken off pick until it turns negative. With weights 4, 1
        // and 4, picks 0 to 3 choose the first button, 4 the second and 5 to 8 the third.
        int pick = Roll(total);
        for (const auto& [button, weight] : buttons) {
            if ((pick -= weight) >= 0)
                continue;
            // Logged ahead of the tap, so the name stands before whatever the tap sets off in the
            // lines kept for a failure.
            engine::Debug::Log("[soak] tap " + button->gameObject().name());
            engine::HeadlessEngine::TapAt(engine::HeadlessEngine::ScreenCentre(button->gameObject()));
            break;
        }
        return true;
    }

    // A pen stroke on a pad when one is shown (half the time), else a swipe anywhere.
    void Drag()
    {
        const auto pads = engine::Object::FindObjectsOfType<game::FreeHand>();
        Vector2 from = RandomPoint(), to = RandomPoint();
        if (!pads.empty() && Roll(2) == 0) {
            const Vector2 centre = engine::HeadlessEngine::ScreenCentre(pads.front()->gameObject());
            // Both ends are drawn around the centre of the first pad found, up to 180 away on each
            // axis, and may leave the screen until Clamped pulls them back.
            from = centre + Vector2(Uniform(-180, 180), Uniform(-180, 180));
            to = centre + Vector2(Uniform(-180, 180), Uniform(-180, 180));
        }
        engine::Debug::Log("[soak] drag");
        engine::HeadlessEngine::DragAlong(Clamped(from), Clamped(to), 3 + Roll(18));
    }

    // The one source of chance for the hand. An added or removed draw shifts the later ones, so a
    // seed that showed a failure may then play differently.
    std::mt19937 random;
    bool keyHeld = false;
    int pausedFrames = 0;
};

// The data folder of the run: the one given, or a fresh one that goes with the run.
class DataFolderScope {
public:
    // path is declared before temporary and so initialised first; temporary reads the moved-in
    // path, and swapping the two fields would make it read an unset one.
    explicit DataFolderScope(std::filesystem::path given) : path(std::move(given)), temporary(path.empty())
    {
        // The process id keeps runs going on at the same time in separate folders.
        if (temporary)
            path = std::filesystem::temp_directory_path() / ("quorrin-soak-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would bring its old data into the
        // run, so it is removed first.
        if (temporary)
            std::filesystem::remove_all(path);
        platform::DataFolder::SetOverride(path);
    }
    ~DataFolderScope()
    {
        platform::DataFolder::ClearOverride();
        // Taking the error code keeps remove_all from reporting a failure by exception, which must
        // not leave a destructor.
        std::error_code ignored;
        if (temporary)
            std::filesystem::remove_all(path, ignored);
    }

private:
    std::filesystem::path path;
    bool temporary;
};

std::string RecentLines(const std::deque<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

// Attains the achievement that releases each sub-game, so that the menu opens every game.
void ReleaseEveryGame()
{
    // The entries are added to the fetched record and saved once at the end. A game without a
    // release achievement gives no index and is passed over.
    auto access = game::ApplicationComponentManager::Instance().Get<game::UserAchievements2>();
    auto record = access->Get();
    for (int type = 0; type < static_cast<int>(game::Enums::KanjiGameType::Max); ++type)
        if (const auto index =
                game::KanjiGameMenuList::ReleaseAchievementIndex(static_cast<game::Enums::KanjiGameType>(type)))
            record->attainDataList.Add(std::make_shared<game::UserAchievement2::AttainData2>(*index, game::DateTime::Now()));
    access->Save(record);
}

std::set<std::string> RegisteredScreens()
{
    std::set<std::string> names;
    // Tries the numbers one by one, since Name throws for a value without a name; such gaps are
    // skipped. A screen numbered 1000 or above would not be seen. Boot is left out although it is
    // registered.
    for (int value = 0; value < 1000; ++value) {
        try {
            const std::string name = Scenes::Name(static_cast<Scenes::Type>(value));
            if (engine::SceneManager::IsRegistered(name) && value != static_cast<int>(Scenes::Type::Boot))
                names.insert(name);
        } catch (const std::invalid_argument&) {
        }
    }
    return names;
}


// The screen a run that starts at `target` is sent to first: the screen itself, or, for one that needs a
// play before it, the screen to play from.
Scenes::Type FirstScreenFor(Scenes::Type target)
{
    switch (target) {
    // Result screens are not loaded directly. The run starts the play that leads to them, and the
    // hand then has to get through it within the frame limit.
    case Scenes::Type::WriteQuestionResult:
    case Scenes::Type::NameEntry:
    case Scenes::Type::ScoreRanking: return Scenes::Type::RememberQuestion; // a total test
    case Scenes::Type::KanjiGameResult: return Scenes::Type::DifficultReadChoiceQuestion;
    case Scenes::Type::AroundJapanQuestion: return Scenes::Type::AroundJapanMenu;
    case Scenes::Type::FourCharacterIdiomWriteQuestion: return Scenes::Type::FourCharacterIdiomWriteMenu;
    case Scenes::Type::ThreeCharacterIdiomWriteQuestion: return Scenes::Type::ThreeCharacterIdiomWriteMenu;
    case Scenes::Type::DictationReviewQuestionList: return Scenes::Type::DictationReviewQuestionMenu;
    case Scenes::Type::DebugQuestionView: return Scenes::Type::DebugQuestionTopMenu;
    default: return target;
    }
}

// Sends the game from Title to a screen the way its menu would: a sub-game through its start, a
// dictation test with its settings stored, any other screen by a slide.
void SendTo(Scenes::Type screen)
{
    // Looks for a sub-game whose start entry names this screen and starts it through an active
    // controller. When no entry fits or no controller is active, the code below loads the screen
    // instead.
    for (game::SceneStateController* controller : engine::Object::FindObjectsOfType<game::SceneStateController>())
        for (int value = 0; value < static_cast<int>(game::Enums::KanjiGameType::Max); ++value) {
            const auto type = static_cast<game::Enums::KanjiGameType>(value);
            if (const game::KanjiGameStartEntry* entry = game::KanjiGameStartTable::Find(type);
                entry != nullptr && entry->scene == screen && controller->gameObject().activeInHierarchy()) {
                // The sub-game menu keeps the play totals in memory for the result screen.
                auto totals = game::ApplicationComponentManager::Instance().Get<game::KanjiGamePlayRecordService>()->LoadGameTotalRecord();
                // Stored before the start, so that the totals are in memory by the time the game
                // runs.
                game::ApplicationMemoryStorageManager::Instance().Save(game::Keys::KanjiGameCommon::TOTAL_PLAY_RECORD, totals);
                game::KanjiGameStarter::Start(*controller, type);
                return;
            }
        }
    auto& memory = game::ApplicationMemoryStorageManager::Instance();
    using Mode = game::WriteQuestionScreen::Mode;
    // The settings go into memory before the screen is loaded further down. This total test gets
    // at most 8 reading and 8 writing questions.
    if (screen == Scenes::Type::RememberQuestion) {
        memory.Save(game::Keys::Question::CATEGORY, game::Enums::Category::TotalQuestion);
        memory.Save(game::Keys::Question::QUESTION_MODE, Mode::KanjiReadQuestion);
        memory.Save(game::Keys::Question::READ_QUESTION_MAX, std::int32_t {8});
        memory.Save(game::Keys::Question::WRITE_QUESTION_MAX, std::int32_t {8});
    } else if (screen == Scenes::Type::WriteQuestion) {
        memory.Save(game::Keys::Question::CATEGORY, game::Enums::Category::WriteQuestion);
        memory.Save(game::Keys::Question::QUESTION_MODE, Mode::KanjiWriteQuestion);
    }
    game::SceneTransitionManager::Instance().LoadAsyncAdditive(screen, game::SceneTransitionManager::TransitionType::Type::Right);
}

// Here a missing manager or a running transition counts as not there yet, the reverse of
// TitleActive, so waiting loops go on until the screen is really active.
bool Settled(Scenes::Type screen)
{
    auto* transitions = game::SceneTransitionManager::LastInstance();
    return transitions != nullptr && !transitions->IsTransition() && transitions->isActiveScene(screen);
}

} // namespace

Report Run(const Options& options)
{
    Report report;
    // Declared before the program, so that on each way out, exceptions included, the folder is
    // removed only after the program is gone.
    DataFolderScope folder(options.dataFolder);
    std::deque<std::string> lines;
    // Filled by the log listener and read after each step; it holds the first exception's message.
    std::string exception;
    // An engine resets the log when it ends: every program start listens again.
    const auto listen = [&lines, &exception] {
        engine::Debug::ForceLoggerOn();
        engine::Debug::SetSink([&lines](engine::LogType, std::string_view line) {
            lines.emplace_back(line);
            // Drops the oldest line, so a long run keeps the last 120 and no more.
            if (lines.size() > LogLinesKept)
                lines.pop_front();
        });
        engine::Debug::logMessageReceived().Add(
            [&exception](const std::string& message, const std::string&, engine::LogType type) {
                // Later exceptions do not replace the first one, which is nearest to the cause.
                if (type == engine::LogType::Exception && exception.empty())
                    exception = message;
            });
    };
    std::unique_ptr<engine::RenderDevice> device =
        options.render ? engine::RenderDevice::CreateHeadless({640, 1136}) : nullptr;
    // The UI system gets a bare pointer while this function keeps ownership, so it is set back to
    // null before the device is destroyed. Without rendering it is null from the start.
    engine::UISystem::SetDevice(device.get());
    engine::Screen::SetSize(640, 1136);

    // Comes before the program is built, so that exceptions logged while Boot loads are caught
    // too.
    listen();
    auto program = std::make_unique<Program>();
    report.registeredScreens = RegisteredScreens();
    Monkey monkey(options.seed);
    // Starts as true when not all games are wanted, which switches both release steps below off.
    bool released = !options.allGames;
    engine::UISystem::SetFrameCheck(options.checkFrames);
    // Only a rise above this value counts, so mismatches from before this run are not blamed on
    // it.
    const int mismatchesBefore = engine::UISystem::frameCheckMismatches();
    // One frame of play; false once the run has failed.
    const auto play = [&](const std::string& when) {
        // Waits for Title to be active before the achievements are written. The flag survives a
        // restart, so this happens once per run.
        if (!released && engine::SceneManager::GetActiveScene().name() == Scenes::Name(Scenes::Type::Title))
            ReleaseEveryGame(), released = true;
        if (program->quitRequested()) { // the back key reached Title: the program is started again
            // The order matters: the old engine must end first, since its end resets the log, then
            // the listeners are attached again, and only then does the new program start.
            program.reset();
            listen();
            program = std::make_unique<Program>();
            ++report.restarts;
        }
        // The hand acts before the step, so that the step runs with the new input already
        // injected.
        monkey.Act(*program, report);
        program->headless.Step();
        report.framesDrawn += engine::UISystem::drewLastFrame() ? 1 : 0;
        // A frame counts as checked only with a device, since nothing is drawn without one.
        report.framesChecked += options.checkFrames && device ? 1 : 0;
        // The name is empty while no scene is active; such frames add no screen.
        if (const std::string active = engine::SceneManager::GetActiveScene().name(); !active.empty())
            report.screens.insert(active);
        // Only one reason is kept per frame, and an exception goes before a popup or a drawing
        // mismatch.
        if (!exception.empty())
            report.failure = "exception " + when + ": " + exception;
        else if (ErrorPopups() > 0)
            report.failure = "error popup " + when;
        else if (engine::UISystem::frameCheckMismatches() > mismatchesBefore)
            report.failure = "a frame drawn otherwise than in full " + when;
        return report.failure.empty();
    };

    if (!options.start.empty()) {
        const std::optional<Scenes::Type> target = Scenes::TryGetType(options.start);
        if (!target || !report.registeredScreens.contains(Scenes::Name(*target)))
            report.failure = "no screen named " + options.start;
        // Works out the text when called, after the comma expression below has raised the counter,
        // so it names the current frame.
        const auto before = [&] { return "before the start screen, at frame " + std::to_string(report.framesToStart); };
        // Keeps the hand from leaving the screens on the way to the target by the back key or an
        // exit button.
        monkey.staying = true;
        // The game comes up to Title without the hand. These steps bypass play, so an exception
        // logged here is noticed by the next call of play.
        while (report.failure.empty() && !Settled(Scenes::Type::Title) && report.framesToStart < options.startFrameLimit)
            ++report.framesToStart, program->headless.Step();
        // play has not run yet, so its own release at Title has not happened; the sub-games must
        // be open before SendTo is called.
        if (!released)
            ReleaseEveryGame(), released = true;
        if (report.failure.empty() && target && *target != Scenes::Type::Title)
            SendTo(FirstScreenFor(*target));
        // The counter goes on from the wait for Title, so the limit covers both waits together.
        while (report.failure.empty() && target && !Settled(*target) && report.framesToStart < options.startFrameLimit)
            ++report.framesToStart, play(before());
        // A failure found by play on the way is kept; this message is only for running out of
        // frames.
        if (report.failure.empty() && target && !Settled(*target))
            report.failure = "the start screen " + options.start + " was not reached in " +
                std::to_string(report.framesToStart) + " frames";
        monkey.staying = false;
        // Screens passed on the way do not count as visited. The start screen is entered again by
        // the next frame if it is still active.
        report.screens.clear();
    }
    for (int frame = 1; frame <= options.frames && report.failure.empty(); ++frame) {
        if (!play("at frame " + std::to_string(frame)))
            break;
        // Set only after a good frame, so a failing frame is not included in the count.
        report.frames = frame;
        if (frame % RssSampleFrames != 0)
            continue;
        report.lastRssKb = StatusKb("VmRSS");
        // The highest sample up to the end of the warm-up is the baseline, so the warm-up should
        // span at least one sample, 50 frames. With a baseline of 204800 KiB and a limit of 50
        // MiB, a later sample above 256000 KiB fails the run.
        if (frame <= options.warmupFrames)
            report.baselineRssKb = std::max(report.baselineRssKb, report.lastRssKb);
        else if (report.lastRssKb > report.baselineRssKb + options.rssGrowthLimitMb * 1024)
            report.failure = "resident memory grew to " + std::to_string(report.lastRssKb / 1024) +
                " MiB at frame " + std::to_string(frame) + ", more than " + std::to_string(options.rssGrowthLimitMb) +
                " MiB above the " + std::to_string(report.baselineRssKb / 1024) + " MiB after the warm-up";
    }
    // The check is a setting of the shared UI system and would otherwise carry over to whatever
    // runs next.
    engine::UISystem::SetFrameCheck(false);
    report.glyphs = engine::GlyphAtlas::Shared().glyphCount();
    report.glyphPages = engine::GlyphAtlas::Shared().pageCount();
    // The recent log lines are added once, at the end, so that each kind of failure gets them.
    if (!report.failure.empty())
        report.failure += RecentLines(lines);
    program.reset(); // the log is reset with it
    // Detached after the program has ended and before the device is destroyed on return.
    engine::UISystem::SetDevice(nullptr);
    // VmHWM is the peak of the whole process, so memory used before this run is part of it.
    report.peakRssKb = StatusKb("VmHWM");
    return report;
}

} // namespace soak
