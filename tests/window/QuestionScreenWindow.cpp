// The question screen in a window for the window scenarios: boots the game, opens a write test, sets
// its first question to 人口 (two characters of the scenarios' stroke table) and runs until the window
// closes. Takes the platform's options (--data-dir); every change of the question state is printed
// ("state AnswerEntry", "state JudgeView", "right 1"). With --record-ink FILE every recognition's
// strokes are appended to FILE as a JSON line in pad coordinates and the pad is cleared for the next
// character.
#include "Commons/Enums.h"
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Core/Engine.h"
#include "Core/GameObject.h"
#include "DataFolder.h"
#include "HwRecgSysCore.h"
#include "Views/FreeHand/FreeHand.h"
#include "PlatformOptions.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/ListJson.h"
#include "Input/Input.h"
#include "Json/JsonUtility.h"
#include "Text/Utf.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Render/RenderDevice.h"
#include "Scenes/GameScenes.h"
#include "UI/Screen.h"
#include "UI/UISystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Scenes = game::SceneTransitionManager::Scenes;
using State = game::WriteQuestionUIController::State;

// A state without a case of its own comes out as QuestionSetting.
const char* StateName(State state)
{
    switch (state) {
    case State::AnswerEntry: return "AnswerEntry";
    case State::WatchedAnswer: return "WatchedAnswer";
    case State::JudgeView: return "JudgeView";
    case State::GotoResult: return "GotoResult";
    default: return "QuestionSetting";
    }
}

// Prints a line only when the state or the count of right answers has moved since the last call; a
// changed answer alone prints nothing. lastState starts empty, so the first call does print.
void PrintChange(const game::DictationQuestionCondition& condition, std::string& lastState, int& lastRight)
{
    const std::string state = StateName(condition.currenState);
    const int right = condition.writeQuestionRightedCount;
    if (state == lastState && right == lastRight)
        return;
    std::printf("state %s answer %s right %d\n", state.c_str(), engine::ToUtf8(condition.currentAnswer).c_str(), right);
    // Flushed at once, since output into a pipe is buffered and a reader waiting for this line
    // would get it late.
    std::fflush(stdout);
    lastState = state;
    lastRight = right;
}

void OpenWriteTest()
{
    // The write test's maxima are not read: it ends on a finish block.
    auto& memory = game::ApplicationMemoryStorageManager::Instance();
    // Both values are stored before the load is requested, so they are in place by the time the
    // new scene comes up.
    memory.Save(game::Keys::Question::QUESTION_MODE, game::WriteQuestionScreen::Mode::KanjiWriteQuestion);
    memory.Save(game::Keys::Question::CATEGORY, game::Enums::Category::WriteQuestion);
    game::SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scenes::Type::WriteQuestion, game::SceneTransitionManager::TransitionType::Type::Right);
}

// Gives null as long as no such screen exists. The frame loop asks again every frame and so keeps
// no pointer from one frame to the next.
game::WriteQuestionUIController* QuestionScreen()
{
    const auto screens = Object::FindObjectsOfType<game::WriteQuestionUIController>();
    return screens.empty() ? nullptr : screens.front();
}

} // namespace

// Appends each recognition's strokes to the file; `recorded` tells the frame loop to clear the pad.
void RecordInk(const std::string& path, bool& recorded)
{
    // The listener copies the path but holds recorded by reference, so the flag has to outlive the
    // recognitions; main declares it ahead of the engine.
    platform::HwRecgSysCore::SetInkListener(
        [path, &recorded](int width, int height, const std::vector<platform::InkFrame::Stroke>& strokes) {
            std::string line = "{\"width\": " + std::to_string(width) + ", \"height\": " + std::to_string(height) +
                ", \"strokes\": [";
            // Commas go before every element but the first. Two strokes of one point each come out
            // as [[[x, y]], [[x, y]]], and a stroke without points as [].
            for (std::size_t s = 0; s < strokes.size(); ++s) {
                line += s == 0 ? "[" : ", [";
                for (std::size_t i = 0; i < strokes[s].size(); ++i)
                    line += (i == 0 ? "[" : ", [") + std::to_string(strokes[s][i].x) + ", " +
                        std::to_string(strokes[s][i].y) + "]";
                line += "]";
            }
            // Opened in append mode and closed again for each line, so the lines of earlier runs
            // stay and a finished line does not wait in a buffer for the next.
            std::ofstream(path, std::ios::app) << line << "]}\n";
            recorded = true;
        });
}

