/*
 * Checks one dictation question and words its faults. CheckQuestion parses the markup once,
 * returns early when the markup is broken or the number of answer groups is not one, then fills
 * the facts and lets each rule append to one shared list, so a single call can report several
 * faults. Words are looked up through InDictionary, which lengthens base and reading by the kana
 * that follow them and also tries dictionary endings in place of conjugated ones.
 * CheckTargetHidden dereferences the answer group without a test, so the count must come before
 * it.
 */
#include "QuestionRules.h"

#include "QuestionMarkup.h"

#include <algorithm>

namespace tools {
namespace {

// Both bounds are inclusive and count code points. CheckSentence spells them out as 12..40 in its
// message, so the text must change together with the numbers.
constexpr std::size_t kShortestSentence = 12;
constexpr std::size_t kLongestSentence = 40;
// Caps the prefixes InDictionary tries, since each further kana costs several more lookups.
constexpr std::size_t kLongestOkurigana = 8;

// The u-row kana a godan verb ends in, for the kana its conjugated stem ends in.
std::u32string_view GodanEndings(char32_t last)
{
    // The first row that holds the kana wins, so a kana may stand in one row only. Rows with
    // several endings cover sound changes that merge verbs: っ comes from 待つ, 取る, 買う or 行く alike,
    // and the dictionary lookup later sorts out which one exists.
    static const std::pair<std::u32string_view, std::u32string_view> rows[] = {{U"かきけこ", U"く"},
        {U"がぎげご", U"ぐ"}, {U"さしせそ", U"す"}, {U"たちてと", U"つ"}, {U"なにねの", U"ぬ"}, {U"ばびべぼ", U"ぶ"},
        {U"まみめも", U"む"}, {U"らりれろ", U"る"}, {U"わえお", U"う"}, {U"い", U"うくぐ"}, {U"っ", U"つるうく"},
        {U"ん", U"ぬぶむ"}};
    for (const auto& [stems, endings] : rows)
        if (stems.find(last) != std::u32string_view::npos)
            return endings;
    return {};
}

// The kana that may follow a base in the dictionary form of the verb or adjective whose conjugated
// kana are stem (書い -> 書く, 植え -> 植える, 寒かっ -> 寒い).
std::vector<std::u32string> DictionaryEndings(std::u32string_view stem)
{
    // These two are added to the whole stem: 植え gives 植える. With an empty stem they still serve a
    // base that takes its ending directly, as 見 in 見ない gives 見る.
    std::vector<std::u32string> endings {std::u32string(stem) + U'る', std::u32string(stem) + U'い'};
    // back() and the size minus one below need at least one character.
    if (stem.empty())
        return endings;
    // Only the last kana is swapped. For the stem い of 書い the head is empty and the endings are う,
    // く and ぐ; 書う and 書ぐ fail the lookup later, 書く passes.
    const std::u32string_view head = stem.substr(0, stem.size() - 1);
    for (const char32_t ending : GodanEndings(stem.back()))
        endings.push_back(std::u32string(head) + ending);
    for (const std::u32string_view adjective : {U"かっ", U"く", U"けれ"})
        if (stem.ends_with(adjective))
            endings.push_back(std::u32string(stem.substr(0, stem.size() - adjective.size())) + U'い');
    return endings;
}

std::string Quoted(std::u32string_view text) { return "\"" + ToUtf8(text) + "\""; }

bool AllOf(std::u32string_view text, bool (*test)(char32_t))
{
    // all_of is true for an empty range, so emptiness is tested apart; an empty reading is thereby
    // reported as a fault.
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

// The game carries only these three kanji outside the basic plane through its shown sentence.
bool ShownBySentence(char32_t c) { return c < 0x10000 || c == 0x20B9F || c == 0x29E3D || c == 0x29D97; }

void CheckReadings(QuestionKind kind, const MarkupParse& parse, std::vector<std::string>& faults)
{
    for (const RubyGroup& group : parse.groups) {
        const char* what = group.isAnswer ? "target reading " : "ruby reading ";
        // A read question demands hiragana in ruby and answer alike, while a write question also
        // takes katakana. Hiragana passes IsKana too, so a group gets at most one fault here.
        if (kind == QuestionKind::Read && !AllOf(group.reading, IsHiragana))
            faults.push_back(what + Quoted(group.reading) + " is not hiragana only");
        else if (!AllOf(group.reading, IsKana))
            faults.push_back(what + Quoted(group.reading) + " is not kana only");
    }
}

void CheckWordKanji(std::u32string_view word, const char* what, const References& references,
    std::vector<std::string>& faults)
{
    // none_of is true for an empty word, so that is reported here as well.
    if (std::none_of(word.begin(), word.end(), IsKanji))
        faults.push_back(what + Quoted(word) + " holds no kanji");
    for (const char32_t c : word)
        if (IsKanji(c) && !references.fontKanji.Contains(c))
            faults.push_back(what + Quoted(word) + ": kanji " + Quoted(std::u32string(1, c))
                + " is not in the font's kanji list");
}

// The judge moves on character by character against the target and compares the alternative only with the
// whole answer, so every character but the last must be the target's.
bool JudgeCanAccept(std::u32string_view target, std::u32string_view another)
{
    // The emptiness test comes first because size() - 1 would wrap around on an empty target. For
    // the target 学校, 学級 passes and 高校 does not.
    return !target.empty() && another.size() == target.size()
        && another.substr(0, another.size() - 1) == target.substr(0, target.size() - 1);
}

void CheckDictionary(const MarkupParse& parse, const QuestionEntry& entry, const References& references,
    std::vector<std::string>& faults)
{
    for (const RubyGroup& group : parse.groups) {
        if (InDictionary(references.words, group.base, group.reading, group.followingKana))
            continue;
        faults.push_back(std::string(group.isAnswer ? "target " : "ruby ") + Quoted(group.base) + " with reading "
            + Quoted(group.reading) + " (and any okurigana " + Quoted(group.followingKana)
            + ") is in neither edict nor the exception list");
    }
    if (!entry.anotherAnswer)
        return;
    // The alternative has no markup of its own: it is looked up with the answer group's reading
    // and following kana.
    const auto answer = std::find_if(parse.groups.begin(), parse.groups.end(), [](auto& g) { return g.isAnswer; });
    const std::u32string another = ToCodePoints(*entry.anotherAnswer);
    if (answer == parse.groups.end())
        return;
    // A repeated target would pass the lookup whenever the target does, so it is caught first and
    // gets its own message.
    if (another == answer->base)
        faults.push_back("anotherAnswer repeats the target");
    else if (!InDictionary(references.words, another, answer->reading, answer->followingKana))
        faults.push_back("anotherAnswer " + Quoted(another) + " with reading " + Quoted(answer->reading)
            + " is in neither edict nor the exception list");
    CheckWordKanji(another, "anotherAnswer ", references, faults);
    if (!JudgeCanAccept(answer->base, another))
        faults.push_back("anotherAnswer " + Quoted(another) + " can never be judged right: the answer is judged a "
            "character at a time, so it must differ from " + Quoted(answer->base) + " in the last character only");
}

void CheckSentence(QuestionKind kind, std::u32string_view sentence, std::vector<std::string>& faults)
{
    if (!sentence.ends_with(U'。'))
        faults.push_back("sentence " + Quoted(sentence) + " does not end with 。");
    // The size is in code points, so a kanji outside the basic plane counts as one character.
    if (sentence.size() < kShortestSentence || sentence.size() > kLongestSentence)
        faults.push_back("sentence " + Quoted(sentence) + " has " + std::to_string(sentence.size())
            + " characters, outside 12..40");
    if (kind == QuestionKind::Read && !std::all_of(sentence.begin(), sentence.end(), ShownBySentence))
        faults.push_back("sentence " + Quoted(sentence) + " holds a character outside the basic plane that the "
            "shown sentence drops");
}

// A write question hides its target; the same kanji elsewhere in the sentence would give it away.
void CheckTargetHidden(const MarkupParse& parse, std::vector<std::string>& faults)
{
    // CheckQuestion has already made sure of exactly one answer group, so this search finds it.
    const auto answer = std::find_if(parse.groups.begin(), parse.groups.end(), [](auto& g) { return g.isAnswer; });
    std::size_t targetKanji = 0;
    for (const char32_t c : parse.plain)
        if (answer->base.find(c) != std::u32string::npos && IsKanji(c))
            ++targetKanji;
    // The target itself stands in plain and accounts for this many hits. With the target 学校 and 学生
    // elsewhere in the sentence, three hits stand against two, which is a fault.
    const std::size_t hiddenKanji = std::count_if(answer->base.begin(), answer->base.end(), IsKanji);
    if (targetKanji > hiddenKanji)
        faults.push_back("the sentence shows a kanji of the hidden target " + Quoted(answer->base) + " elsewhere");
}

} // namespace

bool InDictionary(const WordList& words, std::u32string_view word, std::u32string_view reading,
    std::u32string_view followingKana)
{
    const std::size_t longest = std::min(followingKana.size(), kLongestOkurigana);
    // Tries the following kana from none upwards. For 書 read か and followed by いた, one kana gives
    // 書い, which is no entry, but its candidate ending く gives 書く read かく.
    for (std::size_t n = 0; n <= longest; ++n) {
        const std::u32string_view okurigana = followingKana.substr(0, n);
        if (words.Contains(std::u32string(word) += okurigana, std::u32string(reading) += okurigana))
            return true;
        // The generated endings are guesses, so they count only against entries marked as
        // inflecting; a noun that happens to match such a guess is not accepted.
        for (const std::u32string& ending : DictionaryEndings(okurigana))
            if (words.ContainsInflecting(std::u32string(word) += ending, std::u32string(reading) += ending))
                return true;
    }
    return false;
}

std::vector<std::string> CheckQuestion(
    QuestionKind kind, const QuestionEntry& entry, const References& references, QuestionFacts& facts)
{
    std::vector<std::string> faults;
    const MarkupParse parse = ParseMarkup(ToCodePoints(entry.question));
    // After a markup fault the groups are incomplete and the rules would report follow-on errors,
    // so the fault is returned alone and the facts stay untouched.
    if (parse.fault)
        return {*parse.fault};
    const auto answers = std::count_if(parse.groups.begin(), parse.groups.end(), [](auto& g) { return g.isAnswer; });
    if (answers != 1)
        return {std::to_string(answers) + " answer groups [(target):{reading}], expected exactly one"};
    for (const RubyGroup& group : parse.groups) {
        if (group.isAnswer) {
            facts.target = group.base;
            facts.reading = group.reading;
        }
    }
    // The facts are filled before the rules run, so the caller gets them even for a question with
    // faults.
    facts.sentence = parse.plain;
    facts.bare = parse.bare;
    CheckReadings(kind, parse, faults);
    CheckWordKanji(facts.target, "target ", references, faults);
    CheckDictionary(parse, entry, references, faults);
    CheckSentence(kind, facts.sentence, faults);
    if (kind == QuestionKind::Write)
        CheckTargetHidden(parse, faults);
    // A missing description is accepted; one that is present but empty is not.
    if (entry.description && entry.description->empty())
        faults.push_back("empty description (omit the key instead)");
    return faults;
}

} // namespace tools
