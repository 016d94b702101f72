#pragma once
// The developer question viewer: one dictation question at a time, its target coloured and underlined
// and its readings as furigana, stepping through the questions and the ten levels of one kind.
#include "Controllers/Develop/DebugQuestion/DebugQuestionDataManager.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace game {

class ruby_text;
class UnderLineController;

class DebugQuestionViewController final : public CustomBehaviour {
public:
    engine::Ref<engine::Text> questionText;
    engine::Ref<ruby_text> questionRuby;
    engine::Ref<UnderLineController> questionUnderLine;
    engine::Ref<engine::Text> debugTitleBarText;

    // Menu index 0 shows the write questions, any other the read questions.
    void Initialize(int menuIndex);
    void OnClickPrevQuestionViewChange();
    void OnClickNextQuestionViewChange();
    void OnClickPrevQuestionLevelChange();
    void OnClickNextQuestionLevelChange();

    int LevelIndex() const { return debugQuestionLevelIndex; }
    int QuestionIndex() const { return debugQuestionViewIndex; }
    bool IsQuestionWriteMode() const { return isQuestionWriteMode; }
    const std::u16string& CurrentSentence() const { return currentSentence; }
    const std::shared_ptr<DebugQuestionBody>& CurrentQuestion() const { return currentDebugQuestionBodyData; }
    // Questions in the current level, 0 when it has none.
    int LevelQuestionCount() const;

private:
    int QuestionCountOf(int levelIndex) const;
    int LevelNum() const { return isQuestionWriteMode ? writeQuestionLevelNum : readQuestionLevelNum; }
    const DebugQuestionList* CurrentLevelList() const;
    void ShowLevel(int levelIndex, int questionIndex);
    void startDebugQuestionVisible();

    std::unique_ptr<DebugQuestionDataManager> dbgQuestionDataManager;
    int dbgQuestionType = 0;
    std::shared_ptr<DebugWriteQuestions> writeQuestionLevelList;
    int writeQuestionLevelNum = 0;
    std::shared_ptr<DebugReadQuestions> readQuestionLevelList;
    int readQuestionLevelNum = 0;
    int debugQuestionLevelIndex = 0;
    int debugQuestionViewIndex = 0;
    std::shared_ptr<DebugQuestionBody> currentDebugQuestionBodyData;
    bool isQuestionWriteMode = true;
    std::u16string currentSentence;
};

} // namespace game