int main(int argc, char** argv)
{
    // --verbose is the program's; the log is not read here.
    auto options = platform::PlatformOptions::Apply(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::fprintf(stderr, "question_screen_window: %s\n", options.error.c_str());
        return 2;
    }
    bool recorded = false;
    // The bound on i + 1 keeps the option's value inside the list: as the last argument, with no
    // file after it, --record-ink is passed over.
    for (std::size_t i = 0; i + 1 < options.rest.size(); ++i)
        if (options.rest[i] == "--record-ink")
            RecordInk(options.rest[i + 1], recorded);
    platform::DataFolder::Ensure();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    auto device = RenderDevice::CreateWindowed("Quorrin2 question screen", {640, 1136});
    if (!device)
        return 1;
    // Takes the size the device reports, which may differ from the one asked for, as on screens
    // with scaled pixels.
    engine::Screen::SetSize(device->outputSize().width, device->outputSize().height);
    {
        // The enclosing braces end the engine's life before the device is taken down below.
        Engine engine;
        UISystem::Install(engine);
        game::GameScenes::Install(engine);
        UISystem::SetDevice(device.get());
        engine.Boot("Boot");
        bool opened = false, questionSet = false;
        std::string lastState;
        int lastRight = 0;
        auto last = std::chrono::steady_clock::now();
        for (bool running = true; running;) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_QUIT)
                    running = false;
                else
                    Input::HandleSdlEvent(event, device->outputSize().height, 1.0f);
            }
            const auto now = std::chrono::steady_clock::now();
            // A step is capped at 0.1 seconds: after a stall of 2 seconds the game advances by 0.1
            // instead of leaping ahead.
            engine.Step(std::min(std::chrono::duration<double>(now - last).count(), 0.1));
            last = now;
            SDL_Delay(5);
            // Waits until the title scene is active and no transition runs. opened lets this
            // happen once, so a return to the title does not open the test again.
            if (!opened && !game::SceneTransitionManager::Instance().IsTransition() &&
                game::SceneTransitionManager::Instance().isActiveScene(Scenes::Type::Title)) {
                OpenWriteTest();
                opened = true;
            }
            game::WriteQuestionUIController* screen = QuestionScreen();
            if (screen == nullptr || !screen->Condition())
                continue;
            // Stands before the block that sets the question, so the first state line comes after
            // "ready", and states passed through earlier are not printed.
            if (questionSet)
                PrintChange(*screen->Condition(), lastState, lastRight);
            // The flag stays up until there is a pad to clear.
            if (recorded && screen->freeHand) {
                screen->freeHand->Clear();
                recorded = false;
            }
            // Done once, after the transition has ended. The group in round brackets is the
            // answer; 都市 merely carries its reading.
            if (!questionSet && !game::SceneTransitionManager::Instance().IsTransition()) {
                screen->SettingQuestion(std::make_shared<game::WriteQuestion>(JsonUtility::FromJson<game::WriteQuestion>(
                    R"({"question":"[(人口):{じんこう}]が増えつづける[都市:とし]"})")));
                questionSet = true;
                std::printf("ready\n");
                std::fflush(stdout);
            }
        }
        engine.Quit();
    }
    // UISystem was given a bare pointer, so that is cleared before the device is released, and the
    // device goes before SDL shuts down.
    UISystem::SetDevice(nullptr);
    device.reset();
    SDL_Quit();
    return 0;
}
