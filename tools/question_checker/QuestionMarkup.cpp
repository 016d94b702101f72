/*
 * Parses question text with ruby markup into its plain text, the text outside groups and the list
 * of groups. ParseMarkup feeds a Parser one character at a time; the parser's state decides what
 * may come next, and the first misplaced bracket ends the run. Finish must follow the last
 * character, since only then does an unclosed group show.
 */
#include "QuestionMarkup.h"

#include "ReferenceData.h"

namespace tools {
namespace {

// An ordinary group "[山:やま]" passes through Base and Reading. The answer "[(山):{やま}]" passes
// through Base, Target, AfterTarget, Reading, AnswerReading and AfterAnswerReading. Both end in
// Text again.
enum class State { Text, Base, Target, AfterTarget, Reading, AnswerReading, AfterAnswerReading };

bool IsMarkup(char32_t c)
{
    return c == U'[' || c == U']' || c == U':' || c == U'(' || c == U')' || c == U'{' || c == U'}';
}

class Parser final {
public:
    explicit Parser(MarkupParse& out) : out_(out) {}

    // False once a fault is recorded.
    bool Take(char32_t c, std::size_t position)
    {
        position_ = position;
        switch (state_) {
        case State::Text: return TakeText(c);
        case State::Base: return TakeBase(c);
        case State::Target: return c == U')' ? Move(State::AfterTarget) : TakeInto(group_.base, c);
        case State::AfterTarget: return c == U':' ? Move(State::Reading) : Fail(c, "':' after the target's ')'");
        case State::Reading: return TakeReading(c);
        case State::AnswerReading: return c == U'}' ? Move(State::AfterAnswerReading) : TakeInto(group_.reading, c);
        case State::AfterAnswerReading: return c == U']' ? Close() : Fail(c, "']' after the reading's '}'");
        }
        return false;
    }

    void Finish()
    {
        if (state_ != State::Text && !out_.fault)
            out_.fault = "unclosed ruby group (a '[' without its ']')";
    }

private:
    bool TakeText(char32_t c)
    {
        if (c == U'[') {
            group_ = RubyGroup {};
            collectingKana_ = false;
            return Move(State::Base);
        }
        if (IsMarkup(c))
            return Fail(c, "no markup outside a ruby group");
        // Collects the hiragana directly behind a group: in "[食:た]べる。" the group gets "べる", and
        // the full stop ends the run. The flag is set only after Close has added a group, so
        // back() has an element.
        if (collectingKana_ && IsHiragana(c))
            out_.groups.back().followingKana += c;
        else
            collectingKana_ = false;
        out_.plain += c;
        out_.bare += c;
        return true;
    }

    bool TakeBase(char32_t c)
    {
        // A '(' marks the answer only as the first character of a group; later on it is refused as
        // misplaced markup.
        if (c == U'(' && group_.base.empty()) {
            group_.isAnswer = true;
            return Move(State::Target);
        }
        if (c == U':')
            return group_.base.empty() ? Fail(c, "a base before ':'") : Move(State::Reading);
        return TakeInto(group_.base, c);
    }

    bool TakeReading(char32_t c)
    {
        if (group_.isAnswer)
            return c == U'{' && group_.reading.empty() ? Move(State::AnswerReading) : Fail(c, "'{' after ':'");
        if (c == U']')
            return group_.reading.empty() ? Fail(c, "a reading before ']'") : Close();
        return TakeInto(group_.reading, c);
    }

    bool TakeInto(std::u32string& part, char32_t c)
    {
        if (IsMarkup(c))
            return Fail(c, "text, not markup, at this place");
        part += c;
        return true;
    }

    bool Close()
    {
        // Needed for the answer form, whose states let "[():{}]" through up to this point; an
        // ordinary group has been checked for both parts before.
        if (group_.base.empty() || group_.reading.empty())
            return Fail(U']', "a base and a reading in the group");
        // The base joins the plain text but not the bare one: "[食:た]べる" gives plain "食べる" and bare
        // "べる".
        out_.plain += group_.base;
        out_.groups.push_back(std::move(group_));
        collectingKana_ = true;
        return Move(State::Text);
    }

    bool Move(State next)
    {
        state_ = next;
        return true;
    }

    bool Fail(char32_t c, const char* expected)
    {
        // The position counts code points from 0, markup included.
        out_.fault = "bracket out of place: '" + ToUtf8(std::u32string(1, c)) + "' at character "
            + std::to_string(position_) + ", expected " + expected;
        return false;
    }

    MarkupParse& out_;
    State state_ = State::Text;
    RubyGroup group_;
    bool collectingKana_ = false;
    std::size_t position_ = 0;
};

} // namespace

MarkupParse ParseMarkup(std::u32string_view text)
{
    MarkupParse out;
    Parser parser(out);
    // After a fault the result still holds what was read before it, so callers must check fault
    // before using the rest.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!parser.Take(text[i], i))
            return out;
    parser.Finish();
    return out;
}

} // namespace tools
