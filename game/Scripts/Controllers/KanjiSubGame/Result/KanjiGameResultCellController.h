#pragma once
// One row of the sub-game result list: its number, the question text (plain, or with furigana), the
// judge mark and, for games with pictures, the question's picture. Rows are not tappable.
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
};

} // namespace game
