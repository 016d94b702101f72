/*
 * Writes the idiom, reading, meaning and blanks of one question page into its UI objects and reads
 * back what the blanks show. QuestionContentViewStartInit has to run before the setters, because
 * it looks up the components they write to; until then most of them do nothing. Positions run from
 * 0 to 3, and a position outside that range or an unassigned object is ignored instead of raising
 * an error.
 */
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/QuestionContentViewController.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Utility/StringUtility.h"

namespace game {
namespace {
bool IsIndex(int index) { return index >= 0 && index < QuestionContentViewController::KanjiNum; }
std::size_t At(int index) { return static_cast<std::size_t>(index); }
} // namespace

void QuestionContentViewController::QuestionContentViewStartInit()
{
    questionReadText = questionReadTextObject ? questionReadTextObject->GetComponent<engine::Text>() : nullptr;
    for (int i = 0; i < KanjiNum; ++i) {
        // A box, mask or text object that isn't assigned leaves its component reference null, and
        // the setters test for that before each use.
        engine::GameObject* box = questionKanjiList[At(i)].get();
        questionKanjiTexts[At(i)] = box ? box->GetComponentInChildren<engine::Text>() : nullptr;
        questionKanjiTransforms[At(i)] = box ? &box->transform() : nullptr;
        engine::GameObject* maskText = questionMaskTextList[At(i)].get();
        questionMaskTextComponentList[At(i)] = maskText ? maskText->GetComponent<engine::Text>() : nullptr;
        engine::GameObject* mask = questionMaskImageList[At(i)].get();
        questionMaskShapes[At(i)] = mask ? mask->GetComponent<engine::Shape>() : nullptr;
    }
}

void QuestionContentViewController::SetQuestionKanji(const std::u16string& text, int index)
{
    if (IsIndex(index) && questionKanjiTexts[At(index)])
        questionKanjiTexts[At(index)]->SetText(text);
}

void QuestionContentViewController::SetQuestionReadTextString(const std::u16string& text)
{
    if (questionReadText)
        questionReadText->SetText(text);
}

void QuestionContentViewController::ChangeQuestionReadTextVisible(bool visible)
{
    if (questionReadTextObject)
        questionReadTextObject->SetActive(visible);
}

void QuestionContentViewController::SetQuestionMeansString(const std::u16string& text)
{
    // The data marks line breaks as [BR], so "A[BR]B" is shown as A and B on two lines.
    if (quesitonMeanText)
        quesitonMeanText->SetText(StringUtility::ReplaceAll(text, u"[BR]", u"\n"));
}

void QuestionContentViewController::SetQuestionMaskImage(const List<int>& positions)
{
    // All four positions are visited, not just the listed ones, because the page is reused and
    // masks of its previous question have to be hidden. With positions {1, 3}, masks 0 and 2 are
    // switched off.
    for (int i = 0; i < KanjiNum; ++i) {
        if (questionMaskImageList[At(i)])
            questionMaskImageList[At(i)]->SetActive(positions.Contains(i));
        ChangeQuestionMaskFrameColor(i, false);
    }
}

// Empties and hides the characters placed in the blanks and resets the fill colour. The masks
// themselves stay as SetQuestionMaskImage left them, so the blanks remain open for new placements.
void QuestionContentViewController::QuestionMaskTextAllClear()
{
    for (int i = 0; i < KanjiNum; ++i) {
        if (questionMaskTextComponentList[At(i)])
            questionMaskTextComponentList[At(i)]->SetText(u"");
        if (questionMaskTextList[At(i)])
            questionMaskTextList[At(i)]->SetActive(false);
        ChangeQuestionMaskImageColor(i, false);
    }
}

// Focus is shown by the outline and correctness by the fill of the same shape, so either can
// change without disturbing the other.
void QuestionContentViewController::ChangeQuestionMaskFrameColor(int position, bool focused)
{
    if (IsIndex(position) && questionMaskShapes[At(position)])
        questionMaskShapes[At(position)]->SetOutlineColor(focused ? focusedFrameColor : normalFrameColor);
}

void QuestionContentViewController::SetQuestionMaskTextAndVisible(int position, const std::u16string& text)
{
    if (!IsIndex(position))
        return;
    // QuestionMaskTextAllClear deactivates the text object, so it has to be activated again or the
    // new character would stay hidden.
    if (questionMaskTextList[At(position)])
        questionMaskTextList[At(position)]->SetActive(true);
    if (questionMaskTextComponentList[At(position)])
        questionMaskTextComponentList[At(position)]->SetText(text);
}

void QuestionContentViewController::ChangeQuestionMaskImageColor(int position, bool isCorrect)
{
    if (IsIndex(position) && questionMaskShapes[At(position)])
        questionMaskShapes[At(position)]->SetFillColor(isCorrect ? maskCorrectColor : maskNormalColor);
}

engine::RectTransform* QuestionContentViewController::GetQuestionKanjiDispTransform(int index) const
{
    return IsIndex(index) ? questionKanjiTransforms[At(index)].get() : nullptr;
}

engine::Vector2 QuestionContentViewController::GetQuestionKanjiDispPosition(int index) const
{
    const engine::RectTransform* rect = GetQuestionKanjiDispTransform(index);
    // Without a box the result is the zero vector, which a real box could also have. A caller that
    // must tell the two apart should test GetQuestionKanjiDispTransform for null.
    return rect ? rect->anchoredPosition() : engine::Vector2 {};
}

bool QuestionContentViewController::IsMaskShown(int position) const
{
    return IsIndex(position) && questionMaskImageList[At(position)] &&
        questionMaskImageList[At(position)]->activeSelf();
}

std::u16string QuestionContentViewController::MaskText(int position) const
{
    // A hidden text counts as empty whatever string its component still holds, so an unfilled
    // blank and an invalid position both return an empty string.
    if (!IsIndex(position) || !questionMaskTextList[At(position)] || !questionMaskTextList[At(position)]->activeSelf() ||
        !questionMaskTextComponentList[At(position)])
        return u"";
    return questionMaskTextComponentList[At(position)]->text();
}

bool QuestionContentViewController::IsReadTextShown() const
{
    return questionReadTextObject && questionReadTextObject->activeSelf();
}

} // namespace game
