// Json/StrokeNum/stroke_num_kanji_question: kanji by stroke count for the maximum-stroke-number quiz. Every
// kanji has exactly the list's count by kanjidic (a kanji with disputed counts is left out) and is in the
// font; each count is listed once; and every stage of the quiz finds its right kanji without a repeat and
// its distractors one stroke fewer.
#include "CheckHelpers.h"

#include <map>
#include <set>

namespace tools::checks {
namespace {

const std::string kFile = "Json/StrokeNum/stroke_num_kanji_question.json";

struct StrokeStage {
    int strokes;
    int choices;
};

// The quiz's stage table, stages 1 to 30.
constexpr StrokeStage kStages[] = {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {6, 4}, {7, 4}, {7, 4}, {8, 4}, {8, 4}, {9, 4},
    {9, 4}, {10, 4}, {10, 4}, {11, 4}, {11, 4}, {12, 4}, {12, 4}, {13, 4}, {13, 4}, {14, 4}, {14, 8}, {15, 8},
    {15, 8}, {16, 8}, {16, 8}, {17, 8}, {17, 8}, {18, 8}, {19, 8}, {20, 8}};
constexpr int kQuestionsPerStage = 5;

// The kanji of one count; faults for each kanji that does not belong there.
std::size_t CheckCount(GameDataContext& context, const nlohmann::json& record, int strokes, const std::string& where)
{
    const auto list = record.find("strokeKanjiList");
    if (list == record.end() || !list->is_array()) {
        context.Fault(where + ": no strokeKanjiList");
        return 0;
    }
    std::set<char32_t> seen;
    for (const nlohmann::json& value : *list) {
        const std::optional<char32_t> kanji = SingleCharacter(value);
        if (!kanji) {
            context.Fault(where + ": " + value.dump() + " is not one kanji");
            continue;
        }
        const std::string shown = Utf8(std::u32string(1, *kanji));
        const std::optional<int> counted = context.references().kanji.UndisputedStrokes(*kanji);
        if (counted != strokes)
            context.Fault(where + ": " + shown + " has "
                + (counted ? std::to_string(*counted) + " strokes" : std::string("no undisputed count")) + " in kanjidic");
        if (!context.references().fontKanji.Contains(*kanji))
            context.Fault(where + ": " + shown + " is not in the font");
        if (!seen.insert(*kanji).second)
            context.Fault(where + ": " + shown + " twice");
    }
    return seen.size();
}

void CheckStages(GameDataContext& context, const std::map<int, std::size_t>& sizes)
{
    std::map<int, int> rightKanjiAsked; // the quiz remembers asked kanji while consecutive stages share a count
    for (const StrokeStage& stage : kStages)
        rightKanjiAsked[stage.strokes] += kQuestionsPerStage;
    for (const StrokeStage& stage : kStages) {
        const auto right = sizes.find(stage.strokes);
        const auto fewer = sizes.find(stage.strokes - 1);
        const std::string count = std::to_string(stage.strokes);
        if (right == sizes.end() || right->second < static_cast<std::size_t>(rightKanjiAsked[stage.strokes]))
            context.Fault(count + " strokes: " + std::to_string(rightKanjiAsked[stage.strokes]) + " kanji needed");
        if (fewer == sizes.end() || fewer->second < static_cast<std::size_t>(stage.choices - 1))
            context.Fault(std::to_string(stage.strokes - 1) + " strokes: " + std::to_string(stage.choices - 1)
                + " distractors needed for " + count);
    }
}

void CheckStrokeNumQuestion(GameDataContext& context)
{
    const std::optional<nlohmann::json> root = context.ReadJson(kFile);
    const nlohmann::json* records = root ? RecordList(context, *root, "strokeNumKanjiQuestion", kFile) : nullptr;
    if (!records)
        return;
    std::map<int, std::size_t> sizes;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const nlohmann::json& record = (*records)[i];
        const std::string where = kFile + " #" + std::to_string(i);
        const auto strokes = record.is_object() ? record.find("questionStrokeNum") : record.end();
        if (!record.is_object() || strokes == record.end() || !strokes->is_number_integer()) {
            context.Fault(where + ": no questionStrokeNum");
            continue;
        }
        const int count = strokes->get<int>();
        const std::size_t size = CheckCount(context, record, count, where);
        if (!sizes.emplace(count, size).second)
            context.Fault(where + ": " + std::to_string(count) + " strokes listed twice (the quiz reads the first)");
    }
    CheckStages(context, sizes);
}

} // namespace

QUORRIN_GAME_DATA_CHECK("stroke_num_kanji_question", CheckStrokeNumQuestion);

} // namespace tools::checks
