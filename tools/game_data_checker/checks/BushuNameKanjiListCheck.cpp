// Json/Bushu/json_bushu_name_kanji_list: the radical names of the radical-name choice quiz and the kanji
// filed under each. Every kanji carries its entry's radical by kanjidic, named for the place it takes in
// that kanji, and is in the font; no kanji is filed twice (the quiz takes the first entry that holds it);
// no question shows, as the answer's reading, the name it asks for; and every level of the quiz's stage
// table finds enough groups of write questions whose answer is filed, since no group is asked twice in a run.
#include "CheckHelpers.h"
#include "RadicalNameTable.h"

#include "Models/DictationQuestion/WriteQuestion.h"
#include "Text/Utf.h"

#include <algorithm>
#include <map>
#include <set>

namespace tools::checks {
namespace {

const std::string kFile = "Json/Bushu/json_bushu_name_kanji_list.json";

// Stages per level of the quiz's stage table (levels 1 to 9), five questions each.
constexpr int kStagesOfLevel[] = {3, 3, 3, 3, 3, 3, 3, 3, 6};
constexpr int kQuestionsPerStage = 5;
// The quiz never asks these, whatever the list says.
const std::u32string kExcludedKanji = U"今会令倉余介企傘";

struct RadicalEntry {
    std::u32string name;
    std::optional<int> number;
};

std::optional<RadicalEntry> ReadName(GameDataContext& context, const nlohmann::json& record, const std::string& where)
{
    const std::optional<std::u32string> name = TextField(context, record, "bushuName", where);
    if (!name)
        return std::nullopt;
    const std::size_t split = name->find(U'_');
    if (split != 1 || !AllHiragana(name->substr(2))) {
        context.Fault(where + ": bushuName \"" + Utf8(*name) + "\" is not radical, \"_\" and its name in kana");
        return std::nullopt;
    }
    const char32_t form = (*name)[0];
    if (!context.references().fontKanji.Contains(form))
        context.Fault(where + ": the radical " + Utf8(name->substr(0, 1)) + " is not in the font");
    const std::optional<int> number = name->substr(2) == U"にくづき" ? std::optional<int>(130)
                                                                    : RadicalNumberOfForm(form, context.references().kanji);
    if (!number)
        context.Fault(where + ": no radical number known for " + Utf8(name->substr(0, 1)));
    return RadicalEntry {*name, number};
}

void CheckKanjiOfEntry(GameDataContext& context, const nlohmann::json& record, const RadicalEntry& entry,
    const std::string& where, std::map<char32_t, std::u32string>& filed)
{
    const auto list = record.find("bushuKanjiList");
    if (list == record.end() || !list->is_array() || list->empty()) {
        context.Fault(where + ": no bushuKanjiList");
        return;
    }
    for (const nlohmann::json& value : *list) {
        const std::optional<char32_t> kanji = SingleCharacter(value);
        if (!kanji) {
            context.Fault(where + ": " + value.dump() + " is not one kanji");
            continue;
        }
        const std::string shown = Utf8(std::u32string(1, *kanji));
        if (!context.references().fontKanji.Contains(*kanji))
            context.Fault(where + ": " + shown + " is not in the font");
        const std::optional<KanjiInfo> info = context.references().kanji.Find(*kanji);
        if (entry.number && (!info || info->classicalRadical != *entry.number))
            context.Fault(where + ": " + shown + " has radical " + (info ? std::to_string(info->classicalRadical) : "?")
                + " in kanjidic, not " + std::to_string(*entry.number));
        else if (entry.number)
            if (const auto fault = RadicalNameFault(*entry.number, *kanji, entry.name.substr(0, 1), entry.name.substr(2)))
                context.Fault(where + ": " + *fault);
        if (const auto [at, added] = filed.emplace(*kanji, entry.name); !added)
            context.Fault(where + ": " + shown + " is filed under " + Utf8(at->second) + " already");
    }
}

// Groups of three neighbouring write questions: those with a filed answer, and those whose answer is one kanji.
struct LevelGroups {
    std::set<std::size_t> filed, singleKanji;
};

// The reading the question shows above the answer: the text between "):{" and "}]".
std::u32string ShownReading(const std::u32string& question)
{
    const std::size_t start = question.find(U"):{");
    const std::size_t end = start == std::u32string::npos ? start : question.find(U"}]", start);
    return end == std::u32string::npos ? std::u32string() : question.substr(start + 3, end - start - 3);
}

// A question whose shown reading is the right choice's name gives the answer away (黒 read くろ, 黒_くろ).
void CheckGiveaway(GameDataContext& context, const std::string& where, const std::u32string& question,
    const std::u32string& entryName)
{
    if (ShownReading(question) == entryName.substr(2))
        context.Fault(where + ": the reading shown is the name asked for, " + Utf8(entryName));
}

std::optional<LevelGroups> GroupsOfLevel(GameDataContext& context, int level,
    const std::map<char32_t, std::u32string>& filed)
{
    const std::string file = "Json/kakitori/kanji_write_question_" + std::to_string(std::min(level, 9) + 1) + ".json";
    const std::optional<nlohmann::json> root = context.ReadJson(file);
    const nlohmann::json* questions = root ? RecordList(context, *root, "writeQuestions", file) : nullptr;
    if (!questions)
        return std::nullopt;
    LevelGroups groups;
    for (std::size_t i = 0; i < questions->size(); ++i) {
        const std::string text = (*questions)[i].value("question", std::string());
        game::WriteQuestion question;
        question.SetQuestion(engine::ToUtf16(text));
        const std::u32string answer = engine::ToCodePoints(question.KanjiString());
        if (answer.size() != 1 || kExcludedKanji.find(answer[0]) != std::u32string::npos)
            continue;
        groups.singleKanji.insert(i / 3);
        if (const auto found = filed.find(answer[0]); found != filed.end()) {
            groups.filed.insert(i / 3);
            CheckGiveaway(context, file + " #" + std::to_string(i), ToCodePoints(text), found->second);
        }
    }
    return groups;
}

void CheckStageCoverage(GameDataContext& context, const std::map<char32_t, std::u32string>& filed)
{
    std::string figures = "question groups with a filed answer by level:";
    for (int level = 1; level <= 9; ++level) {
        const std::optional<LevelGroups> groups = GroupsOfLevel(context, level, filed);
        if (!groups)
            continue;
        figures += " " + std::to_string(groups->filed.size());
        const std::size_t needed = static_cast<std::size_t>(kStagesOfLevel[level - 1] * kQuestionsPerStage);
        if (groups->filed.size() >= needed)
            continue;
        std::string fault = "level " + std::to_string(level) + ": " + std::to_string(groups->filed.size())
            + " question groups with a filed answer for " + std::to_string(needed) + " questions";
        if (groups->singleKanji.size() < needed)
            fault += "; its write questions have only " + std::to_string(groups->singleKanji.size())
                + " groups with a one-kanji answer";
        context.Fault(fault);
    }
    context.Note(figures);
}

void CheckBushuNameKanjiList(GameDataContext& context)
{
    const std::optional<nlohmann::json> root = context.ReadJson(kFile);
    const nlohmann::json* records = root ? RecordList(context, *root, "bushuNameKanjiList", kFile) : nullptr;
    if (!records)
        return;
    std::map<char32_t, std::u32string> filed;
    std::set<std::u32string> names;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const std::string where = kFile + " #" + std::to_string(i);
        const std::optional<RadicalEntry> entry = ReadName(context, (*records)[i], where);
        if (!entry)
            continue;
        if (!names.insert(entry->name).second)
            context.Fault(where + ": " + Utf8(entry->name) + " twice");
        CheckKanjiOfEntry(context, (*records)[i], *entry, where, filed);
    }
    context.Note(std::to_string(names.size()) + " radical names, " + std::to_string(filed.size()) + " kanji filed");
    CheckStageCoverage(context, filed);
}

} // namespace

QUORRIN_GAME_DATA_CHECK("bushu_name_kanji_list", CheckBushuNameKanjiList);

} // namespace tools::checks
