#pragma once
// The rules over whole question files and over the set of them: file shape, sets of three,
// targets unique per file, sentences unique everywhere, and a difficulty that rises with the level.
#include "QuestionRules.h"

#include <string>
#include <vector>

namespace tools {

struct DataFile {
    std::string name; // e.g. "kanji_read_question_3.json"
    std::string text;
};

struct CheckOptions {
    int minimumQuestions = 60;
    bool requireAll = false; // every level's read and write file must be present
};

struct FileReport {
    std::string name;
    int questions = 0;
    int targetKanji = 0;
    double score = 0; // mean difficulty of the target kanji
};

struct CheckResult {
    std::vector<std::string> faults;
    std::vector<std::string> warnings;
    std::vector<FileReport> files; // read files first, then write files, each by level
};

inline constexpr int kQuestionLevels = 10;

CheckResult CheckDataSet(const std::vector<DataFile>& files, const References& references, const CheckOptions& options);

} // namespace tools
