#include "Views/UnderLineController.h"

#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Views/TextElementGlyphs.h"

#include <cmath>
#include <cstddef>

namespace game {

engine::Text* UnderLineController::Text()
{
    if (baseText == nullptr)
        baseText = GetComponent<engine::Text>();
    return baseText.get();
}

void UnderLineController::Initialize(const std::u16string& value)
{
    isSet = false;
    placedIndex = -1;
    targetIndex = -1;
    target = value;
    SetWidth(engine::TextElements::Count(value));
}

void UnderLineController::Initialize(int targetPosition, int targetLength)
{
    GameLog::Log(u"[UnderLineController] Initialize targetPosition:{0} targetLength:{1}", targetPosition, targetLength);
    isSet = false;
    placedIndex = -1;
    targetIndex = targetPosition;
    SetWidth(targetLength);
}

void UnderLineController::SetWidth(int characters)
{
    engine::Text* text = Text();
    engine::RectTransform* line = targetRectTransform.get();
    if (text == nullptr)
        return;
    if (line != nullptr)
        line->SetSizeDelta({static_cast<float>(text->fontSize() * characters), line->sizeDelta().y});
    text->SetVerticesDirty(); // placed at the next rebuild
}

int UnderLineController::TargetElement(const std::u16string& text) const
{
    if (targetIndex == -1) {
        const std::size_t at = text.find(target);
        return at == std::u16string::npos ? -1 : TextElementGlyphs::ElementOfUnit(text, at);
    }
    // The character behind an opening tag that starts at the position.
    const std::vector<std::u16string_view> elements = engine::TextElements::Split(text);
    int index = targetIndex;
    while (index >= 0 && static_cast<std::size_t>(index) < elements.size() &&
        elements[static_cast<std::size_t>(index)] == u"<") {
        std::size_t close = static_cast<std::size_t>(index) + 1;
        while (close < elements.size() && elements[close] != u">")
            ++close;
        if (close == elements.size())
            break;
        index = static_cast<int>(close) + 1;
    }
    return index;
}

void UnderLineController::ModifyMesh(std::vector<engine::UIVertex>& stream)
{
    engine::Text* text = Text();
    engine::RectTransform* line = targetRectTransform.get();
    if (isSet || text == nullptr)
        return;
    const float pivotX = line != nullptr ? line->pivot().x : 0.5f;
    std::optional<float> firstCentreY;
    mojipos.clear();
    for (const std::optional<ElementGlyph>& glyph : TextElementGlyphs::Measure(*text, stream)) {
        if (glyph && !firstCentreY)
            firstCentreY = glyph->centre().y;
        mojipos.push_back(glyph
                ? std::optional(engine::Vector2(glyph->left + pivotX * (glyph->right - glyph->left), glyph->centre().y))
                : std::nullopt);
    }
    const int index = TargetElement(text->text());
    GameLog::Log(u"[UnderLineController] index:{0} text:{1}", index, text->text());
    if (index < 0 || static_cast<std::size_t>(index) >= mojipos.size() || line == nullptr)
        return;
    const std::optional<engine::Vector2>& point = mojipos[static_cast<std::size_t>(index)];
    if (!point)
        return;
    Place(point->x, *firstCentreY - point->y);
    placedIndex = index;
    isSet = true;
}

void UnderLineController::Place(float x, float lineDrop)
{
    engine::RectTransform& line = *targetRectTransform;
    if (isAnchoredPosition) {
        if (!firstLineY)
            firstLineY = line.anchoredPosition().y;
        line.SetAnchoredPosition({x, *firstLineY - lineDrop});
        return;
    }
    const engine::Vector3 local = line.localPosition();
    if (!firstLineY)
        firstLineY = local.y;
    line.SetLocalPosition({x, *firstLineY - lineDrop, local.z});
}

} // namespace game
