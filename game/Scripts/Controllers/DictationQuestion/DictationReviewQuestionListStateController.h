/*
 * Keeps the state of the review list scene: which of the two lists is meant, whether editing is
 * on, and a pointer to the record object of each kind. The button handlers take no arguments,
 * while the two row handlers get the cell concerned by reference. Outside code can read the edit
 * mode and the category but cannot set them.
 */
#pragma once
// The review list screen (scene 12): every entry of the read or the write review list, a tap opening
// it as a single check, and an edit mode that deletes the marked entries.
#include <array>
#include <memory>

#include "Commons/Enums.h"
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"
#include "Math/Color.h"
#include "Models/DictationQuestion/UserReviewReadQuestion.h"
#include "Models/DictationQuestion/UserReviewWriteQuestion.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

// Forward declarations are enough, as the header uses these types only by reference, in a Ref or
// in a shared_ptr.
class DictationReviewQuestionCellController;
class DictationReviewQuestionListController;
class ReadWriteQuestionService;

class DictationReviewQuestionListStateController : public SceneStateController {
public:
    engine::Ref<engine::Text> editButtonText;
    engine::Ref<DictationReviewQuestionListController> listController;
    engine::Ref<engine::Button> allSelectButton;
    engine::Ref<engine::Text> allSelectButtonText;
    engine::Ref<engine::Image> allSelectButtonImage;
    std::array<engine::Color, 2> allSelectButtonImageColors {};

    void OnClickBackButton();
    void OnClickEditButton();
    void OnClickAllSelectButton();
    void ClickListCellHandler(DictationReviewQuestionCellController& row);
    void ValueChangedCheckToggleHandler(DictationReviewQuestionCellController& row);

    bool IsEdit() const { return isEdit; }
    Enums::Category CurrentCategory() const { return category; }

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}
    void OnEndLoading() override;

private:
    void SetView();
    void SetSelectButton(bool edit);
    void SetEditButton(bool edit);
    void EditFinish();
    int EntryCount() const;

    std::shared_ptr<ReadWriteQuestionService> rwQuestionService;
    std::shared_ptr<UserReviewReadQuestion> userReviewRead;
    std::shared_ptr<UserReviewWriteQuestion> userReviewWrite;
    // Defaults to the write list. The review menu saves the chosen category under
    // Keys::Question::CATEGORY before it opens this scene.
    Enums::Category category = Enums::Category::ReviewWriteQuestion;
    bool isEdit = false;
};

} // namespace game
