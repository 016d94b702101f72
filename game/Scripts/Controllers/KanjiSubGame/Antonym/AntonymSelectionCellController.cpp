/*
 * Passes touches on a word cell, or on the area around the cells, to callbacks that receive the
 * touched object, and draws the cell's connector, caption, judge mark and pressed colours. Nothing
 * is judged here: the cell keeps the question data it is given and shows what it is told to.
 * Widget references are tested before use, so a cell with an unbound part skips that part.
 */
#include "Controllers/KanjiSubGame/Antonym/AntonymSelectionCellController.h"

#include "Framework/GameLog.h"
#include "Input/PointerEventData.h"
#include "Text/Utf.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/SelectionButtonController.h"

namespace game {

void AntonymSelectionCellController::Start()
{
    // The column is read here, so layoutPart must be set before Start; a later change would leave
    // the old connector showing.
    if (leftPartPointerImage)
        leftPartPointerImage->SetActive(layoutPart == LayoutPart::Left);
    if (rightPartPointerImage)
        rightPartPointerImage->SetActive(layoutPart == LayoutPart::Right);
}

void AntonymSelectionCellController::SetQuestion(int index, const game::AntonymQuestionData& data)
{
    cellIndex = index;
    antonymQuestionData = data;
}

void AntonymSelectionCellController::SetText(const std::u16string& text)
{
    if (cellText)
        cellText->SetText(text);
}

void AntonymSelectionCellController::SetActiveJudgeImage(bool enable)
{
    if (judgeImage)
        judgeImage->gameObject().SetActive(enable);
}

void AntonymSelectionCellController::SetJudge(Judge judge)
{
    if (!judgeImage)
        return;
    // The sprite is chosen before the image is shown, so a mark left from an earlier judgement
    // doesn't appear first.
    judgeImage->SetSprite(judge == Judge::Maru ? maruSprite : batsuSprite);
    SetActiveJudgeImage(true);
}

void AntonymSelectionCellController::SetPressed(bool pressed)
{
    game::SelectionButtonController* button = selectionButtonController.get();
    if (!button)
        return;
    // Resetting first clears the earlier state in both cases. The press is an event made up here,
    // so the cell borrows the button's own pressed look without a real touch.
    button->resetButtonColor();
    if (pressed) {
        engine::PointerEventData press;
        button->OnPointerDown(press);
    }
}

void AntonymSelectionCellController::OnPointerDown(engine::PointerEventData&)
{
    GameLog::Log(engine::ToUtf16(gameObject().name()) + u":OnPointerDown");
    // Calling an empty std::function would throw, so a cell without a listener ignores the touch.
    if (OnPointerDownEvent)
        OnPointerDownEvent(*this);
}

void AntonymSelectionCellController::OnPointerUp(engine::PointerEventData&)
{
    GameLog::Log(engine::ToUtf16(gameObject().name()) + u":OnPointerUp");
    if (OnPointerUpEvent)
        OnPointerUpEvent(*this);
}

void AntonymSelectionCellController::OnDrag()
{
    if (OnDragEvent)
        OnDragEvent(*this);
}

void AntonymNotSelectAreaController::OnPointerDown(engine::PointerEventData&)
{
    GameLog::Log(engine::ToUtf16(gameObject().name()) + u":OnPointerDown");
    if (OnPointerDownEvent)
        OnPointerDownEvent(*this);
}

void AntonymNotSelectAreaController::OnPointerUp(engine::PointerEventData&)
{
    GameLog::Log(engine::ToUtf16(gameObject().name()) + u":OnPointerUp");
    if (OnPointerUpEvent)
        OnPointerUpEvent(*this);
}

void AntonymNotSelectAreaController::OnDrag()
{
    if (OnDragEvent)
        OnDragEvent(*this);
}

} // namespace game
