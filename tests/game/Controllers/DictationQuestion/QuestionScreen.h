#pragma once
// The question screen in a headless game: opened from a test menu screen with the memory keys a menu,
// the result screen or the review list would leave, with the recogniser replaced by a fake that
// answers what the test tells it.
#include "Commons/Enums.h"
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Math/Vector2.h"
#include "Plugins/HwRecgSysCoreObject.h"
#include "game/Support/GameWorld.h"
#include "game/Views/FreeHand/HandwritingStrokes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

class FakeRecognizer final : public HwRecgSysCoreObject {
public:
    // What the next recognitions return; shared by every pad made while the fake is installed.
    static inline std::u16string candidates;
    static inline bool startFails = false;
    static inline int recognitions = 0;

    std::u16string exCallRecgSysInit(int, int, int, int) override { return startFails ? u"NG" : InitSucceeded; }
    void exCallRecgSysSetRecgMode(int) override {}
    void exCallRecgSysSetRecgSurrogateEnabled(bool) override {}
    void exCallRecgSysSetStartStrokePosition(int, int) override {}
    void exCallRecgSysSetMoveStrokePosition(int, int) override {}
    void exCallRecgSysSetEndStrokePosition(int, int) override {}
    std::u16string exCallRecgSysRecognizeExec() override
    {
        ++recognitions;
        return candidates;
    }
    void exCallRecgSysStrokeClear() override {}
    void exCallRecgSysRelease() override {}
};

class QuestionScreen {
public:
    using Mode = WriteQuestionUIController::Mode;
    using State = WriteQuestionUIController::State;
    using Scenes = SceneTransitionManager::Scenes;

    // fakeRecognizer false keeps the platform's recogniser.
    explicit QuestionScreen(bool fakeRecognizer = true);
    ~QuestionScreen();

    GameWorld world {{Scenes::Type::Title, Scenes::Type::DictationQuestionMenu, Scenes::Type::WriteQuestionResult,
        Scenes::Type::RememberQuestion, Scenes::Type::DictationReviewQuestionMenu,
        Scenes::Type::DictationReviewQuestionList}};

    // A test from the menu: category, mode and both maxima in the store.
    void OpenTest(Enums::Category category, Mode mode, int readMax = 8, int writeMax = 8);
    // Slides from the current screen to the question screen with the store as it is; true once shown.
    bool Open();
    // Goes to the given test screen first, so that it is the question screen's previous scene.
    void StartFrom(Scenes::Type scene);

    WriteQuestionUIController& ui() const;
    DictationQuestionCondition& condition() const { return *ui().Condition(); }
    // The recogniser "reads" candidates: the pad's stroke-end event fires with them.
    void Recognise(const std::u16string& candidates) const;
    // Writes each expected character of the question on screen as the recogniser's best candidate.
    void AnswerRight() const;
    void SetCoins(int coins) const;
    // One pen stroke on the pad within one frame, at pad-local points (the pad's centre is 0, 0).
    void Stroke(const std::vector<engine::Vector2>& points);
    static engine::Vector2 PadScreenPoint(engine::Vector2 local);
    // Draws a character of the stroke table on the pad, its 100-unit box spanning 400 pixels, each
    // stroke in its own frame, then waits for the automatic recognition.
    void Write(const HandwrittenCharacter& character);
    static const HandwrittenCharacter& Handwritten(const std::u16string& character);
    // The sentence as the screen last built it, colour tags included.
    std::u16string Sentence() const;
};

} // namespace game::test
