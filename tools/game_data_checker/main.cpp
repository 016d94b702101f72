// Checks the sub-game data files against edict, enamdict, kanjidic and the font's kanji list. Every check
// under checks/ runs (or those named with --only); the exit status is 1 when any finds a fault.
#include "GameDataCheck.h"

#include "Log/Debug.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

struct Arguments {
    std::filesystem::path resources, edict, enamdict, kanjidic, kanjiList, exceptions;
    // Empty means no filter: Selected then accepts every check.
    std::vector<std::string> only;
};

constexpr const char* kUsage = "usage: game_data_checker --resources DIR --edict FILE --enamdict FILE --kanjidic FILE "
                               "--kanji-list FILE --exceptions FILE [--only NAME]...\n";

// Returns false for an unknown option, a missing path or a value left out. The six paths are
// required, while --only may repeat and adds a name each time; a repeated path option keeps its
// last value.
bool ParseArguments(int argc, char** argv, Arguments& out)
{
    // Maps each path option to the field it fills, so the final test for empty paths covers the
    // same set.
    const std::map<std::string, std::filesystem::path*> paths = {{"--resources", &out.resources},
        {"--edict", &out.edict}, {"--enamdict", &out.enamdict}, {"--kanjidic", &out.kanjidic},
        {"--kanji-list", &out.kanjiList}, {"--exceptions", &out.exceptions}};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--only") == 0) {
            out.only.emplace_back(argv[i + 1]);
            continue;
        }
        const auto found = paths.find(argv[i]);
        if (found == paths.end())
            return false;
        *found->second = argv[i + 1];
    }
    // Options come in pairs after the program name, so argc is odd when complete: six paths give
    // 13. The loop stops before a lone last word, and the even argc is refused here.
    return argc % 2 == 1 && std::all_of(paths.begin(), paths.end(), [](const auto& p) { return !p.second->empty(); });
}

bool Selected(const Arguments& arguments, const std::string& name)
{
    return arguments.only.empty() || std::find(arguments.only.begin(), arguments.only.end(), name) != arguments.only.end();
}

// Loads the references once, runs the selected checks against them and returns the exit status.
// Notes are printed as each check ends, faults together after the last one.
int Run(const Arguments& arguments)
{
    engine::Debug::SetLoggerEnabled(false);
    tools::WordList words;
    words.AddEdict(tools::EucJpToUtf8(tools::ReadFileBytes(arguments.edict)));
    const std::string exceptions = tools::ReadFileBytes(arguments.exceptions);
    // Faults returned for the exceptions file start the list, so they affect the exit status
    // whichever checks are selected.
    std::vector<std::string> faults = words.AddExceptions(exceptions);
    tools::WordList names;
    names.AddEdict(tools::EucJpToUtf8(tools::ReadFileBytes(arguments.enamdict)));
    names.AddExceptions(exceptions);
    tools::KanjiTable kanji;
    kanji.AddKanjidic(tools::EucJpToUtf8(tools::ReadFileBytes(arguments.kanjidic)));
    const tools::KanjiSet fontKanji(tools::ToCodePoints(tools::ReadFileBytes(arguments.kanjiList)));
    if (words.Size() == 0 || names.Size() == 0 || kanji.Size() == 0 || fontKanji.Size() == 0) {
        std::fprintf(stderr, "game_data_checker: a reference file is empty\n");
        return 1;
    }

    const tools::GameDataReferences references {words, names, kanji, fontKanji};
    int checks = 0;
    for (const tools::GameDataCheck& check : tools::RegisteredGameDataChecks()) {
        if (!Selected(arguments, check.name))
            continue;
        // A fresh context per check keeps its notes and faults apart, so each can be prefixed with
        // the check's name.
        tools::GameDataContext context(arguments.resources, references);
        check.run(context);
        ++checks;
        for (const std::string& note : context.notes())
            std::printf("%s: %s\n", check.name.c_str(), note.c_str());
        for (const std::string& fault : context.faults())
            faults.push_back(check.name + ": " + fault);
    }
    for (const std::string& fault : faults)
        std::printf("fault: %s\n", fault.c_str());
    std::printf("%d checks, %zu faults\n", checks, faults.size());
    return faults.empty() ? 0 : 1;
}

} // namespace

// Exits with 2 for bad arguments, 1 for faults, an empty reference or a thrown std::exception, and
// 0 otherwise.
int main(int argc, char** argv)
{
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        return Run(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "game_data_checker: %s\n", error.what());
        return 1;
    }
}
