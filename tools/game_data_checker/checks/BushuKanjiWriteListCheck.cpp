// Json/Bushu/json_bushu_kanji_write_list: the questions of the radical-to-kanji writing game. Every
// accepted kanji carries the question's radical by kanjidic, in the place the question's name stands for
// (no うまへん for a 馬 at the bottom right), is in the font and is a class of the handwriting model, so it
// can be written; every level has questions, and every question accepts at least as many kanji as its
// level's stages have cells.
#include "CheckHelpers.h"
#include "RadicalNameTable.h"

#include "HandwritingSettings.h"

#include <zinnia.h>

#include <memory>
#include <set>
#include <unordered_set>

namespace tools::checks {
namespace {

// Loads the handwriting model's characters before reading the list, then walks the records once. A
// record must yield both a level and a name before its accepted kanji are checked. Faults go to
// the context and the walk goes on, so one run can report many. Questions are counted per level on
// the way and judged only after the last record.
const std::string kFile = "Json/Bushu/json_bushu_kanji_write_list.json";
// Levels run from 1 to this value, while the arrays sized by it are indexed with level - 1.
constexpr int kLevels = 5;
// The most cells a stage of each answer level has.
constexpr int kMostCellsOfLevel[kLevels] = {3, 4, 4, 5, 5};

// The characters the handwriting model can return; nullopt when the model cannot be opened.
const std::optional<std::unordered_set<char32_t>>& RecognisableCharacters()
{
    // The lambda runs on the first call only, so later calls reuse the set, and a failed open is
    // remembered as nullopt too.
    static const std::optional<std::unordered_set<char32_t>> characters = [] {
        const std::unique_ptr<zinnia::Recognizer> recognizer(zinnia::Recognizer::create());
        if (!recognizer->open(HandwritingSettings::ModelFile))
            return std::optional<std::unordered_set<char32_t>>();
        std::unordered_set<char32_t> known;
        // Model entries whose value is longer than one code point are left out, since an accepted
        // answer is always a single one.
        for (std::size_t i = 0; i < recognizer->size(); ++i)
            if (const std::u32string value = ToCodePoints(recognizer->value(i)); value.size() == 1)
                known.insert(value[0]);
        return std::optional<std::unordered_set<char32_t>>(std::move(known));
    }();
    return characters;
}

std::optional<int> ReadLevel(GameDataContext& context, const nlohmann::json& record, const std::string& where)
{
    // A record that is no object gets end() as a placeholder; the is_object test below comes
    // first, so that iterator is never dereferenced.
    const auto level = record.is_object() ? record.find("answerLevel") : record.end();
    if (!record.is_object() || level == record.end() || !level->is_number_integer() || level->get<int>() < 1
        || level->get<int>() > kLevels) {
        context.Fault(where + ": answerLevel is not 1 to " + std::to_string(kLevels));
        return std::nullopt;
    }
    return level->get<int>();
}

// Needs a level from 1 to kLevels, as ReadLevel guarantees, because it indexes the table of cells.
void CheckAccepted(GameDataContext& context, const nlohmann::json& record, int level, std::u32string_view radicalName,
    const std::string& where, const std::unordered_set<char32_t>& recognisable)
{
    const auto list = record.find("bushuKanjiList");
    std::set<char32_t> accepted;
    // A missing list is walked as an empty one, so it shows up below as 0 accepted kanji.
    for (const nlohmann::json& value : list != record.end() && list->is_array() ? *list : nlohmann::json::array()) {
        const std::optional<char32_t> kanji = SingleCharacter(value);
        if (!kanji) {
            context.Fault(where + ": " + value.dump() + " is not one kanji");
            continue;
        }
        const std::string shown = Utf8(std::u32string(1, *kanji));
        const std::optional<KanjiInfo> info = context.references().kanji.Find(*kanji);
        // Without a known number both radical tests are skipped; the caller has already reported
        // the name once for the whole question.
        const std::optional<int> radical = RadicalNumberOfName(radicalName);
        // A kanji that kanjidic lacks counts as not carrying the radical. The name's place is
        // tested only once the number matches.
        if (radical && (!info || info->classicalRadical != *radical))
            context.Fault(where + ": " + shown + " does not carry radical " + std::to_string(*radical) + " in kanjidic");
        else if (radical)
            if (const std::optional<std::string> fault = RadicalNameFault(*radical, *kanji, U"", radicalName))
                context.Fault(where + ": " + *fault);
        if (!context.references().fontKanji.Contains(*kanji))
            context.Fault(where + ": " + shown + " is not in the font");
        if (!recognisable.contains(*kanji))
            context.Fault(where + ": " + shown + " is not a character of the handwriting model");
        if (!accepted.insert(*kanji).second)
            context.Fault(where + ": " + shown + " twice");
    }
    // The set counts distinct kanji, including those faulted above. At level 1, three entries with
    // one repeated leave 2, which is fewer than the 3 cells.
    if (accepted.size() < static_cast<std::size_t>(kMostCellsOfLevel[level - 1]))
        context.Fault(where + ": " + std::to_string(accepted.size()) + " accepted kanji for "
            + std::to_string(kMostCellsOfLevel[level - 1]) + " cells");
}

void CheckBushuKanjiWriteList(GameDataContext& context)
{
    const std::optional<std::unordered_set<char32_t>>& recognisable = RecognisableCharacters();
    if (!recognisable) {
        context.Fault(std::string("cannot open the handwriting model ") + HandwritingSettings::ModelFile);
        return;
    }
    const std::optional<nlohmann::json> root = context.ReadJson(kFile);
    // The pointer refers into root, which must therefore live as long as the records are used.
    const nlohmann::json* records = root ? RecordList(context, *root, "bushuNameKanjiList", kFile) : nullptr;
    if (!records)
        return;
    int questionsOfLevel[kLevels] = {};
    std::set<std::pair<int, std::u32string>> asked;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const std::string where = kFile + " #" + std::to_string(i);
        const std::optional<int> level = ReadLevel(context, (*records)[i], where);
        const std::optional<std::u32string> name = TextField(context, (*records)[i], "bushuName", where);
        // Both readers have run by now, so a record lacking level and name gets a fault for each.
        if (!level || !name)
            continue;
        // Counted before the kanji are checked, so a level whose questions have faults is not also
        // reported as empty.
        ++questionsOfLevel[*level - 1];
        // Drops "_" and what follows: うまへん_2 becomes うまへん. Without "_", find gives npos and the
        // whole name stays.
        const std::u32string radicalName = name->substr(0, name->find(U'_'));
        if (!RadicalNumberOfName(radicalName))
            context.Fault(where + ": no radical number known for " + Utf8(radicalName));
        // The same name may return in another level, but うまへん_1 and うまへん_2 clash within one.
        if (!asked.emplace(*level, radicalName).second)
            context.Fault(where + ": " + Utf8(radicalName) + " twice in level " + std::to_string(*level));
        CheckAccepted(context, (*records)[i], *level, radicalName, where, *recognisable);
    }
    std::string figures = "questions by level:";
    for (int level = 1; level <= kLevels; ++level) {
        figures += " " + std::to_string(questionsOfLevel[level - 1]);
        if (questionsOfLevel[level - 1] == 0)
            context.Fault("level " + std::to_string(level) + " has no questions");
    }
    context.Note(figures);
}

} // namespace

QUORRIN_GAME_DATA_CHECK("bushu_kanji_write_list", CheckBushuKanjiWriteList);

} // namespace tools::checks
