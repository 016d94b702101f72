/*
 * Picks one character from the recogniser's candidate string. AnswerOne asks
 * GetAnswerOneOrFirstString, which tries the raw candidates and then calls itself once on the
 * filtered ones; an empty result becomes one of two marks.
 */
#include "Views/FreeHand/FreeHandCandidate.h"

#include "Commons/Const.h"
#include "Framework/GameLog.h"
#include "Text/TextElements.h"
#include "Managers/GameManager.h"

#include <algorithm>

namespace game {

namespace {

// The first count text elements of the candidates (all of them when there are fewer).
std::u16string Leading(std::u16string_view candidates, int count)
{
    const std::vector<std::u16string_view> elements = engine::TextElements::Split(candidates);
    std::u16string leading;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    const std::size_t taken = std::min(elements.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < taken; ++i)
        leading += elements[i];
    return leading;
}

} // namespace

std::u16string FreeHandCandidate::GetAnswerOneOrFirstString(
    std::u16string_view targetStr, const std::vector<std::u16string>& accepted, int count, bool isInner)
{
    GameLog::Log(u"GetAnswerOneOrFirstString:isInner={0}, targetStr={1}", isInner, std::u16string(targetStr));
    if (targetStr.empty())
        return std::u16string();
    const std::u16string leading = Leading(targetStr, count);
    // The order of accepted decides, not the candidates' rank: with leading 末未 and accepted 未, 末,
    // the answer is 未.
    for (const std::u16string& answer : accepted)
        if (!answer.empty() && leading.find(answer) != std::u16string::npos)
            return answer;
    // Filtering can bring a lower candidate into reach: if 末 is dropped from 末未本, the first two
    // become 未本 and 本 now matches. isInner ends the recursion.
    if (!isInner)
        return GetAnswerOneOrFirstString(GameManager::Instance().FilterString(std::u16string(targetStr)), accepted,
            count, true);
    const std::vector<std::u16string_view> elements = engine::TextElements::Split(targetStr);
    return elements.empty() ? std::u16string() : std::u16string(elements.front());
}

std::u16string FreeHandCandidate::AnswerOne(
    std::u16string_view values, const std::vector<std::u16string>& accepted, int strokeCount)
{
    const std::u16string str = GetAnswerOneOrFirstString(values, accepted, CandidateCount, false);
    if (!str.empty())
        return str;
    return !values.empty() || strokeCount > 0 ? Unrecognized : Const::Maru;
}

} // namespace game
