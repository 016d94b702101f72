/*
 * Checks a set of question files in two passes. LoadFile first takes each file alone: it parses
 * the JSON, runs CheckQuestion on the entries, compares the outcome with the game's own parser and
 * keeps the facts in a LoadedFile. CheckDataSet then sorts these by kind and level and runs the
 * checks that span files, some of which depend on that order. Problems are collected as texts
 * instead of stopping the run, so one call reports as many as it can.
 */
#include "DataSetCheck.h"

#include "GameParserCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>

namespace tools {
namespace {

struct FileKey {
    QuestionKind kind;
    int level;
};

// The file pointer refers to an element of the vector given to CheckDataSet, which must stay in
// place as long as this lives. The questions vector has one slot for each entry of the JSON list,
// so an index means the same question here, in the messages and in the game's list.
struct LoadedFile {
    const DataFile* file;
    FileKey key;
    std::vector<std::optional<QuestionFacts>> questions; // none where the markup did not parse
    FileReport report;
};

// Sentences this near count as one: apart by no more than a third of the longer one's characters.
constexpr std::size_t kNearSentenceShare = 3;
constexpr int kCommonUseGrade = 8;
// Lies above the highest value GradeCeiling returns, so such a kanji is over the ceiling at every
// level.
constexpr int kBeyondCommonUse = 9;

// kanjidic's grade: 1..6 school years, 8 the rest of the common-use list, 9 anything beyond it.
int SchoolGrade(const KanjiTable& kanji, char32_t c)
{
    // Grades outside both ranges, such as 0, 7 or 10, end as kBeyondCommonUse.
    const int grade = kanji.Find(c).value_or(KanjiInfo {}).grade;
    return (grade >= 1 && grade <= 6) || grade == kCommonUseGrade ? grade : kBeyondCommonUse;
}

// Level 3 allows grades up to 3; levels 7 to 10 all allow the whole common-use list, grade 8.
int GradeCeiling(int level) { return level <= 6 ? level : kCommonUseGrade; }

std::string GradeName(int grade)
{
    if (grade <= 6)
        return "school grade " + std::to_string(grade);
    return grade == kCommonUseGrade ? "the secondary-school list" : "no common-use grade";
}

// How many characters of the longer text lie outside their longest common subsequence.
std::size_t CharactersApart(std::u32string_view a, std::u32string_view b)
{
    // One row of the usual table is enough: after each character of a, row[k] is the length of the
    // longest common subsequence of a so far and the first k characters of b. For "abcd" and
    // "abxd" it ends at 3, so they are 4 - 3 = 1 apart.
    std::vector<std::size_t> row(b.size() + 1, 0);
    for (const char32_t ca : a) {
        std::size_t diagonal = 0;
        for (std::size_t k = 1; k <= b.size(); ++k) {
            // Keeps the previous row's value before it is overwritten, since the next column needs
            // it as its diagonal.
            const std::size_t above = row[k];
            row[k] = ca == b[k - 1] ? diagonal + 1 : std::max(row[k], row[k - 1]);
            diagonal = above;
        }
    }
    return std::max(a.size(), b.size()) - row[b.size()];
}

const char* Series(QuestionKind kind) { return kind == QuestionKind::Read ? "read" : "write"; }

std::string FileName(QuestionKind kind, int level)
{
    return std::string("kanji_") + Series(kind) + "_question_" + std::to_string(level) + ".json";
}

std::optional<FileKey> ParseFileName(const std::string& name)
{
    // Two digits at most keep stoi within range. A leading zero, as in
    // "kanji_read_question_03.json", does not match, and levels 11 to 99 match but are refused
    // below.
    static const std::regex pattern("kanji_(read|write)_question_([1-9][0-9]?)\\.json");
    std::smatch match;
    if (!std::regex_match(name, match, pattern))
        return std::nullopt;
    const int level = std::stoi(match[2]);
    if (level > kQuestionLevels)
        return std::nullopt;
    return FileKey {match[1] == "read" ? QuestionKind::Read : QuestionKind::Write, level};
}

// The index counts from 0, as the position in the JSON list does.
std::string Where(const std::string& name, std::size_t index) { return name + " #" + std::to_string(index); }

// An empty result has two meanings: the key is absent, which leaves fault as it was, or its value
// is no string (null included), which sets fault. Callers must look at fault to tell them apart.
std::optional<std::string> TextField(const nlohmann::json& entry, const char* key, std::string& fault)
{
    const auto found = entry.find(key);
    if (found == entry.end())
        return std::nullopt;
    if (!found->is_string()) {
        fault = std::string("\"") + key + "\" is not a text";
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::optional<QuestionEntry> ReadEntry(QuestionKind kind, const nlohmann::json& item, std::string& fault)
{
    if (!item.is_object()) {
        fault = "entry is not an object";
        return std::nullopt;
    }
    // The key "anotherAnswer" is accepted in write questions only. An entry reports a single
    // fault, so a later one replaces an earlier one.
    for (const auto& [key, value] : item.items())
        if (key != "question" && key != "description" && (kind == QuestionKind::Read || key != "anotherAnswer"))
            fault = "unexpected key \"" + key + "\"";
    QuestionEntry entry;
    const std::optional<std::string> question = TextField(item, "question", fault);
    // Reported only when nothing else is wrong yet, so that a "question" of the wrong type keeps
    // its own message.
    if (!question && fault.empty())
        fault = "no \"question\"";
    entry.question = question.value_or("");
    entry.description = TextField(item, "description", fault);
    if (kind == QuestionKind::Write)
        entry.anotherAnswer = TextField(item, "anotherAnswer", fault);
    if (!fault.empty())
        return std::nullopt;
    return entry;
}

// The entries of the file's list, or a fault for the whole file.
std::optional<nlohmann::json> ReadList(const DataFile& file, QuestionKind kind, std::vector<std::string>& faults)
{
    const char* key = kind == QuestionKind::Read ? "readQuestions" : "writeQuestions";
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(file.text);
    } catch (const nlohmann::json::parse_error& error) {
        faults.push_back(file.name + ": not valid JSON: " + error.what());
        return std::nullopt;
    }
    // The order matters: contains has to come before root[key], because operator[] on a non-const
    // object inserts a missing key.
    if (!root.is_object() || root.size() != 1 || !root.contains(key) || !root[key].is_array()) {
        faults.push_back(file.name + ": expected an object with the one list \"" + key + "\"");
        return std::nullopt;
    }
    return root[key];
}

// The score is a mean over kanji, not over questions: a one-kanji target of difficulty 2 and a
// two-kanji target of 5 and 5 give 12 / 3 = 4. A kanji that occurs in several targets counts each
// time.
void ScoreTargets(LoadedFile& loaded, const References& references)
{
    double sum = 0;
    for (const auto& facts : loaded.questions) {
        if (!facts)
            continue;
        for (const char32_t c : facts->target) {
            if (IsKanji(c) && c >= 0x3400) { // iteration and closing marks carry no difficulty of their own
                sum += references.kanji.Difficulty(c);
                ++loaded.report.targetKanji;
            }
        }
    }
    // Without any target kanji the score is 0, which avoids a division by zero.
    loaded.report.score = loaded.report.targetKanji > 0 ? sum / loaded.report.targetKanji : 0;
}

// Returns a LoadedFile even when the list cannot be read. The file then has no questions, but
// still counts as present when CheckDataSet looks for missing ones.
LoadedFile LoadFile(const DataFile& file, FileKey key, const References& references, const CheckOptions& options,
    std::vector<std::string>& faults)
{
    LoadedFile loaded {&file, key, {}, {file.name}};
    const std::optional<nlohmann::json> list = ReadList(file, key.kind, faults);
    if (!list)
        return loaded;
    std::map<std::u32string, std::size_t> targets;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string fault;
        const std::optional<QuestionEntry> entry = ReadEntry(key.kind, (*list)[i], fault);
        // The slot is added before anything can fail, so every early continue leaves it empty and
        // the later indices stay right.
        loaded.questions.emplace_back();
        if (!entry) {
            faults.push_back(Where(file.name, i) + ": " + fault);
            continue;
        }
        QuestionFacts facts;
        for (const std::string& one : CheckQuestion(key.kind, *entry, references, facts))
            faults.push_back(Where(file.name, i) + ": " + one);
        // An empty target marks a question that gave no usable facts; its slot stays empty and the
        // checks across files pass it over.
        if (facts.target.empty())
            continue;
        // The map keeps the first index, so a third use of a target also names the first one. The
        // repeated question is still stored and takes part in the later checks.
        if (const auto [first, fresh] = targets.emplace(facts.target, i); !fresh)
            faults.push_back(Where(file.name, i) + ": target \"" + ToUtf8(facts.target) + "\" repeats #"
                + std::to_string(first->second));
        loaded.questions.back() = std::move(facts);
    }
    // Has to wait for the loop's end, as the comparison needs a slot for each entry to match the
    // two lists by index.
    for (std::string& fault : CompareWithGameParser(key.kind, file.name, file.text, loaded.questions))
        faults.push_back(std::move(fault));
    // Counts all entries of the list, malformed ones included.
    const int count = static_cast<int>(list->size());
    loaded.report.questions = count;
    if (count < options.minimumQuestions)
        faults.push_back(file.name + ": " + std::to_string(count) + " questions, fewer than "
            + std::to_string(options.minimumQuestions));
    // 62 questions leave 2 over and are reported; 63 make 21 sets.
    if (count % 3 != 0)
        faults.push_back(file.name + ": " + std::to_string(count) + " questions, not whole sets of three");
    ScoreTargets(loaded, references);
    return loaded;
}

struct Sentence {
    std::u32string text;
    std::string where;
};

std::vector<Sentence> AllSentences(const std::vector<LoadedFile>& files)
{
    std::vector<Sentence> sentences;
    for (const LoadedFile& loaded : files)
        for (std::size_t i = 0; i < loaded.questions.size(); ++i)
            if (loaded.questions[i])
                sentences.push_back({loaded.questions[i]->sentence, Where(loaded.file->name, i)});
    return sentences;
}

// Every sentence differs from every other in more than a third of the longer one's characters.
void CheckSentencesApart(const std::vector<LoadedFile>& files, std::vector<std::string>& faults)
{
    const std::vector<Sentence> sentences = AllSentences(files);
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // Looks only at earlier sentences, so each pair is compared once and the fault is put on
        // the later one.
        for (std::size_t k = 0; k < i; ++k) {
            const std::u32string& a = sentences[i].text;
            const std::u32string& b = sentences[k].text;
            const std::size_t longer = std::max(a.size(), b.size());
            // Whole-number division: 10 characters give 3, and fewer than 3 give 0, so for very
            // short sentences only an exact repeat counts.
            const std::size_t near = longer / kNearSentenceShare;
            // The difference in length is the least the two can be apart, so this skips the costly
            // comparison without changing the result. With 10 and 6 characters they are at least 4
            // apart, which is over 3.
            if (longer - std::min(a.size(), b.size()) > near)
                continue;
            const std::size_t apart = CharactersApart(a, b);
            if (apart == 0)
                faults.push_back(sentences[i].where + ": sentence \"" + ToUtf8(a) + "\" repeats " + sentences[k].where);
            else if (apart <= near)
                faults.push_back(sentences[i].where + ": sentence \"" + ToUtf8(a) + "\" differs from "
                    + sentences[k].where + "'s \"" + ToUtf8(b) + "\" in only " + std::to_string(apart) + " characters");
        }
    }
}

// A walk through the levels asks a level and its neighbour, so neighbours of one kind share no target.
void CheckTargetsOfNeighbours(const std::vector<LoadedFile>& files, std::vector<std::string>& faults)
{
    // Depends on the files being sorted by kind and level, so that neighbouring levels stand side
    // by side. Where a level is absent, as with 3 followed by 5, nothing is compared.
    for (std::size_t n = 1; n < files.size(); ++n) {
        const LoadedFile& lower = files[n - 1];
        const LoadedFile& upper = files[n];
        if (lower.key.kind != upper.key.kind || lower.key.level + 1 != upper.key.level)
            continue;
        for (std::size_t i = 0; i < upper.questions.size(); ++i)
            for (std::size_t k = 0; k < lower.questions.size(); ++k)
                if (upper.questions[i] && lower.questions[k] && upper.questions[i]->target == lower.questions[k]->target)
                    faults.push_back(Where(upper.file->name, i) + ": target \"" + ToUtf8(upper.questions[i]->target)
                        + "\" is asked in the level below too, " + Where(lower.file->name, k));
    }
}

// Kanji of a school grade above the level's, or outside the common-use list above level 6, carry ruby.
void CheckRubyOverHarderKanji(const LoadedFile& loaded, const References& references, std::vector<std::string>& faults)
{
    const int ceiling = GradeCeiling(loaded.key.level);
    for (std::size_t i = 0; i < loaded.questions.size(); ++i) {
        if (!loaded.questions[i])
            continue;
        for (const char32_t c : loaded.questions[i]->bare) {
            // Kana and marks get grade 0, which is below every ceiling. At level 3 a kanji of
            // grade 4 is reported; from level 7 on only grade 9 is.
            const int grade = c >= 0x3400 && IsKanji(c) ? SchoolGrade(references.kanji, c) : 0;
            if (grade > ceiling)
                faults.push_back(Where(loaded.file->name, i) + ": kanji \"" + ToUtf8(std::u32string(1, c)) + "\" of "
                    + GradeName(grade) + " stands without ruby at level " + std::to_string(loaded.key.level));
        }
    }
}

// Read and write files are matched by level in this one order, so a pair of files is visited once.
// The matches go to the warnings and do not count as faults.
void WarnTargetsSharedByLevel(const std::vector<LoadedFile>& files, std::vector<std::string>& warnings)
{
    for (const LoadedFile& read : files) {
        for (const LoadedFile& write : files) {
            if (read.key.kind != QuestionKind::Read || write.key.kind != QuestionKind::Write
                || read.key.level != write.key.level)
                continue;
            for (const auto& r : read.questions)
                for (const auto& w : write.questions)
                    if (r && w && r->target == w->target)
                        warnings.push_back("level " + std::to_string(read.key.level) + ": target \""
                            + ToUtf8(r->target) + "\" is asked in both the read and the write file");
        }
    }
}

void CheckScoresRise(const std::vector<LoadedFile>& files, std::vector<std::string>& faults)
{
    // Points to the last file of the same kind, whatever its level: unlike the check of
    // neighbouring targets, this one also compares level 3 with level 5 when 4 is absent.
    const LoadedFile* previous = nullptr;
    for (const LoadedFile& loaded : files) {
        // The scale starts anew with the other kind, so its first file is not measured against the
        // last file of the kind before.
        if (previous && previous->key.kind != loaded.key.kind)
            previous = nullptr;
        // An equal score is a fault too; it has to rise strictly.
        if (previous && loaded.report.score <= previous->report.score) {
            char line[200];
            std::snprintf(line, sizeof line, "%s: score %.3f does not rise above %s's %.3f", loaded.file->name.c_str(),
                loaded.report.score, previous->file->name.c_str(), previous->report.score);
            faults.push_back(line);
        }
        previous = &loaded;
    }
}

} // namespace

