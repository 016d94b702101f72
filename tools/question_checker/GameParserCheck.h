#pragma once
// The file as the game loads it (its JSON reader and question records), held against the strict
// reading of the same questions: both must find the same target, reading and plain sentence.
#include "QuestionRules.h"

#include <optional>
#include <string>
#include <vector>

namespace tools {

// Faults, each naming the file and the question; facts holds the strict reading per question
// (none where it failed, and those questions are not compared).
std::vector<std::string> CompareWithGameParser(QuestionKind kind, const std::string& name, const std::string& text,
    const std::vector<std::optional<QuestionFacts>>& facts);

} // namespace tools
