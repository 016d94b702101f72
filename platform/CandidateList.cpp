/*
 * Merges scored candidates from recogniser models and turns them into one ranked string. Add may
 * run several times, keeping one entry per character with its highest score; Best then sorts a
 * copy and adds the kana twins that look alike, so it can be called again with other arguments.
 * The filter is held by reference and must outlive the list.
 */
#include "CandidateList.h"

#include "KanaForms.h"

#include <algorithm>

namespace platform {
namespace {

// The code point of a text that holds exactly one, else 0.
char32_t SingleCodePoint(const std::string& text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
    const char32_t lead = byte(0);
    // The lead byte gives the length of the sequence; a continuation byte (0x80 to 0xBF) gives 0
    // and is refused, as is text longer or shorter than its one character.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() != length)
        return 0;
    if (length == 1)
        return lead;
    // あ is E3 81 82: the lead leaves 3, then 0xC1, then 0x3042.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        value = (value << 6) | (byte(i) & 0x3F);
    }
    return value;
}

void Append(std::u16string& out, char32_t c)
{
    if (c > 0xFFFF) {
        // U+20BB7 becomes 0x10BB7, which splits into D842 and DFB7.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
        out += static_cast<char16_t>(c);
    }
}

} // namespace

void CandidateList::Add(const std::vector<ZinniaModel::Candidate>& candidates, float offset,
    const StrokeCounts* counts, std::size_t strokes)
{
    for (const ZinniaModel::Candidate& candidate : candidates) {
        const char32_t c = SingleCodePoint(candidate.value);
        // A character the mode refuses is still kept when its twin is admitted: in hiragana mode a
        // katakana ヘ counts as a vote for へ, and Best leaves the katakana out.
        const char32_t sameShape = KanaForms::SameShapeTwin(c);
        if (c == 0 || !(filter_.Admits(c) || (sameShape != 0 && filter_.Admits(sameShape))))
            continue;
        if (counts && !counts->Allows(candidate.value, strokes))
            continue;
        const auto known = std::find_if(entries_.begin(), entries_.end(), [c](const Entry& e) { return e.character == c; });
        const float score = candidate.score + offset;
        if (known == entries_.end())
            entries_.push_back({c, score});
        else
            known->score = std::max(known->score, score);
    }
}

std::u16string CandidateList::Best(std::size_t count, bool inkLooksSmall) const
{
    std::vector<Entry> ranked = entries_;
    // Stable, so equal scores keep the order in which they were added.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    std::vector<char32_t> chosen;
    const auto take = [&](char32_t c) {
        if (filter_.Admits(c) && chosen.size() < count && std::find(chosen.begin(), chosen.end(), c) == chosen.end())
            chosen.push_back(c);
    };
    // A large-looking ink puts the small form one place behind: most large kana are written large.
    std::vector<char32_t> waiting;
    // Holds at most one small form back for one place: with large ink, つ then 川 gives つ川っ, while
    // small ink gives っつ川.
    const auto takeThenWaiting = [&](char32_t c, char32_t deferred) {
        take(c);
        for (const char32_t w : waiting)
            take(w);
        waiting.assign(deferred != 0 ? 1 : 0, deferred);
    };
    for (const Entry& entry : ranked) {
        if (const char32_t other = KanaForms::SameShapeTwin(entry.character)) {
            // The hiragana first, as the readings are written.
            const bool hiragana = entry.character < other;
            takeThenWaiting(hiragana ? entry.character : other, 0);
            take(hiragana ? other : entry.character);
            continue;
        }
        const char32_t twin = KanaForms::SizeTwin(entry.character);
        if (twin == 0 || !filter_.Admits(twin)) {
            takeThenWaiting(entry.character, 0);
            continue;
        }
        const bool small = KanaForms::IsSmall(entry.character);
        const char32_t smallForm = small ? entry.character : twin, largeForm = small ? twin : entry.character;
        if (inkLooksSmall) {
            takeThenWaiting(smallForm, 0);
            take(largeForm);
        } else {
            takeThenWaiting(largeForm, smallForm);
        }
    }
    // A small form deferred by the last entry has no later entry to bring it out.
    for (const char32_t w : waiting)
        take(w);
    std::u16string text;
    for (const char32_t c : chosen)
        Append(text, c);
    return text;
}

} // namespace platform
