/*
 * Finds one character among the measured glyphs of a text and moves a line object under it. The
 * Initialize overloads record the target, set the line's width and mark the vertices dirty; the
 * placing waits for ModifyMesh, which measures the glyphs, resolves the element and passes it to
 * PlaceAt. Once placed, the remembered character number replaces the search, so colour tags added
 * or removed later do not shift the line to another character.
 */
#include "Views/UnderLineController.h"

#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Views/TextElementGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace game {
namespace {

// Whether a rich-text tag starts at element `at`.
std::size_t TagLength(const std::vector<std::u16string_view>& elements, std::size_t at)
{
    if (elements[at] != u"<")
        return 0;
    // Eight UTF-16 units are enough to recognise either tag: "<color=" has seven and "</color>"
    // has eight.
    std::u16string word;
    for (std::size_t i = at; i < elements.size() && word.size() < 8; ++i)
        word += elements[i];
    if (word.rfind(u"<color=", 0) != 0 && word.rfind(u"</color>", 0) != 0)
        return 0;
    for (std::size_t i = at; i < elements.size(); ++i)
        if (elements[i] == u">")
            return i - at + 1;
    // Without a ">" the "<" and what follows count as ordinary characters.
    return 0;
}

// The characters of a text that are not rich-text tags: their element positions, in order.
std::vector<int> Characters(std::u16string_view text)
{
    const std::vector<std::u16string_view> elements = engine::TextElements::Split(text);
    std::vector<int> characters;
    // For "a<color=red>b" the tag covers elements 1 to 11, so the result is {0, 12}: character 1
    // is element 12.
    for (std::size_t i = 0; i < elements.size();) {
        if (const std::size_t tag = TagLength(elements, i)) {
            i += tag;
            continue;
        }
        characters.push_back(static_cast<int>(i++));
    }
    return characters;
}

} // namespace

int UnderLineController::CharacterOfElement(std::u16string_view text, int element)
{
    const std::vector<int> characters = Characters(text);
    const auto at = std::find(characters.begin(), characters.end(), element);
    return at == characters.end() ? -1 : static_cast<int>(at - characters.begin());
}

int UnderLineController::ElementOfCharacter(std::u16string_view text, int character)
{
    const std::vector<int> characters = Characters(text);
    return character >= 0 && static_cast<std::size_t>(character) < characters.size()
        ? characters[static_cast<std::size_t>(character)]
        : -1;
}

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
    placedCharacter = -1;
    // -1 makes TargetElement search for the target text instead of using a position.
    targetIndex = -1;
    target = value;
    SetWidth(engine::TextElements::Count(value));
}

void UnderLineController::Initialize(int targetPosition, int targetLength)
{
    GameLog::Log(u"[UnderLineController] Initialize targetPosition:{0} targetLength:{1}", targetPosition, targetLength);
    isSet = false;
    placedIndex = -1;
    placedCharacter = -1;
    targetIndex = targetPosition;
    SetWidth(targetLength);
}

void UnderLineController::SetWidth(int characters)
{
    engine::Text* text = Text();
    engine::RectTransform* line = targetRectTransform.get();
    if (text == nullptr)
        return;
    // One font size per character: three characters at size 24 give a width of 72. The height
    // stays.
    if (line != nullptr)
        line->SetSizeDelta({static_cast<float>(text->fontSize() * characters), line->sizeDelta().y});
    text->SetVerticesDirty(); // placed at the next rebuild
}

int UnderLineController::TargetElement(const std::u16string& text) const
{
    if (targetIndex == -1) {
        const std::size_t at = text.find(target);
        // find counts UTF-16 units, while mojipos is indexed by text element, so the offset is
        // converted.
        return at == std::u16string::npos ? -1 : TextElementGlyphs::ElementOfUnit(text, at);
    }
    // The character behind an opening tag that starts at the position.
    const std::vector<std::u16string_view> elements = engine::TextElements::Split(text);
    int index = targetIndex;
    // Repeats for tags that follow each other: in "<b><i>x" position 0 moves to 3 and then to 6.
    // Without a closing ">" the index stays on the "<".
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
    if (text == nullptr)
        return;
    // A glyph from 10 to 30 gives x 10 with pivot 0 and x 20 with pivot 0.5.
    const float pivotX = targetRectTransform ? targetRectTransform->pivot().x : 0.5f;
    firstCentreY.reset();
    mojipos.clear();
    for (const std::optional<ElementGlyph>& glyph : TextElementGlyphs::Measure(*text, stream)) {
        if (glyph && !firstCentreY)
            firstCentreY = glyph->centre().y;
        // Elements without a glyph get an empty entry, which keeps mojipos indexed by text
        // element.
        mojipos.push_back(glyph
                ? std::optional(engine::Vector2(glyph->left + pivotX * (glyph->right - glyph->left), glyph->centre().y))
                : std::nullopt);
    }
    const std::u16string& shown = text->text();
    // If the remembered character no longer exists, the index is -1 and PlaceAt leaves the line
    // alone.
    const int index = isSet ? ElementOfCharacter(shown, placedCharacter) : TargetElement(shown);
    if (!isSet)
        GameLog::Log(u"[UnderLineController] index:{0} text:{1}", index, shown);
    PlaceAt(index, shown);
}

// Under the element's glyph; an element that draws nothing leaves the underline where it is.
void UnderLineController::PlaceAt(int index, std::u16string_view text)
{
    if (index < 0 || static_cast<std::size_t>(index) >= mojipos.size() || !targetRectTransform)
        return;
    const std::optional<engine::Vector2>& point = mojipos[static_cast<std::size_t>(index)];
    if (!point)
        return;
    // A filled point means that ModifyMesh has set firstCentreY too. With the first line's centre
    // at 40 and this glyph's at 10, the drop is 30.
    Place(point->x, *firstCentreY - point->y);
    placedIndex = index;
    placedCharacter = CharacterOfElement(text, index);
    isSet = true;
}

void UnderLineController::Place(float x, float lineDrop)
{
    engine::RectTransform& line = *targetRectTransform;
    if (isAnchoredPosition) {
        // Read once, before the first move. Read again later, it would already contain a drop, and
        // each rebuild would lower the line further.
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
