// Json/LoginBonus/maxim_list: the quote of the day. Every record has a quote and a credit, every kanji is in
// the font, and the reviewed quotes keep their known wording and credit (a saying quoted by another book is
// credited to its speaker, a proverb a writer quoted to the proverb). The credits' shape and names are the
// game tests' part.
#include "CheckHelpers.h"

namespace tools::checks {
namespace {

const std::string kFile = "Json/LoginBonus/maxim_list.json";

struct ReviewedMaxim {
    std::u32string_view opening; // the first words of the quote
    std::u32string_view text;
    std::u32string_view speaker;
};

const ReviewedMaxim kReviewed[] = {
    {U"自ら反みて", U"自ら反みて縮くんば、千万人と雖も吾往かん。", U"孔子『孟子』"},
    {U"桃李言わざれども", U"桃李言わざれども、下自ら蹊を成す。", U"諺『史記』"},
    {U"露と落ち", U"露と落ち 露と消えにし 我が身かな 浪速のことも 夢のまた夢", U"豊臣秀吉"},
};

void CheckReviewed(GameDataContext& context, const std::u32string& text, const std::u32string& speaker,
    const std::string& where)
{
    for (const ReviewedMaxim& reviewed : kReviewed) {
        if (!text.starts_with(reviewed.opening))
            continue;
        if (text != reviewed.text)
            context.Fault(where + ": the quote reads \"" + Utf8(text) + "\", known as \"" + Utf8(reviewed.text) + "\"");
        if (speaker != reviewed.speaker)
            context.Fault(where + ": credited to " + Utf8(speaker) + ", not " + Utf8(reviewed.speaker));
    }
}

void CheckMaximList(GameDataContext& context)
{
    const std::optional<nlohmann::json> root = context.ReadJson(kFile);
    const nlohmann::json* records = root ? RecordList(context, *root, "maximTextList", kFile) : nullptr;
    if (!records)
        return;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const std::string where = kFile + " #" + std::to_string(i);
        const std::optional<std::u32string> text = TextField(context, (*records)[i], "maximText", where);
        const std::optional<std::u32string> speaker = TextField(context, (*records)[i], "speaker", where);
        if (!text || !speaker)
            continue;
        for (const char32_t c : *text + *speaker)
            if (IsKanji(c) && !context.references().fontKanji.Contains(c))
                context.Fault(where + ": " + Utf8(std::u32string(1, c)) + " is not in the font");
        CheckReviewed(context, *text, *speaker, where);
    }
    context.Note(std::to_string(records->size()) + " maxims");
}

} // namespace

QUORRIN_GAME_DATA_CHECK("maxim_list", CheckMaximList);

} // namespace tools::checks
