/*
 * Draws a choice quiz onto the widgets of the layout and holds no rules about what counts as
 * right. Single widgets are tested before use, so a layout may lack them, while the entries of
 * choiceButtons are used untested. SetChoiceCaptions enables the buttons again, so
 * UpdateChoicesButtonDisable takes effect only when called after it. ShowRightJudgement joins the
 * judgement view, the sound and the bonus popup in one call.
 */
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizView.h"

#include "Audio/AudioPlayer.h"
#include "Audio/SoundLibrary.h"
#include "Commons/Const.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Data/PreferenceData.h"
#include "Framework/TextFormat.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/GameBonusScoreController.h"
#include "Views/SelectionButtonController.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"

namespace game {

void ChoiceQuizView::ShowSentence(const std::u16string& sentence)
{
    if (!questionText)
        return;
    questionText->SetText(sentence);
    if (!ruby)
        return;
    ruby->SetIsRemoveTemporalyColorTag(true);
    // Switching the component off and on rebuilds the readings, so the new sentence and the colour
    // tag setting have to be in place before this.
    ruby->SetEnabled(false);
    ruby->SetEnabled(true);
}

void ChoiceQuizView::UnderlineTarget(const std::u16string& target)
{
    if (questionUnderLine)
        questionUnderLine->Initialize(target);
}

void ChoiceQuizView::SetChoiceCaptions(const List<std::u16string>& captions)
{
    // With four buttons and three captions, button 3 is hidden; captions beyond the last button
    // are ignored. Both lists are read at the same index, so selectionButtonScripts needs an
    // entry, possibly null, for each button.
    for (int i = 0; i < choiceNum(); ++i) {
        const bool shown = i < captions.Count();
        choiceButtons[static_cast<std::size_t>(i)]->gameObject().SetActive(shown);
        SelectionButtonController* script = selectionButtonScripts[static_cast<std::size_t>(i)].get();
        if (shown && script && script->buttonText)
            script->buttonText->SetText(captions[i]);
        // Hidden buttons are enabled too, which undoes what UpdateChoicesButtonDisable did for an
        // earlier question.
        choiceButtons[static_cast<std::size_t>(i)]->SetInteractable(true);
        if (script)
            script->changeButtonEnabled(true);
    }
}

void ChoiceQuizView::UpdateChoicesButtonDisable(const List<std::int32_t>& disabled)
{
    for (std::int32_t index : disabled) {
        // Indices outside the buttons are skipped: with four buttons, -1 and 4 do nothing.
        if (index < 0 || index >= choiceNum())
            continue;
        choiceButtons[static_cast<std::size_t>(index)]->SetInteractable(false);
        if (SelectionButtonController* script = selectionButtonScripts[static_cast<std::size_t>(index)].get())
            script->changeButtonEnabled(false);
    }
}

void ChoiceQuizView::SetActiveChoiceButtonBatsu(int index, bool visible)
{
    if (index < 0 || index >= static_cast<int>(selectionButtonScripts.size()))
        return;
    if (SelectionButtonController* script = selectionButtonScripts[static_cast<std::size_t>(index)].get())
        script->ChangeButtonOverrideImageVisible(visible);
}

void ChoiceQuizView::ShowJudgement(bool visible, Mark mark)
{
    // Each mark is set on every call, so a mark left from an earlier judgement goes away. Visible
    // with Mark::None shows the answer view without a mark.
    if (maruImageObject)
        maruImageObject->SetActive(visible && mark == Mark::Maru);
    if (sankakuImageObject)
        sankakuImageObject->SetActive(visible && mark == Mark::Sankaku);
    if (rightAnswerViewObj)
        rightAnswerViewObj->SetActive(visible);
}

void ChoiceQuizView::ShowRightJudgement(bool withHelp, int bonus)
{
    ShowJudgement(true, withHelp ? Mark::Sankaku : Mark::Maru);
    PlaySE("se_maru");
    if (bonus > 0)
        ShowBonus(bonus);
}

void ChoiceQuizView::SetWatchAnswerCaption(bool watched)
{
    if (watchAnswerButtonText)
        watchAnswerButtonText->SetText(watched ? u"パス" : u"答え");
}

void ChoiceQuizView::SetTimerButton(bool usable)
{
    if (timerResetButton)
        timerResetButton->SetInteractable(usable);
    if (timerButtonCoinText)
        timerButtonCoinText->SetText(
            TextFormat::Format(usable ? u"{0}" : u"<color=red>{0}</color>", Const::TimerStopUseCoin));
}

void ChoiceQuizView::ShowBonus(int points)
{
    if (!bonsuScoreScript)
        return;
    bonsuScoreScript->SetBosunScoreText(TextFormat::Format(u"+{0}", points));
    // Places the popup along the gauge: a rate of 0.5 on a width of 300 passes 150. Without the
    // background the width is 0, and so is the result.
    const float width = timerGaugeBgRectTransform ? timerGaugeBgRectTransform->rect().width : 0;
    bonsuScoreScript->StartBonusScoreDispAnimation(answerTimerScript.gaugeLengthRate() * width);
}

void ChoiceQuizView::PlaySE(const std::string& name)
{
    // Tested before the load, so a muted sound is not even fetched.
    if (!PreferenceData::Se())
        return;
    engine::AudioPlayer::Shared().Play(engine::SoundLibrary::Shared().Load("Sounds/SE/" + name), 1.0f);
}

bool ChoiceQuizView::CanAfford(int cost)
{
    // Missing user data counts as unable to pay; a balance equal to the cost is enough.
    const auto user = UserDataManager::Instance().UserData();
    return user && user->Coin() >= cost;
}

} // namespace game
