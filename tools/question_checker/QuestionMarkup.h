#pragma once
// A strict reading of the question markup: ruby groups [base:reading], the answer group
// [(target):{reading}], and plain text between them. The game's parsers only switch flags per
// bracket; this one names the first bracket that stands out of place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct RubyGroup {
    std::u32string base; // the target itself for the answer group
    std::u32string reading;
    bool isAnswer = false;
    std::u32string followingKana; // the hiragana right after the group: okurigana candidates
};

struct MarkupParse {
    std::vector<RubyGroup> groups;
    std::u32string plain; // the sentence without markup and furigana, bases written in
    std::u32string bare; // the text outside every ruby group
    std::optional<std::string> fault; // the first fault; groups and plain are incomplete then
};

MarkupParse ParseMarkup(std::u32string_view text);

} // namespace tools
