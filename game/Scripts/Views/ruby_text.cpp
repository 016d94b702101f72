/*
 * Cuts reading groups out of a text and keeps one reading object over each base. OnEnable cuts the
 * text, sets the result with its keep-together spans and spawns the objects; ModifyMesh places
 * them at each mesh rebuild. When colour tags are removed first, the rebuild of the tag-free text
 * sets isDelaySet, the next Update puts baseString back, and the rebuild after that places by
 * baseRuby instead of ruby_d. Objects in ruby_txt are matched to readings by index, so both must
 * keep the same order. OnDisable and OnDestroy remove the objects.
 */
#include "Views/ruby_text.h"

#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Views/Prefabs/RubyTextPrefab.h"
#include "Views/TextElementGlyphs.h"

#include <cmath>
#include <cstddef>

namespace game {

namespace {

using Elements = std::vector<std::u16string_view>;

constexpr float ReadingScale = 0.35f;
constexpr float ReadingFontRate = 0.9f;
constexpr std::u16string_view ColorOpen = u"<color=";
constexpr std::u16string_view ColorClose = u"</color>";

// The first element at or after from that is mark, or npos.
std::size_t Next(const Elements& elements, std::size_t from, std::u16string_view mark)
{
    for (std::size_t i = from; i < elements.size(); ++i)
        if (elements[i] == mark)
            return i;
    return std::u16string_view::npos;
}

std::u16string Join(const Elements& elements, std::size_t begin, std::size_t end)
{
    std::u16string joined;
    for (std::size_t i = begin; i < end && i < elements.size(); ++i)
        joined += elements[i];
    return joined;
}

void LogMalformed(std::size_t position, std::u16string_view text)
{
    GameLog::Warning(u"[ruby_text] malformed ruby markup at {0} kept as text: {1}", static_cast<int>(position),
        std::u16string(text));
}

void Append(const Elements& elements, std::size_t begin, std::size_t end, std::u16string& out, int& count)
{
    out += Join(elements, begin, end);
    // count has to keep pace with out, because it becomes the readings' positions; begin must not
    // pass end, and end must lie within elements.
    count += static_cast<int>(end - begin);
}

// Appends the text before a group, logging any ":" or "]" in it: they belong to no group.
void KeepBeforeGroup(const Elements& elements, std::size_t begin, std::size_t end, std::u16string& out, int& count,
    std::u16string_view text)
{
    for (std::size_t i = begin; i < end; ++i)
        if (elements[i] == u":" || elements[i] == u"]")
            LogMalformed(i, text);
    Append(elements, begin, end, out, count);
}

} // namespace

// "a[bc:d]e" returns "abce" and adds a reading "d" with num1 1 and num2 2.
std::u16string ruby_text::cut_ruby(std::u16string_view text, std::vector<ruby_data>& found)
{
    const Elements elements = engine::TextElements::Split(text);
    std::u16string out;
    int count = 0; // text elements in out
    std::size_t i = 0;
    while (i < elements.size()) {
        const std::size_t open = Next(elements, i, u"[");
        if (open == std::u16string_view::npos)
            break;
        KeepBeforeGroup(elements, i, open, out, count, text);
        const std::size_t colon = Next(elements, open + 1, u":");
        const std::size_t close = Next(elements, open + 1, u"]");
        if (colon == std::u16string_view::npos || close == std::u16string_view::npos) {
            i = open; // an unclosed group: the rest stays as it is
            break;
        }
        const std::size_t nested = Next(elements, open + 1, u"[");
        // npos is the largest size_t, so a missing second "[" fails both comparisons.
        if (nested < colon && nested < close) {
            LogMalformed(open, text); // a second "[" before this one's ":"
            // The second "[" is then tried as a group of its own: "[x[a:b]" becomes "[xa", with
            // the reading over element 2.
            Append(elements, open, nested, out, count);
            i = nested;
            continue;
        }
        if (close < colon || colon == open + 1) {
            LogMalformed(open, text); // no reading, or no base
            // The whole group stays, brackets included: "[ab]" and "[:x]" come out unchanged, and
            // the search goes on behind the "]".
            Append(elements, open, close + 1, out, count);
            i = close + 1;
            continue;
        }
        ruby_data data;
        data.num1 = count;
        Append(elements, open + 1, colon, out, count);
        data.num2 = count - 1;
        // An empty reading, as in "[a:]", still counts as a group and gives an empty txt.
        data.txt = Join(elements, colon + 1, close);
        found.push_back(std::move(data));
        i = close + 1;
    }
    out += Join(elements, i, elements.size());
    return out;
}

std::vector<engine::TextSpan> ruby_text::BaseSpans(std::u16string_view text, const std::vector<ruby_data>& found)
{
    // With a two-unit element between two single ones this becomes {0, 1, 3, 4}, and a base of
    // elements 1 to 2 gets the span {1, 4}.
    std::vector<int> offsets {0}; // UTF-16 position of each text element, and the end
    for (std::u16string_view element : engine::TextElements::Split(text))
        offsets.push_back(offsets.back() + static_cast<int>(element.size()));
    const int elements = static_cast<int>(offsets.size()) - 1;
    std::vector<engine::TextSpan> spans;
    for (const ruby_data& data : found)
        if (data.num1 >= 0 && data.num1 <= data.num2 && data.num2 < elements)
            spans.push_back({offsets[static_cast<std::size_t>(data.num1)], offsets[static_cast<std::size_t>(data.num2) + 1]});
    return spans;
}

std::u16string ruby_text::RemoveColorTags(std::u16string_view text)
{
    std::u16string result(text);
    const auto erase = [&result](std::u16string_view part) {
        for (std::size_t at = result.find(part); at != std::u16string::npos; at = result.find(part, at))
            result.erase(at, part.size());
    };
    const std::size_t open = result.find(ColorOpen);
    if (open != std::u16string::npos) {
        const std::size_t end = result.find(u'>', open);
        // The tag is copied out first: a view into result would change under the search as erase
        // shortens it.
        if (end != std::u16string::npos)
            erase(std::u16string(result, open, end - open + 1));
    }
    erase(ColorClose);
    return result;
}

engine::Text* ruby_text::BaseText()
{
    if (baseText == nullptr)
        baseText = GetComponent<engine::Text>();
    return baseText.get();
}

engine::GameObject* ruby_text::ReadingObject(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= ruby_txt.size())
        return nullptr;
    return ruby_txt[static_cast<std::size_t>(index)].get();
}

