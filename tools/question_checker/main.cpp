// Checks the dictation question files against the markup rules, edict, kanjidic and the font's kanji list.
// Faults name the file and the question's position in its list (from 0); the exit status is 1 when any is found.
#include "DataSetCheck.h"

#include "Log/Debug.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>

namespace {

// The parsed command line. The five paths are required; requireAll is the one optional switch.
struct Arguments {
    std::filesystem::path data, edict, kanjidic, kanjiList, exceptions;
    bool requireAll = false;
};

constexpr const char* kUsage = "usage: question_checker --data DIR --edict FILE --kanjidic FILE --kanji-list FILE "
                               "--exceptions FILE [--require-all]\n";

bool ParseArguments(int argc, char** argv, Arguments& out)
{
    // The table points into out, so parsing writes straight to the fields and the same table
    // serves for the completeness check. After a false result, out may be partly filled.
    const std::map<std::string, std::filesystem::path*> paths = {{"--data", &out.data}, {"--edict", &out.edict},
        {"--kanjidic", &out.kanjidic}, {"--kanji-list", &out.kanjiList}, {"--exceptions", &out.exceptions}};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--require-all") == 0) {
            out.requireAll = true;
            continue;
        }
        const auto found = paths.find(argv[i]);
        // Fails on an unknown option and on a known one without a value behind it. A repeated
        // option replaces the earlier value.
        if (found == paths.end() || i + 1 >= argc)
            return false;
        *found->second = argv[++i];
    }
    // An option given with an empty value counts as missing.
    return std::all_of(paths.begin(), paths.end(), [](const auto& p) { return !p.second->empty(); });
}

std::vector<tools::DataFile> ReadDataFolder(const std::filesystem::path& folder)
{
    std::vector<tools::DataFile> files;
    // A missing folder gives an empty list here instead of the exception that the iterator would
    // throw.
    if (!std::filesystem::is_directory(folder))
        return files;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        if (item.is_regular_file() && item.path().extension() != ".meta")
            files.push_back({item.path().filename().string(), tools::ReadFileBytes(item.path())});
    // directory_iterator promises no order, so sorting by name keeps the report the same from run
    // to run.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

int Run(const Arguments& arguments)
{
    engine::Debug::SetLoggerEnabled(false); // the question records log every parse
    tools::WordList words;
    // edict and kanjidic are converted from EUC-JP, while the exception list and the kanji list
    // are read as UTF-8 directly.
    words.AddEdict(tools::EucJpToUtf8(tools::ReadFileBytes(arguments.edict)));
    std::vector<std::string> exceptionFaults = words.AddExceptions(tools::ReadFileBytes(arguments.exceptions));
    tools::KanjiTable kanji;
    kanji.AddKanjidic(tools::EucJpToUtf8(tools::ReadFileBytes(arguments.kanjidic)));
    const tools::KanjiSet fontKanji(tools::ToCodePoints(tools::ReadFileBytes(arguments.kanjiList)));
    if (words.Size() == 0 || kanji.Size() == 0 || fontKanji.Size() == 0) {
        std::fprintf(stderr, "question_checker: edict, kanjidic or the kanji list is empty\n");
        return 1;
    }

    const tools::CheckOptions options {.requireAll = arguments.requireAll};
    // The References argument only refers to the three tables, so they must stay alive during the
    // call.
    tools::CheckResult result = tools::CheckDataSet(ReadDataFolder(arguments.data), {words, kanji, fontKanji}, options);
    // Faults of the exception list are put in front and count towards the total and the exit
    // status like the others.
    result.faults.insert(result.faults.begin(), exceptionFaults.begin(), exceptionFaults.end());
    for (const tools::FileReport& file : result.files)
        std::printf("%-30s %3d questions %4d target kanji  score %.3f\n", file.name.c_str(), file.questions,
            file.targetKanji, file.score);
    // Warnings are printed but leave the exit status alone.
    for (const std::string& warning : result.warnings)
        std::printf("warning: %s\n", warning.c_str());
    for (const std::string& fault : result.faults)
        std::printf("fault: %s\n", fault.c_str());
    std::printf("%zu files, %zu faults\n", result.files.size(), result.faults.size());
    return result.faults.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        std::fputs(kUsage, stderr);
        // Status 2 tells wrong usage apart from 1, which stands for faults found or an error while
        // running.
        return 2;
    }
    try {
        return Run(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "question_checker: %s\n", error.what());
        return 1;
    }
}