CheckResult CheckDataSet(const std::vector<DataFile>& files, const References& references, const CheckOptions& options)
{
    CheckResult result;
    std::vector<LoadedFile> loaded;
    for (const DataFile& file : files) {
        const std::optional<FileKey> key = ParseFileName(file.name);
        if (!key) {
            // A file with an unknown name is left out of all further checks and gets no report.
            result.faults.push_back(file.name + ": unexpected file in the question folder");
            continue;
        }
        loaded.push_back(LoadFile(file, *key, references, options, result.faults));
    }
    // CheckTargetsOfNeighbours and CheckScoresRise compare files that follow each other, so the
    // sort must come before them. It also sets the order of the reports.
    std::sort(loaded.begin(), loaded.end(), [](const LoadedFile& a, const LoadedFile& b) {
        return std::pair(a.key.kind, a.key.level) < std::pair(b.key.kind, b.key.level);
    });
    if (options.requireAll) {
        for (const QuestionKind kind : {QuestionKind::Read, QuestionKind::Write})
            for (int level = 1; level <= kQuestionLevels; ++level)
                if (std::none_of(loaded.begin(), loaded.end(),
                        [&](const LoadedFile& f) { return f.key.kind == kind && f.key.level == level; }))
                    result.faults.push_back(FileName(kind, level) + ": missing");
    }
    CheckSentencesApart(loaded, result.faults);
    CheckTargetsOfNeighbours(loaded, result.faults);
    for (const LoadedFile& one : loaded)
        CheckRubyOverHarderKanji(one, references, result.faults);
    WarnTargetsSharedByLevel(loaded, result.warnings);
    CheckScoresRise(loaded, result.faults);
    for (const LoadedFile& one : loaded)
        result.files.push_back(one.report);
    return result;
}

} // namespace tools
