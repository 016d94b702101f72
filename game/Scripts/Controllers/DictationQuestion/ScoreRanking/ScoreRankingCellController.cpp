/*
 * Fills one ranking row's widgets and passes a tap on to the handler its owner has set. Initialize
 * blanks the row and turns off its blink and button, so it has to run before the setters that
 * write a record into it. A widget reference that is not set is skipped.
 */
#include "Controllers/DictationQuestion/ScoreRanking/ScoreRankingCellController.h"

#include "Framework/TextFormat.h"
#include "UI/Button.h"
#include "UI/Text.h"

namespace game {

void ScoreRankingCellController::Show(const engine::Ref<engine::Text>& text, const std::u16string& value)
{
    if (text)
        text->SetText(value);
}

void ScoreRankingCellController::Initialize(int rank)
{
    index = rank;
    // Drops the record of an earlier fill, so a row left empty hands out null instead of an old
    // result.
    resultBase = nullptr;
    if (rankIcon)
        rankIcon->SetRankingIcon(rank);
    // The rank is 0-based, so rank 0 reads "1位：".
    Show(rankingText, TextFormat::Format(u"{0}位：", rank + 1));
    Show(userNameText, u"");
    Show(pointText, u"");
    Show(degreeText, u"");
    Show(timeText, u"");
    SetBlink(false);
    SetButtonInteractable(false);
}

void ScoreRankingCellController::SetPoint(int point)
{
    // Zero or a negative point blanks the text, while 80 shows "80点".
    Show(pointText, point > 0 ? TextFormat::Format(u"{0}点", point) : std::u16string());
}

void ScoreRankingCellController::SetPointText(const std::u16string& text) { Show(pointText, text); }

void ScoreRankingCellController::SetUserName(const std::u16string& name) { Show(userNameText, name); }

void ScoreRankingCellController::SetDegree(const std::u16string& degree) { Show(degreeText, degree); }

void ScoreRankingCellController::SetRecordTime(const DateTime& time)
{
    Show(timeText, time.ToString(u"yyyy/MM/dd HH:mm"));
}

void ScoreRankingCellController::SetBlink(bool isBlink)
{
    if (textBlinkColors)
        textBlinkColors->SetBlink(isBlink);
}

void ScoreRankingCellController::SetButtonInteractable(bool interactable)
{
    if (button)
        button->SetInteractable(interactable);
}

void ScoreRankingCellController::OnClickButton()
{
    if (ClickButtonHandler)
        ClickButtonHandler(*this);
}

} // namespace game
