#include "Controllers/KanjiSubGame/Result/KanjiGameResultCellController.h"

#include "Core/GameObject.h"
#include "Framework/TextFormat.h"
#include "Managers/Resources/ResourcesManager.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/ruby_text.h"

namespace game {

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
    if (isRuby) {
        questionWithRubyText->gameObject().SetActive(true);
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
        questionWithRubyText->SetText(u"");
        questionWithRubyText->gameObject().SetActive(false);
    }
    SetJudgeImage(answerType);
}

void KanjiGameResultCellController::SetJudgeImage(int resultType)
{
    if (!judgeImage)
        return;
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
