#pragma once
// One row of the review list: its number, the question's sentence with the answer in blue, and the
// edit-mode check box. A recycled row object takes a new entry through SetData.
#include <functional>
#include <memory>
#include <string>

#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/UserReviewDictationQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace game {

class ToggleSE;
class ruby_text;

class DictationReviewQuestionCellController : public CustomBehaviour {
public:
    using ReviewData = std::shared_ptr<UserReviewDictationQuestion::ReviewData>;

    std::function<void(DictationReviewQuestionCellController&)> OnClickCellHandler;
    std::function<void(DictationReviewQuestionCellController&, bool)> OnValueChangedCheckToggleHandler;

    engine::Ref<engine::Text> noText;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Toggle> checkToggle;
    engine::Ref<ToggleSE> checkToggleSe;
    engine::Ref<ruby_text> ruby;

    void Initialize(int count) { itemCount = count; }
    int ItemCount() const { return itemCount; }
    const ReviewData& GetReviewData() const { return reviewData; }
    void SetReadQestion(std::shared_ptr<ReadQuestion> question) { readQuestion = std::move(question); }
    void SetWriteQestion(std::shared_ptr<WriteQuestion> question) { writeQuestion = std::move(question); }
    const std::shared_ptr<ReadQuestion>& GetReadQuestion() const { return readQuestion; }
    const std::shared_ptr<WriteQuestion>& GetWriteQuestion() const { return writeQuestion; }

    // Number "{n}." and the sentence; the furigana are rebuilt.
    void SetData(int count, ReviewData data);
    void SetActiveCheckToggle(bool value);
    void SetCheckToggle(bool value);
    void OnValueChangedCheckToggle(bool value);
    void OnClickCell();

    // The sentence with only the target's placeholder run replaced by the blue answer.
    static std::u16string ReadSentence(ReadQuestion& question);
    static std::u16string WriteSentence(WriteQuestion& question);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int itemCount = 0;
    ReviewData reviewData;
    std::shared_ptr<ReadQuestion> readQuestion;
    std::shared_ptr<WriteQuestion> writeQuestion;
};

} // namespace game
