#pragma once
// The character a handwritten answer enters, chosen from the recogniser's candidate string (one
// text element per candidate, best first): an accepted character among the first two candidates
// wins; otherwise the best candidate the font can show (GameManager::FilterString). Candidates
// are counted and searched in text elements, ordinally.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FreeHandCandidate final {
public:
    FreeHandCandidate() = delete;

    static constexpr int CandidateCount = 2;
    // Entered when candidates or strokes gave no character, and when nothing was drawn at all.
    static inline const std::u16string Unrecognized = u"？";

    // The first of accepted (the expected character, then an alternative answer; empty ones are
    // skipped) that stands among the first count candidates. Failing that, on the first pass the
    // candidates the font can show are tried the same way, and on that second pass the first of
    // them is returned (empty when none is left).
    static std::u16string GetAnswerOneOrFirstString(
        std::u16string_view targetStr, const std::vector<std::u16string>& accepted, int count, bool isInner);
    // GetAnswerOneOrFirstString of the candidates with count 2; when that is empty, "？" after
    // candidates or strokes, else "○" (nothing drawn).
    static std::u16string AnswerOne(
        std::u16string_view values, const std::vector<std::u16string>& accepted, int strokeCount);
};

} // namespace game