void ruby_text::OnEnable()
{
    engine::Text* text = BaseText();
    ruby_d.clear();
    isDelaySet = false;
    isNotModifyVertices = false;
    posY = 0; // the font size may have changed since the last readings
    if (text == nullptr)
        return;
    // The markup is read from the text itself, which is overwritten below, so a marked-up text has
    // to be set again before a re-enabling that should show its readings.
    const std::u16string source = text->text();
    baseRuby.clear();
    baseString = cut_ruby(source, baseRuby);
    baseSpans = BaseSpans(baseString, baseRuby);
    ruby_d = baseRuby;
    std::u16string shown = baseString;
    if (isRemoveTemporalyColorTag && source.find(ColorOpen) != std::u16string::npos) {
        // Tags take up positions, so the tag-free text needs its own list: the base of
        // "[<color=red>a</color>:b]" covers elements 0 to 19 in baseString but only element 0
        // here.
        ruby_d.clear();
        shown = cut_ruby(RemoveColorTags(source), ruby_d);
    }
    text->SetText(shown);
    text->SetKeepTogether(BaseSpans(shown, ruby_d));
    text->SetVerticesDirty();
    SpawnReadings();
}

void ruby_text::OnDisable()
{
    DestroyReadings();
    ruby_d.clear();
    if (engine::Text* text = baseText.get())
        text->SetVerticesDirty();
}

// After OnDisable the list is already empty, and this does nothing.
void ruby_text::OnDestroy() { DestroyReadings(); }

void ruby_text::Update()
{
    if (!isDelaySet)
        return;
    if (engine::Text* text = BaseText()) {
        text->SetText(baseString);
        text->SetKeepTogether(baseSpans);
    }
    isDelaySet = false;
    isNotModifyVertices = true;
}

