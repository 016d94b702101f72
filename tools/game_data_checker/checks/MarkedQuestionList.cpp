/*
 * Checks a list of marked-up question records and turns each record into facts that can be held
 * against what the game loads. ReadMarkedList takes the list out of its file, and CheckMarkedList
 * passes each record through text, markup, group and sentence checks. The helpers only collect
 * fault texts; CheckMarkedList adds the record's position and reports them. Its result has one
 * entry per record in list order, empty where no single answer could be read, so an index in it is
 * also the record's position. CompareGameView takes one such entry and reports where the game's
 * view differs.
 */
#include "MarkedQuestionList.h"

#include "CompoundReading.h"
#include "QuestionMarkup.h"

#include <algorithm>
#include <set>

namespace tools {
namespace {

std::string Quoted(std::u32string_view text) { return "\"" + ToUtf8(text) + "\""; }

// Unlike std::all_of alone, this refuses an empty text, so an empty reading is not accepted as
// kana.
bool AllOf(std::u32string_view text, bool (*test)(char32_t))
{
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

bool InBasicPlane(char32_t c) { return c < 0x10000; }

// The record's question text, or a fault.
std::optional<std::string> QuestionText(const nlohmann::json& item, std::vector<std::string>& faults)
{
    if (!item.is_object()) {
        faults.push_back("the record is not an object");
        return std::nullopt;
    }
    // Faults found in this loop do not end the check: a record with a stray key still has its
    // question parsed.
    for (const auto& [key, value] : item.items()) {
        if (key != "question" && key != "description")
            faults.push_back("unexpected key \"" + key + "\"");
        else if (!value.is_string() || value.get<std::string>().empty())
            faults.push_back("\"" + key + "\" is not a non-empty text");
    }
    if (!item.contains("question")) {
        faults.push_back("no \"question\"");
        return std::nullopt;
    }
    // A question that is not text was already reported in the loop above, so nothing is added
    // here. An empty text is reported there too but is still handed on to the parser.
    return item["question"].is_string() ? std::optional(item["question"].get<std::string>()) : std::nullopt;
}

bool TargetKnown(const GameDataReferences& references, const MarkedListRules& rules, const RubyGroup& group)
{
    if (rules.target == TargetSource::Names)
        return references.names.Contains(group.base, group.reading);
    if (rules.target == TargetSource::Places)
        return references.names.Contains(group.base, group.reading)
            || ReadsAsCompound(group.base, group.reading, references.words, references.names);
    // The word lookup is also given the kana that follow the group, while the name lookup goes by
    // base and reading alone.
    return InDictionary(references.words, group.base, group.reading, group.followingKana);
}

void CheckGroups(const GameDataReferences& references, const MarkedListRules& rules, const MarkupParse& parse,
    std::vector<std::string>& faults)
{
    for (const RubyGroup& group : parse.groups) {
        const char* what = group.isAnswer ? "target " : "ruby ";
        // In a Read list the hiragana rule covers the ruby of other words as well as the target; a
        // Write list takes whatever IsKana accepts.
        const bool kana = rules.kind == QuestionKind::Read ? AllOf(group.reading, IsHiragana) : AllOf(group.reading, IsKana);
        if (!kana)
            faults.push_back(what + Quoted(group.reading) + " is not a kana reading");
        // Only the target is tied to the source named in the rules. Ruby on any other word may
        // come from either dictionary, so a place name with furigana passes in a list whose
        // targets are words.
        const bool known = group.isAnswer ? TargetKnown(references, rules, group)
                                          : InDictionary(references.words, group.base, group.reading, group.followingKana)
                || references.names.Contains(group.base, group.reading);
        if (!known)
            faults.push_back(what + Quoted(group.base) + " read " + Quoted(group.reading) + " is not in "
                + (!group.isAnswer || rules.target == TargetSource::Words ? "edict" : "enamdict")
                + " nor the exception list");
        // Kana in the base are skipped, since the font list is asked only about kanji.
        for (const char32_t c : group.base)
            if (IsKanji(c) && !references.fontKanji.Contains(c))
                faults.push_back(what + Quoted(group.base) + ": kanji " + Quoted(std::u32string(1, c))
                    + " is not in the font");
    }
}

void CheckSentence(const MarkedListRules& rules, const RubyGroup& answer, const MarkupParse& parse,
    std::vector<std::string>& faults)
{
    if (!parse.plain.ends_with(U'。'))
        faults.push_back("sentence " + Quoted(parse.plain) + " does not end with 。");
    if (!std::all_of(parse.plain.begin(), parse.plain.end(), InBasicPlane))
        faults.push_back("sentence " + Quoted(parse.plain) + " holds a character outside the basic plane");
    if (std::none_of(answer.base.begin(), answer.base.end(), IsKanji))
        faults.push_back("target " + Quoted(answer.base) + " holds no kanji");
    // Zero switches the limit off. The length is in code points, so with a limit of 10 a reading
    // of ten kana passes and one of eleven is a fault.
    if (rules.longestReading != 0 && answer.reading.size() > rules.longestReading)
        faults.push_back("reading " + Quoted(answer.reading) + " is longer than "
            + std::to_string(rules.longestReading) + " characters");
    // The target's own place in the sentence is one occurrence. When the first and last
    // occurrences differ, the word stands there twice and the second would give away what the
    // player has to write.
    if (rules.kind == QuestionKind::Write && parse.plain.find(answer.base) != parse.plain.rfind(answer.base))
        faults.push_back("the sentence shows the hidden target " + Quoted(answer.base) + " elsewhere");
}

// Returns nothing when the text, the markup or the number of answers rules out a single target.
// Faults from the group and sentence checks still leave facts behind, so such a record is compared
// with the game as well.
std::optional<QuestionFacts> CheckRecord(const GameDataReferences& references, const MarkedListRules& rules,
    const nlohmann::json& item, std::vector<std::string>& faults)
{
    const std::optional<std::string> text = QuestionText(item, faults);
    if (!text)
        return std::nullopt;
    const MarkupParse parse = ParseMarkup(ToCodePoints(*text));
    if (parse.fault) {
        faults.push_back(*parse.fault);
        return std::nullopt;
    }
    const auto answers = std::count_if(parse.groups.begin(), parse.groups.end(), [](auto& g) { return g.isAnswer; });
    if (answers != 1) {
        faults.push_back(std::to_string(answers) + " answer groups, expected one");
        return std::nullopt;
    }
    // The count above was exactly one, so the search cannot run to the end. The reference points
    // into parse, and the facts returned below hold copies.
    const RubyGroup& answer = *std::find_if(parse.groups.begin(), parse.groups.end(), [](auto& g) { return g.isAnswer; });
    CheckGroups(references, rules, parse, faults);
    CheckSentence(rules, answer, parse, faults);
    return QuestionFacts {answer.base, answer.reading, parse.plain, {}};
}

} // namespace

std::optional<nlohmann::json> ReadMarkedList(GameDataContext& context, const std::string& path, const std::string& key)
{
    const std::optional<nlohmann::json> file = context.ReadJson(path);
    if (!file)
        return std::nullopt;
    if (!file->is_object() || !file->contains(key) || !(*file)[key].is_array()) {
        context.Fault(path + ": no list \"" + key + "\"");
        return std::nullopt;
    }
    // Hands back a copy of the list, because the parsed file ends with this function.
    return (*file)[key];
}

std::vector<std::optional<QuestionFacts>> CheckMarkedList(GameDataContext& context, const std::string& where,
    const nlohmann::json& list, const MarkedListRules& rules)
{
    std::vector<std::optional<QuestionFacts>> facts;
    std::set<std::string> texts;
    std::set<std::u32string> targets;
    for (const nlohmann::json& item : list) {
        // Taken before the push below, so the size is this record's index, counted from zero.
        const std::string record = where + " #" + std::to_string(facts.size());
        std::vector<std::string> faults;
        facts.push_back(CheckRecord(context.references(), rules, item, faults));
        // Compared as serialised JSON, so repeats are found even among records whose markup
        // failed.
        if (item.is_object() && item.contains("question") && !texts.insert(item["question"].dump()).second)
            faults.push_back("the same question text stands earlier in the list");
        // The key joins target and reading, so 生物 read せいぶつ and 生物 read なまもの are two targets,
        // while the same pair in two different sentences is a repeat.
        if (rules.uniqueTargets && facts.back() && !targets.insert(facts.back()->target + U':' + facts.back()->reading).second)
            faults.push_back("the target " + Quoted(facts.back()->target) + " stands earlier in the list");
        for (const std::string& fault : faults)
            context.Fault(record + ": " + fault);
    }
    // Failed records count towards the minimum too: this measures the length of the list, not the
    // number of usable questions.
    if (list.size() < rules.minimum)
        context.Fault(where + ": " + std::to_string(list.size()) + " records, at least "
            + std::to_string(rules.minimum) + " needed");
    return facts;
}

void CompareGameView(GameDataContext& context, const std::string& where, std::u16string_view target,
    const std::u16string* reading, std::u16string_view plainSentence, const QuestionFacts& facts)
{
    // The game's text is UTF-16 and the facts are code points, so it is converted before
    // comparing. Each view is tested on its own, and one record can give up to three faults.
    const auto differs = [&](const char* view, std::u16string_view got, std::u32string_view expected) {
        if (engine::ToCodePoints(got) != expected)
            context.Fault(where + ": the game's " + view + " is \"" + engine::ToUtf8(got) + "\", expected "
                + Quoted(expected));
    };
    differs("target", target, facts.target);
    // A null reading means the game's record class offers none, and that comparison is left out.
    if (reading)
        differs("reading", *reading, facts.reading);
    differs("plain sentence", plainSentence, facts.sentence);
}

} // namespace tools
