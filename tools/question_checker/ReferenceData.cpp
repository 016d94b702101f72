/*
 * Loads the reference texts and answers lookups on them. Bytes in EUC-JP are turned into UTF-8,
 * cut into lines, and each line of the expected shape ends up in a hash set or map. Word pairs are
 * stored under one UTF-8 key of word, tab and reading, so lookups convert their code points and
 * must build the key in the same way. Dictionary lines of another shape are skipped silently, bad
 * exception lines come back as faults, and unreadable files or ill-formed EUC-JP throw.
 */
#include "ReferenceData.h"

#include "Text/Utf.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iconv.h>
#include <sstream>
#include <stdexcept>

namespace tools {
namespace {

// Owns one iconv descriptor. Copying is forbidden because two owners would close it twice.
class Iconv final {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        // iconv_open reports failure as -1 cast to the handle type, not as null. Throwing from the
        // constructor also keeps the destructor from closing that value.
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Iconv() { iconv_close(handle_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    iconv_t Get() const { return handle_; }

private:
    iconv_t handle_;
};

// Calls line(text) for each line, without its line break.
template <class Line>
void ForEachLine(std::string_view text, Line&& line)
{
    // A final line break yields no extra empty line, but blank lines in between are passed on,
    // which keeps the line numbers in AddExceptions right.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view one = text.substr(0, end);
        if (!one.empty() && one.back() == '\r')
            one.remove_suffix(1);
        line(one);
        // Without this exit the last line would repeat for ever, because npos + 1 is 0 and nothing
        // would be removed.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

// Reads a field such as G8 as 8 and gives -1 for any other shape. The digits must fill the whole
// field, and a number too large for int is refused as well.
int NumberAfter(std::string_view field, char prefix)
{
    if (field.size() < 2 || field[0] != prefix)
        return -1;
    int value = 0;
    const auto [end, error] = std::from_chars(field.data() + 1, field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size() ? value : -1;
}

// edict's part-of-speech tags of godan and ichidan verbs and of i-adjectives.
bool MarksInflecting(std::string_view glosses)
{
    // The bracket or comma in front ties the match to the start of a tag, while the open end lets
    // v5 cover its subtypes, such as v5k.
    for (const std::string_view tag : {"(v5", ",v5", "(v1", ",v1", "(adj-i", ",adj-i"})
        if (glosses.find(tag) != std::string_view::npos)
            return true;
    return false;
}

} // namespace

std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string EucJpToUtf8(std::string_view bytes)
{
    Iconv converter("UTF-8", "EUC-JP");
    // The size is only a first guess; the loop doubles it whenever iconv runs out of room.
    std::string out(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t written = 0;
    while (inLeft > 0) {
        // The output pointer is worked out anew each round, because resize may have moved the
        // buffer.
        char* outPtr = out.data() + written;
        std::size_t outLeft = out.size() - written;
        const std::size_t result = iconv(converter.Get(), &in, &inLeft, &outPtr, &outLeft);
        // Updated before the result is looked at, so what was converted ahead of an E2BIG stop is
        // kept.
        written = out.size() - outLeft;
        if (result != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // Reached for an invalid sequence and for one cut off at the end of the input. iconv stops
        // in front of it, so the difference is its offset.
        throw std::runtime_error("ill-formed EUC-JP at byte " + std::to_string(bytes.size() - inLeft));
    }
    out.resize(written);
    return out;
}

bool IsKanji(char32_t c)
{
    // The first range takes in 々, 〆 and 〇, so these count as kanji and are looked for in the
    // font's list too.
    return (c >= 0x3005 && c <= 0x3007) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F);
}

bool IsHiragana(char32_t c) { return (c >= 0x3041 && c <= 0x3094) || c == 0x30FC; }

// The long-vowel mark ー is accepted through IsHiragana.
bool IsKana(char32_t c) { return IsHiragana(c) || (c >= 0x30A1 && c <= 0x30FA); }

void WordList::Add(std::string_view word, std::string_view reading, bool inflecting)
{
    words_.emplace(word);
    std::string key(word);
    // The tab keeps the border between word and reading, so two different pairs cannot run
    // together into the same key.
    key += '\t';
    key += reading;
    // The key is copied here before it is moved into pairs_ below, so each inflecting pair is
    // found by Contains as well.
    if (inflecting)
        inflecting_.insert(key);
    pairs_.insert(std::move(key));
}

void WordList::AddEdict(std::string_view utf8Text)
{
    ForEachLine(utf8Text, [this](std::string_view line) {
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos || space == 0)
            return;
        const std::string_view word = line.substr(0, space);
        std::string_view rest = line.substr(space + 1);
        if (rest.starts_with('[')) {
            // The reading lies between the brackets: かく takes six bytes, so close is 7 and
            // substr(1, 6) cuts out just the kana. A line without the closing bracket is dropped.
            const std::size_t close = rest.find(']');
            if (close != std::string_view::npos)
                Add(word, rest.substr(1, close - 1), MarksInflecting(rest.substr(close + 1)));
        } else if (rest.starts_with('/')) {
            // A headword without a bracketed reading serves as its own reading.
            Add(word, word, MarksInflecting(rest));
        }
    });
}

std::vector<std::string> WordList::AddExceptions(std::string_view utf8Text)
{
    std::vector<std::string> faults;
    int number = 0;
    ForEachLine(utf8Text, [&](std::string_view line) {
        // Comments and blank lines are counted too, so the number in a fault is the line in the
        // file.
        ++number;
        if (line.empty() || line.starts_with('#'))
            return;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // Refuses a missing tab, an empty word, an empty reading and an empty source note.
        if (tab2 == std::string_view::npos || tab1 == 0 || tab2 == tab1 + 1 || tab2 + 1 >= line.size()) {
            faults.push_back("exception line " + std::to_string(number) + ": expected word<TAB>reading<TAB>source note");
            return;
        }
        // Exceptions are not marked as inflecting, so a conjugated form is not traced back to an
        // exception line; it has to be listed as it is written.
        Add(line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1));
    });
    return faults;
}

bool WordList::ContainsWord(std::u32string_view word) const
{
    return words_.contains(ToUtf8(word));
}

bool WordList::ContainsInflecting(std::u32string_view word, std::u32string_view reading) const
{
    return inflecting_.contains(ToUtf8(word) + '\t' + ToUtf8(reading));
}

bool WordList::Contains(std::u32string_view word, std::u32string_view reading) const
{
    return pairs_.contains(ToUtf8(word) + '\t' + ToUtf8(reading));
}

void KanjiTable::AddKanjidic(std::string_view utf8Text)
{
    ForEachLine(utf8Text, [this](std::string_view line) {
        if (line.empty() || line.starts_with('#'))
            return;
        const std::size_t space = line.find(' ');
        const std::u32string head = ToCodePoints(line.substr(0, space));
        // A kanji entry starts with exactly one code point and a space; other lines are skipped.
        if (head.size() != 1 || space == std::string_view::npos)
            return;
        KanjiInfo info;
        std::string_view rest = line.substr(space + 1);
        while (!rest.empty()) {
            const std::size_t end = rest.find(' ');
            const std::string_view field = rest.substr(0, end);
            if (const int grade = NumberAfter(field, 'G'); grade > 0)
                info.grade = grade;
            if (const int frequency = NumberAfter(field, 'F'); frequency > 0)
                info.frequency = frequency;
            // The C field wins in either order: B is taken only while nothing is set, and C
            // overwrites. B85 C86 and C86 B85 both give 86.
            if (const int nelson = NumberAfter(field, 'B'); nelson > 0 && info.classicalRadical == 0)
                info.classicalRadical = nelson;
            if (const int classical = NumberAfter(field, 'C'); classical > 0)
                info.classicalRadical = classical;
            if (const int strokes = NumberAfter(field, 'S'); strokes > 0)
                info.strokes.push_back(strokes);
            if (field.starts_with('{') || end == std::string_view::npos)
                break; // the English meanings follow
            rest.remove_prefix(end + 1);
        }
        kanji_[head[0]] = info;
    });
}

std::optional<KanjiInfo> KanjiTable::Find(char32_t kanji) const
{
    const auto found = kanji_.find(kanji);
    if (found == kanji_.end())
        return std::nullopt;
    return found->second;
}

std::optional<int> KanjiTable::UndisputedStrokes(char32_t kanji) const
{
    const auto found = kanji_.find(kanji);
    // An entry without a stroke count is treated like one with several.
    if (found == kanji_.end() || found->second.strokes.size() != 1)
        return std::nullopt;
    return found->second.strokes.front();
}

double KanjiTable::Difficulty(char32_t kanji) const
{
    constexpr int kFrequencyCap = 2500;
    const KanjiInfo info = Find(kanji).value_or(KanjiInfo {});
    // A kanji missing from the table has grade 0 and frequency 0, which makes it the hardest, 9 +
    // 1 = 10.
    const int grade = info.grade >= 1 && info.grade <= 6 ? info.grade : info.grade == 8 ? 7 : 9;
    const int frequency = info.frequency > 0 ? std::min(info.frequency, kFrequencyCap) : kFrequencyCap;
    // The added part lies above 0 and is at most 1, so a lower grade never scores above the next
    // one. Grade 2 with frequency 500 gives 2.2. The cast avoids integer division.
    return grade + static_cast<double>(frequency) / kFrequencyCap;
}

std::u32string ToCodePoints(std::string_view utf8)
{
    std::u32string out;
    // The loop needs a decoded length of at least one for each non-empty rest, or it would not
    // end.
    while (!utf8.empty()) {
        const engine::Utf8Decoded decoded = engine::DecodeUtf8(utf8);
        out += decoded.code;
        utf8.remove_prefix(decoded.length);
    }
    return out;
}

std::string ToUtf8(std::u32string_view codePoints)
{
    std::string out;
    for (const char32_t c : codePoints)
        engine::AppendUtf8(out, c);
    return out;
}

} // namespace tools
