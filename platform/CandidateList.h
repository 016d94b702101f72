#pragma once

#include "CandidateFilter.h"
#include "StrokeCounts.h"
#include "ZinniaModel.h"

#include <string>
#include <vector>

namespace platform {

// The candidates of one recognition gathered from one or more models: those the mode admits, each
// character once with its best score, best first. The models cannot tell a small kana from its large
// form, so both forms are given, ordered by the ink's size and place: small ink puts the small form
// first and the large one next; large ink the large form first and the small one a place later. A
// hiragana and a katakana written the same way (へ ヘ) stand together, the hiragana first.
class CandidateList final {
public:
    explicit CandidateList(const CandidateFilter& filter) : filter_(filter) {}

    // The scores of a model shifted by `offset`, to weigh one model against another. With stroke
    // counts, a candidate is kept only when the ink's stroke count is one it was trained with.
    void Add(const std::vector<ZinniaModel::Candidate>& candidates, float offset = 0,
        const StrokeCounts* counts = nullptr, std::size_t strokes = 0);

    std::u16string Best(std::size_t count, bool inkLooksSmall) const;

private:
    struct Entry {
        char32_t character;
        float score;
    };

    const CandidateFilter& filter_;
    std::vector<Entry> entries_;
};

} // namespace platform
