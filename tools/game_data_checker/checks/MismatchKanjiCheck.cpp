// The odd-one-out puzzle's pairs: a target set and a look-alike set of five answer levels each, of equal
// length per level; every pair two different single kanji that kanjidic knows and the font can show, of
// close stroke counts, and no pair twice in a level.
#include "CheckHelpers.h"
#include "GameDataCheck.h"

#include <cstdlib>
#include <set>
#include <utility>

namespace tools {

namespace {

const std::string kFile = "Json/MismatchKanji/mismatch_kanji_question.json";
constexpr int kLevels = 5;
constexpr int kStageQuestions = 5; // a stage asks five pairs of one level
constexpr int kMaxStrokeGap = 2; // look-alikes are drawn with about the same number of strokes

// The level lists of set `index` ("questionKanjiList" of entry index); nullptr and a fault otherwise.
const nlohmann::json* LevelLists(GameDataContext& context, const nlohmann::json& sets, int index)
{
    const std::string where = kFile + " set " + std::to_string(index);
    const nlohmann::json& body = sets[static_cast<size_t>(index)];
    const auto levels = body.is_object() ? body.find("questionKanjiList") : body.end();
    if (!body.is_object() || levels == body.end() || !levels->is_array()) {
        context.Fault(where + ": no questionKanjiList");
        return nullptr;
    }
    if (static_cast<int>(levels->size()) != kLevels) {
        context.Fault(where + ": needs " + std::to_string(kLevels) + " levels, has " + std::to_string(levels->size()));
        return nullptr;
    }
    for (const nlohmann::json& level : *levels)
        if (!level.is_object() || !level.value("answerLevelList", nlohmann::json()).is_array()) {
            context.Fault(where + ": a level without an answerLevelList");
            return nullptr;
        }
    return &*levels;
}

// One kanji of a pair; nullopt with a fault when it is not a single kanji both references know.
std::optional<char32_t> PairKanji(GameDataContext& context, const nlohmann::json& value, const std::string& where)
{
    const std::optional<char32_t> kanji = checks::SingleCharacter(value);
    if (!kanji) {
        context.Fault(where + ": not one character");
        return std::nullopt;
    }
    const std::string text = checks::Utf8(std::u32string(1, *kanji));
    bool known = true;
    if (!context.references().kanji.Find(*kanji)) {
        context.Fault(where + ": " + text + " is not in kanjidic");
        known = false;
    }
    if (!context.references().fontKanji.Contains(*kanji)) {
        context.Fault(where + ": " + text + " is not in the font's kanji list");
        known = false;
    }
    return known ? kanji : std::nullopt;
}

void CheckPair(GameDataContext& context, char32_t target, char32_t fake, const std::string& where)
{
    const std::string pair = checks::Utf8(std::u32string {target, U'/', fake});
    if (target == fake) {
        context.Fault(where + ": " + pair + " is one kanji twice");
        return;
    }
    const std::optional<int> a = context.references().kanji.UndisputedStrokes(target);
    const std::optional<int> b = context.references().kanji.UndisputedStrokes(fake);
    if (a && b && std::abs(*a - *b) > kMaxStrokeGap)
        context.Fault(where + ": " + pair + " differ by " + std::to_string(std::abs(*a - *b)) + " strokes");
}

void CheckLevel(GameDataContext& context, const nlohmann::json& targets, const nlohmann::json& fakes, int level)
{
    const std::string where = kFile + " level " + std::to_string(level);
    if (targets.size() != fakes.size()) {
        context.Fault(where + ": " + std::to_string(targets.size()) + " targets but " + std::to_string(fakes.size())
            + " look-alikes");
        return;
    }
    if (static_cast<int>(targets.size()) < kStageQuestions)
        context.Fault(where + ": needs at least " + std::to_string(kStageQuestions) + " pairs for a stage");
    std::set<std::pair<char32_t, char32_t>> seen;
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::string item = where + " #" + std::to_string(i);
        const std::optional<char32_t> target = PairKanji(context, targets[i], item);
        const std::optional<char32_t> fake = PairKanji(context, fakes[i], item);
        if (!target || !fake)
            continue;
        CheckPair(context, *target, *fake, item);
        if (!seen.insert({*target, *fake}).second)
            context.Fault(item + ": " + checks::Utf8(std::u32string {*target, U'/', *fake}) + " is listed twice");
    }
}

void CheckMismatchKanji(GameDataContext& context)
{
    const std::optional<nlohmann::json> root = context.ReadJson(kFile);
    if (!root)
        return;
    const nlohmann::json* sets = checks::RecordList(context, *root, "mismatchKanjiQuestion", kFile);
    if (!sets)
        return;
    if (sets->size() != 2) {
        context.Fault(kFile + ": needs the target set and the look-alike set, has " + std::to_string(sets->size()));
        return;
    }
    const nlohmann::json* targets = LevelLists(context, *sets, 0);
    const nlohmann::json* fakes = LevelLists(context, *sets, 1);
    if (!targets || !fakes)
        return;
    size_t pairs = 0;
    for (int level = 0; level < kLevels; ++level) {
        const nlohmann::json& t = (*targets)[static_cast<size_t>(level)]["answerLevelList"];
        CheckLevel(context, t, (*fakes)[static_cast<size_t>(level)]["answerLevelList"], level);
        pairs += t.size();
    }
    context.Note(std::to_string(pairs) + " pairs in " + std::to_string(kLevels) + " levels");
}

} // namespace

QUORRIN_GAME_DATA_CHECK("mismatch_kanji", CheckMismatchKanji);

} // namespace tools
