/*
 * Fills one row of the result list and fits its text to the row's height. SetKanjiGameResultData
 * writes either the plain or the furigana text, empties the other and sets the judge mark; the
 * picture is set separately. Initialize belongs first, because it hides the picture that
 * SetDetailSprite shows again.
 */
#include "Controllers/KanjiSubGame/Result/KanjiGameResultCellController.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Framework/TextFormat.h"
#include "Managers/Resources/ResourcesManager.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/ruby_text.h"

#include <vector>

namespace game {

namespace {

// Shrinking stops here even if the text is still too high for its box.
constexpr int MinimumQuestionFontSize = 16;
// The furigana over the first line reach above the text's lines by about this share of the font size.
constexpr float ReadingRoom = 0.25f;

// Steps the font size down from size until the text's lines (and readingRoom font sizes over them) fit
// its box.
void ShrinkToFit(engine::Text& text, int size, float readingRoom)
{
    const float height = text.gameObject().transform().rect().height;
    // Starts from the given size, not the current one, so a row refilled with a shorter text grows
    // back. With a reading room of 0.25, size 20 needs the lines' height plus 5 to fit.
    text.SetFontSize(size);
    while (size > MinimumQuestionFontSize && text.preferredHeight() + readingRoom * static_cast<float>(size) > height)
        text.SetFontSize(--size);
}

} // namespace

void KanjiGameResultCellController::Initialize()
{
    if (detailImage)
        detailImage->gameObject().SetActive(false);
    if (button)
        button->SetEnabled(false);
}

void KanjiGameResultCellController::SetKanjiGameResultData(
    int resultIndex, const std::u16string& kanjiQuestionString, int answerType, bool isRuby)
{
    if (noText)
        noText->SetText(TextFormat::Format(u"{0}.", resultIndex + 1));
    // Read once, before any shrinking; 0 means not read yet. Read on each fill, it would take the
    // last reduced size as the starting point and rows would only get smaller.
    if (questionFontSize == 0)
        questionFontSize = questionText->fontSize();
    if (isRuby) {
        questionWithRubyText->gameObject().SetActive(true);
        // The fitting leaves the text without its readings in the component, so the marked text
        // must be set again afterwards.
        FitRubyText(kanjiQuestionString);
        questionWithRubyText->SetText(kanjiQuestionString);
        questionText->SetText(u"");
        if (rubyText) {
            rubyText->SetIsRemoveTemporalyColorTag(true);
            rubyText->SetOffsetScale(0.6f);
            rubyText->SetEnabled(false);
            rubyText->SetEnabled(true);
        }
    } else {
        questionText->SetText(kanjiQuestionString);
        ShrinkToFit(*questionText, questionFontSize, 0);
        questionWithRubyText->SetText(u"");
        questionWithRubyText->gameObject().SetActive(false);
    }
    SetJudgeImage(answerType);
}

void KanjiGameResultCellController::FitRubyText(const std::u16string& marked)
{
    std::vector<ruby_data> readings;
    // Measured without the reading markup, which would otherwise count as characters and make the
    // font too small. The keep-together spans are set before measuring because they affect where
    // lines break, and so the height.
    const std::u16string shown = ruby_text::cut_ruby(marked, readings);
    questionWithRubyText->SetText(shown);
    questionWithRubyText->SetKeepTogether(ruby_text::BaseSpans(shown, readings));
    ShrinkToFit(*questionWithRubyText, questionFontSize, ReadingRoom);
}

void KanjiGameResultCellController::SetJudgeImage(int resultType)
{
    if (!judgeImage)
        return;
    // With three sprites, marks 0 to 2 show one; -1 or 3 hides the image, and the index below is
    // never out of range.
    const bool shown = resultType >= 0 && resultType < static_cast<int>(judgeSprits.size());
    judgeImage->gameObject().SetActive(shown);
    if (shown)
        judgeImage->SetSprite(judgeSprits[static_cast<std::size_t>(resultType)]);
}

void KanjiGameResultCellController::SetDetailSpritePath(const std::string& spritePath)
{
    SetDetailSprite(ResourcesManager::Instance().Load<engine::Sprite>(spritePath));
}

void KanjiGameResultCellController::SetDetailSprite(engine::SpritePtr sprite)
{
    if (!detailImage)
        return;
    detailImage->gameObject().SetActive(true);
    detailImage->SetSprite(std::move(sprite));
}

} // namespace game
