#pragma once
// One question page of the idiom fill-in: the idiom's four character boxes with their masks (the
// blanks) and mask texts, the reading and the meaning. The screen drives it.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/List.h"
#include "Math/Color.h"
#include "Math/Vector2.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Shape;
class Text;
} // namespace engine

namespace game {

class QuestionContentViewController : public CustomBehaviour {
public:
    static constexpr int KanjiNum = 4;

    int contentPageIndex = 0;
    engine::Ref<engine::Text> quesitonMeanText;
    engine::Ref<engine::GameObject> questionReadTextObject;
    std::array<engine::Ref<engine::GameObject>, KanjiNum> questionKanjiList;
    std::array<engine::Ref<engine::GameObject>, KanjiNum> questionMaskImageList;
    std::array<engine::Ref<engine::GameObject>, KanjiNum> questionMaskTextList;
    engine::Color maskNormalColor {1, 1, 1, 1};
    engine::Color maskCorrectColor {1, 1, 1, 1};
    engine::Color normalFrameColor {0, 0, 0, 1};
    engine::Color focusedFrameColor {1, 0, 0, 1};

    int ContentPageIndex() const { return contentPageIndex; }
    void SetContentPageIndex(int value) { contentPageIndex = value; }

    // Takes the components of the boxes, masks and texts.
    void QuestionContentViewStartInit();
    void SetQuestionKanji(const std::u16string& text, int index);
    void SetQuestionReadTextString(const std::u16string& text);
    void ChangeQuestionReadTextVisible(bool visible);
    // The meaning, one line per "[BR]"-separated part.
    void SetQuestionMeansString(const std::u16string& text);
    // Masks shown over the given positions (normal frame), hidden elsewhere.
    void SetQuestionMaskImage(const List<int>& positions);
    void QuestionMaskTextAllClear();
    void ChangeQuestionMaskFrameColor(int position, bool focused);
    void SetQuestionMaskTextAndVisible(int position, const std::u16string& text);
    void ChangeQuestionMaskImageColor(int position, bool isCorrect);
    engine::RectTransform* GetQuestionKanjiDispTransform(int index) const;
    engine::Vector2 GetQuestionKanjiDispPosition(int index) const;

    // For tests and looks: what a mask shows.
    bool IsMaskShown(int position) const;
    std::u16string MaskText(int position) const;
    bool IsReadTextShown() const;

private:
    std::array<engine::Ref<engine::Text>, KanjiNum> questionKanjiTexts;
    std::array<engine::Ref<engine::RectTransform>, KanjiNum> questionKanjiTransforms;
    std::array<engine::Ref<engine::Text>, KanjiNum> questionMaskTextComponentList;
    std::array<engine::Ref<engine::Shape>, KanjiNum> questionMaskShapes;
    engine::Ref<engine::Text> questionReadText;
};

} // namespace game