void ruby_text::SpawnReadings()
{
    // OnEnable returns early when there is no text, so the pointer is set here.
    engine::Text& text = *BaseText();
    const engine::Template& prefab = pfRubyPrefab.IsValid() ? pfRubyPrefab : RubyTextPrefab::Shared();
    for (const ruby_data& data : ruby_d) {
        engine::GameObject* reading = engine::Instantiate(prefab, &transform());
        auto* label = reading->GetComponentInChildren<engine::Text>(true);
        if (label != nullptr) {
            label->SetText(data.txt);
            // The fraction is cut off: a base size of 25 gives 22, which ReadingScale then draws
            // at about 7.7.
            label->SetFontSize(static_cast<int>(std::trunc(ReadingFontRate * static_cast<float>(text.fontSize()))));
            label->SetColor(text.color());
            if (data.txt.find(ColorOpen) != std::u16string::npos)
                label->SetSupportRichText(true);
        }
        engine::RectTransform& frame = reading->transform();
        frame.SetLocalScale({ReadingScale, ReadingScale, 0});
        // Tripling the width roughly makes up for ReadingScale: a frame 100 wide becomes 300 and
        // is drawn 105 wide.
        frame.SetSizeDelta({3 * frame.sizeDelta().x, text.transform().rect().height});
        // Added even when the copy has no label, so that the indexes stay in step with ruby_d.
        ruby_txt.emplace_back(reading);
    }
}

void ruby_text::DestroyReadings()
{
    for (const engine::Ref<engine::GameObject>& reading : ruby_txt)
        if (engine::GameObject* object = reading.get()) {
            object->SetActive(false); // gone from this frame's drawing already
            engine::Destroy(object);
        }
    ruby_txt.clear();
}

// Every rebuild places the readings over the text as laid out now: the tag-free text first, then the
// coloured text put back, and any later change of its layout.
void ruby_text::ModifyMesh(std::vector<engine::UIVertex>& stream)
{
    engine::Text* text = BaseText();
    if (text == nullptr)
        return;
    mojipos.clear();
    for (const std::optional<ElementGlyph>& glyph : TextElementGlyphs::Measure(*text, stream))
        mojipos.push_back(glyph ? std::optional(glyph->centre()) : std::nullopt);
    // Zero means not worked out yet; size 40 at scale 0.7 gives 28. The value is kept until the
    // next OnEnable, so a new font size or scale takes effect from there.
    if (posY == 0)
        posY = offsetScale * static_cast<float>(text->fontSize());
    const bool coloured = text->text() == baseString;
    const std::vector<ruby_data>& readings = coloured ? baseRuby : ruby_d;
    for (std::size_t i = 0; i < readings.size() && i < ruby_txt.size(); ++i)
        if (engine::GameObject* reading = ruby_txt[i].get())
            PlaceReading(*reading, readings[i]);
    // The text is not changed in the middle of its own rebuild; Update does it from this flag. Any
    // text other than baseString sets the flag.
    if (!coloured)
        isDelaySet = true;
}

void ruby_text::PlaceReading(engine::GameObject& reading, const ruby_data& data)
{
    const auto drawn = [this](int element) {
        return element >= 0 && static_cast<std::size_t>(element) < mojipos.size() &&
            mojipos[static_cast<std::size_t>(element)].has_value();
    };
    int first = data.num1;
    // Skips elements that draw nothing, such as a tag: for the base "<color=red>a</color>" at
    // position 0, first ends at 11.
    while (first <= data.num2 && !drawn(first))
        ++first;
    if (first > data.num2) {
        reading.SetActive(false); // its characters are not on screen
        return;
    }
    // Centred over the base's characters on the line of its first one.
    const engine::Vector2 start = *mojipos[static_cast<std::size_t>(first)];
    // Centres on one line differ a little from glyph to glyph. At size 40, those less than 20
    // apart count as the same line.
    const float sameLine = 0.5f * static_cast<float>(BaseText()->fontSize());
    engine::Vector2 end = start;
    for (int e = first + 1; e <= data.num2; ++e)
        if (drawn(e) && std::abs(mojipos[static_cast<std::size_t>(e)]->y - start.y) < sameLine)
            end = *mojipos[static_cast<std::size_t>(e)];
    // With centres at x 10, 30 and 50 the reading sits at 30. If the base wraps, the parts on
    // other lines are left out.
    reading.transform().SetLocalPosition({(start.x + end.x) / 2, start.y + posY, 0});
    // An earlier rebuild may have hidden it.
    reading.SetActive(true);
}

} // namespace game
