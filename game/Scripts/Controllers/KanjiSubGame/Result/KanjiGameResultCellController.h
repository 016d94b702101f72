#pragma once
// One row of the sub-game result list: its number, the question text (plain, or with furigana), the
// judge mark and, for games with pictures, the question's picture. Rows are not tappable; a text too
// long for its row is set in a smaller font.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Sprites/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class ruby_text;

class KanjiGameResultCellController : public CustomBehaviour {
public:
    engine::Ref<engine::Text> noText;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> questionWithRubyText;
    engine::Ref<ruby_text> rubyText;
    engine::Ref<engine::Image> judgeImage;
    // For marks 0 (correct), 1 (correct with help) and 2 (wrong).
    std::vector<engine::SpritePtr> judgeSprits;
    engine::Ref<engine::Image> detailImage;
    engine::Ref<engine::Button> button;

    // Picture hidden, button off.
    void Initialize();
    void SetKanjiGameResultData(int resultIndex, const std::u16string& kanjiQuestionString, int answerType, bool isRuby);
    // No picture for -1 (or a mark without one).
    void SetJudgeImage(int resultType);
    void SetDetailSpritePath(const std::string& spritePath);
    void SetDetailSprite(engine::SpritePtr sprite);

private:
    // Sizes the furigana text's font so that the text without its reading markup fits the row.
    void FitRubyText(const std::u16string& marked);

    // The question texts' font size as built; a long text is set smaller to fit its row.
    int questionFontSize = 0;
};

} // namespace game
