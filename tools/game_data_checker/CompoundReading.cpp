#include "CompoundReading.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tools {

namespace {

// The unvoiced kana of a voiced one (が -> か, ば and ぱ -> は); the kana itself otherwise.
char32_t Unvoiced(char32_t kana)
{
    const std::u32string_view voiced = U"がぎぐげござじずぜぞだぢづでどばびぶべぼ";
    const std::u32string_view plain = U"かきくけこさしすせそたちつてとはひふへほ";
    if (const size_t at = voiced.find(kana); at != std::u32string_view::npos)
        return plain[at];
    const std::u32string_view semi = U"ぱぴぷぺぽ";
    if (const size_t at = semi.find(kana); at != std::u32string_view::npos)
        return U"はひふへほ"[at];
    return kana;
}

bool InEither(const WordList& words, const WordList& names, std::u32string_view word, std::u32string_view reading)
{
    return words.Contains(word, reading) || names.Contains(word, reading);
}

bool PartReads(std::u32string_view part, std::u32string_view reading, bool first, const WordList& words,
    const WordList& names)
{
    if (part == reading && std::all_of(part.begin(), part.end(), IsKana))
        return true; // kana written as read
    std::vector<std::u32string> readings {std::u32string(reading)};
    if (!first && Unvoiced(reading.front()) != reading.front())
        readings.push_back(Unvoiced(reading.front()) + std::u32string(reading.substr(1)));
    for (const std::u32string& r : readings) {
        if (InEither(words, names, part, r))
            return true;
        if (IsKanji(part.back()) && r.size() > 1 && InEither(words, names, std::u32string(part) + r.back(), r))
            return true; // the last kana dropped in writing
    }
    return false;
}

} // namespace

bool ReadsAsCompound(std::u32string_view name, std::u32string_view reading, const WordList& words, const WordList& names)
{
    // reachable[i][j]: the first i characters of the name read as the first j of the reading.
    const size_t n = name.size();
    const size_t m = reading.size();
    std::vector<std::vector<bool>> reachable(n + 1, std::vector<bool>(m + 1, false));
    reachable[0][0] = true;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < m; ++j) {
            if (!reachable[i][j])
                continue;
            for (size_t k = i + 1; k <= n; ++k)
                for (size_t l = j + 1; l <= m; ++l)
                    if (!reachable[k][l] && PartReads(name.substr(i, k - i), reading.substr(j, l - j), i == 0, words, names))
                        reachable[k][l] = true;
        }
    return n > 0 && reachable[n][m];
}

} // namespace tools
