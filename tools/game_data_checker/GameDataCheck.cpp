/*
 * Collects checks that register themselves during static initialisation, hands them out sorted,
 * and reads their JSON files with failures recorded as faults.
 */
#include "GameDataCheck.h"

#include <algorithm>

namespace tools {

namespace {

std::vector<GameDataCheck>& Checks()
{
    // Constructed on first use, so a registrar in another source file can run before this file's
    // own statics are initialised.
    static std::vector<GameDataCheck> checks;
    return checks;
}

} // namespace

std::optional<nlohmann::json> GameDataContext::ReadJson(const std::string& relativePath)
{
    const std::filesystem::path path = resources_ / relativePath;
    try {
        return nlohmann::json::parse(ReadFileBytes(path));
    } catch (const std::exception& error) {
        Fault(relativePath + ": " + error.what());
        return std::nullopt;
    }
}

std::vector<GameDataCheck> RegisteredGameDataChecks()
{
    std::vector<GameDataCheck> checks = Checks();
    // Registration order across source files is unspecified; sorting the copy makes runs
    // repeatable.
    std::sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return checks;
}

GameDataCheckRegistrar::GameDataCheckRegistrar(std::string name, GameDataCheckFunction run)
{
    Checks().push_back({std::move(name), std::move(run)});
}

} // namespace tools
