#pragma once
// The manual's folder in the source tree and whole-file reading, for the tests of the pages.
#include "Controllers/Help/PackagedFileData.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace game::test {

inline std::filesystem::path HelpFolder()
{
    return std::filesystem::path(QUORRIN_RESOURCE_DIR) / PackagedFileData::Folder;
}

inline std::string ReadWholeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace game::test
