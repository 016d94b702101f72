#pragma once
// Furigana over a text: "[base:reading]" groups in the text become the base alone, with a small reading
// object (a copy of pfRubyPrefab) centred above the base's characters. Screens that change the text turn
// the component off and on again to rebuild the readings; every mesh rebuild places them over the text as
// it is laid out then, so a line that wraps anew carries its readings along. Positions count text
// elements, so a character outside the basic plane is one.
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Math/Vector2.h"
#include "UI/IMeshModifier.h"
#include "UI/Text.h"
#include "Views/ruby_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ruby_text final : public engine::Behaviour, public engine::IMeshModifier {
public:
    // The reading text object to copy (layout).
    engine::Template pfRubyPrefab;

    // The text component on this object.
    engine::Text* BaseText();
    bool IsRemoveTemporalyColorTag() const { return isRemoveTemporalyColorTag; }
    // Lay the text out without its colour tags first (a coloured answer inside a base), and show the
    // coloured text one frame later.
    void SetIsRemoveTemporalyColorTag(bool value) { isRemoveTemporalyColorTag = value; }
    // Height of the readings' centres above their characters' centres, in font sizes (0.7 unless set).
    void SetOffsetScale(float value) { offsetScale = value; }

    int RubyCount() const { return static_cast<int>(ruby_d.size()); }
    const std::vector<ruby_data>& Readings() const { return ruby_d; }
    // The reading object of reading index, or null.
    engine::GameObject* ReadingObject(int index) const;
    // The text without reading markup, colour tags kept.
    const std::u16string& BaseString() const { return baseString; }

    // The text with every well-formed group "[base:reading]" cut to its base; each group adds one
    // ruby_data (positions in text elements of the returned text) to found. A bracket or colon that
    // opens no well-formed group stays as text, with a log line; an unclosed group ends the cutting.
    static std::u16string cut_ruby(std::u16string_view text, std::vector<ruby_data>& found);
    // The UTF-16 spans of the readings' bases in text (the text that cut_ruby returned with found), which
    // a wrap keeps on one line.
    static std::vector<engine::TextSpan> BaseSpans(std::u16string_view text, const std::vector<ruby_data>& found);
    // The text without the first colour opening tag (wherever that same tag occurs) and every "</color>".
    static std::u16string RemoveColorTags(std::u16string_view text);

    void ModifyMesh(std::vector<engine::UIVertex>& stream) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SpawnReadings();
    void DestroyReadings();
    void PlaceReading(engine::GameObject& reading, const ruby_data& data);

    std::vector<engine::Ref<engine::GameObject>> ruby_txt;
    std::vector<ruby_data> ruby_d;
    std::vector<ruby_data> baseRuby; // the readings' positions in baseString
    // Centre of each text element's glyph, empty where it draws none.
    std::vector<std::optional<engine::Vector2>> mojipos;
    engine::Ref<engine::Text> baseText;
    bool isRemoveTemporalyColorTag = false;
    std::u16string baseString;
    std::vector<engine::TextSpan> baseSpans; // of baseString
    bool isDelaySet = false;
    bool isNotModifyVertices = false;
    float offsetScale = 0.7f;
    float posY = 0;
};

} // namespace game
