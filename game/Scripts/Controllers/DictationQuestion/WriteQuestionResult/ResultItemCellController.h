#pragma once
// One row of the result list: the question's number, its sentence with the answer in blue under or
// over its furigana, the judgement mark and the review toggle. A tap opens the question as a check.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Sprites/Sprite.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
class Toggle;
} // namespace engine

namespace game {

class ReadQuestionAnswer;
class ToggleSE;
class WriteQuestionAnswer;
class ruby_text;

class ResultItemCellController : public CustomBehaviour {
public:
    std::function<void(ResultItemCellController&)> OnClickCellHandler;
    std::function<void(ResultItemCellController&, bool)> OnValueChangedReviewToggleHandler;

    engine::Ref<engine::Text> noText;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Toggle> reviewToggle;
    engine::Ref<ToggleSE> toggleSE;
    engine::Ref<engine::Image> judgeImage;
    std::array<engine::SpritePtr, 2> judgeSprits; // 0 right, 1 wrong
    engine::Ref<ruby_text> ruby;

    void SetData(int itemCount, std::shared_ptr<game::WriteQuestionAnswer> answer, bool isExistsReview);
    void SetData(int itemCount, std::shared_ptr<game::ReadQuestionAnswer> answer, bool isExistsReview);
    // Sets the toggle without its sound.
    void SetReviewToggle(bool isOn);
    void SetJudgeImage(bool isRightAnswer);

    // Bound in the row template.
    void OnClickCell();
    void OnValueChangedReviewToggle();

    const std::shared_ptr<game::WriteQuestionAnswer>& WriteQuestionAnswer() const { return writeQuestionAnswer; }
    const std::shared_ptr<game::ReadQuestionAnswer>& ReadQuestionAnswer() const { return readQuestionAnswer; }

protected:
    void OnDestroy() override;

private:
    // isColouredBase: the coloured answer stands in a base, laid out once without its colour first.
    void ShowRow(int itemCount, const std::u16string& sentence, bool isColouredBase, bool isExistsReview,
        bool isRightAnswer);

    std::shared_ptr<game::WriteQuestionAnswer> writeQuestionAnswer;
    std::shared_ptr<game::ReadQuestionAnswer> readQuestionAnswer;
};

} // namespace game
