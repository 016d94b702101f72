/*
 * Keeps a position, made of a level index and a question index, and redraws the screen whenever it
 * changes. Initialize has to run first, as it creates the data manager and fixes the question kind
 * that the other methods branch on. The four step buttons only work out a new position; ShowLevel
 * fetches that level, limits the question index and calls startDebugQuestionVisible to fill the
 * labels.
 */
#include "Controllers/Develop/DebugQuestion/DebugQuestionViewController.h"

#include "Framework/TextFormat.h"
#include "UI/Text.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"

#include <algorithm>

namespace game {
namespace {
constexpr std::u16string_view ShownColorTag = u"<color=white>";

// Changes the first match only, and returns the text as it came when there is none.
std::u16string ReplaceFirst(std::u16string text, std::u16string_view from, std::u16string_view to)
{
    if (const std::size_t at = text.find(from); at != std::u16string::npos)
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

void DebugQuestionViewController::Initialize(int menuIndex)
{
    dbgQuestionDataManager = std::make_unique<DebugQuestionDataManager>();
    dbgQuestionType = menuIndex;
    isQuestionWriteMode = menuIndex == 0;
    if (isQuestionWriteMode) {
        dbgQuestionDataManager->loadDebugWriteQuestion();
        writeQuestionLevelNum = dbgQuestionDataManager->dbgWriteQuestionLevelListNum();
    } else {
        dbgQuestionDataManager->loadDebugReadQuestion();
        readQuestionLevelNum = dbgQuestionDataManager->dbgReadQuestionLevelListNum();
    }
    ShowLevel(0, 0);
}

const DebugQuestionList* DebugQuestionViewController::CurrentLevelList() const
{
    if (isQuestionWriteMode)
        return writeQuestionLevelList.get();
    return readQuestionLevelList.get();
}

int DebugQuestionViewController::LevelQuestionCount() const
{
    const DebugQuestionList* level = CurrentLevelList();
    return level ? level->getDbgQuestionListDataNum() : 0;
}

int DebugQuestionViewController::QuestionCountOf(int levelIndex) const
{
    // Both branches are converted to the base pointer because the conditional operator needs one
    // common type. The count comes from the data manager, so the level being shown is not
    // disturbed.
    const std::shared_ptr<DebugQuestionList> level = isQuestionWriteMode
        ? std::shared_ptr<DebugQuestionList>(dbgQuestionDataManager->getDbgWriteQuestionList(levelIndex))
        : std::shared_ptr<DebugQuestionList>(dbgQuestionDataManager->getDbgReadQuestionList(levelIndex));
    return level ? level->getDbgQuestionListDataNum() : 0;
}

void DebugQuestionViewController::ShowLevel(int levelIndex, int questionIndex)
{
    debugQuestionLevelIndex = levelIndex;
    // The level has to be in place before the index is limited, since LevelQuestionCount reads it.
    // Index 12 in a level of 8 questions becomes 7; an empty level gives the range 0 to 0, where
    // the inner max keeps the upper bound of clamp from dropping below the lower.
    if (isQuestionWriteMode)
        writeQuestionLevelList = dbgQuestionDataManager->getDbgWriteQuestionList(levelIndex);
    else
        readQuestionLevelList = dbgQuestionDataManager->getDbgReadQuestionList(levelIndex);
    // A shorter level shows its last question.
    debugQuestionViewIndex = std::clamp(questionIndex, 0, std::max(0, LevelQuestionCount() - 1));
    startDebugQuestionVisible();
}

void DebugQuestionViewController::startDebugQuestionVisible()
{
    const DebugQuestionList* level = CurrentLevelList();
    currentDebugQuestionBodyData = level ? level->getQuestionBodyData(debugQuestionViewIndex) : nullptr;
    // Without a question the labels, the title bar and currentSentence keep what they had.
    if (!currentDebugQuestionBodyData)
        return;
    DebugQuestionBody& body = *currentDebugQuestionBodyData;
    GameLog::Log(u"SettingQuestionText:{0}", body.Question());
    body.startQuestionString();
    // The sentence's first opening colour tag is swapped for the white one, and the result is also
    // what CurrentSentence returns.
    currentSentence = ReplaceFirst(body.KanjiSentenceWithColor(), DebugQuestionBody::cColorTagOpenString, ShownColorTag);
    if (questionUnderLine)
        questionUnderLine->Initialize(body.KanjiChara());
    if (questionText)
        questionText->SetText(currentSentence);
    if (questionRuby) {
        // Switched off and on after the text is set, so the ruby component is enabled afresh with
        // the new sentence in place.
        questionRuby->SetEnabled(false);
        questionRuby->SetEnabled(true);
    }
    // Both indexes are shown from 1: level index 0 and question index 4 of 20 write questions read
    // "書き (1) 問題:5 / 20".
    if (debugTitleBarText)
        debugTitleBarText->SetText(TextFormat::Format(u"{0}{1}) 問題:{2} / {3}", isQuestionWriteMode ? u"書き (" : u"読み (",
            debugQuestionLevelIndex + 1, debugQuestionViewIndex + 1, LevelQuestionCount()));
}

void DebugQuestionViewController::OnClickNextQuestionViewChange()
{
    GameLog::Log(u"DebugQuestionViewNextButtonClick");
    // After a level's last question comes the first of the next level; on the last question of the
    // last level the click does nothing. An empty level is stepped over in the same way, as 1 is
    // not below 0.
    if (debugQuestionViewIndex + 1 < LevelQuestionCount()) {
        ShowLevel(debugQuestionLevelIndex, debugQuestionViewIndex + 1);
        return;
    }
    if (debugQuestionLevelIndex + 1 < LevelNum())
        ShowLevel(debugQuestionLevelIndex + 1, 0);
}

void DebugQuestionViewController::OnClickPrevQuestionViewChange()
{
    if (debugQuestionViewIndex > 0) {
        ShowLevel(debugQuestionLevelIndex, debugQuestionViewIndex - 1);
        return;
    }
    if (debugQuestionLevelIndex > 0) {
        const int level = debugQuestionLevelIndex - 1;
        // Going back across a level boundary lands on the earlier level's last question. An empty
        // level gives -1 here, which ShowLevel raises to 0.
        ShowLevel(level, QuestionCountOf(level) - 1);
    }
}

void DebugQuestionViewController::OnClickNextQuestionLevelChange()
{
    if (debugQuestionLevelIndex + 1 < LevelNum())
        ShowLevel(debugQuestionLevelIndex + 1, 0);
}

void DebugQuestionViewController::OnClickPrevQuestionLevelChange()
{
    // Stepping back a level keeps the question position as far as the level allows, whereas
    // stepping forward restarts at the first question.
    if (debugQuestionLevelIndex > 0)
        ShowLevel(debugQuestionLevelIndex - 1, debugQuestionViewIndex);
}

} // namespace game
