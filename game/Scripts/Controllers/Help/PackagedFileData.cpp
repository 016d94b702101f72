/*
 * Builds the list of the manual's file names on the first call of HelpFiles and returns the same
 * list by reference from then on.
 */
#include "Controllers/Help/PackagedFileData.h"

#include <cstdio>

namespace game {
namespace {

std::string Numbered(const std::string& prefix, int number, const std::string& suffix)
{
    // Two digits at least: "001-" with 3 gives 001-03.html. The buffer holds seven characters and
    // the terminator; snprintf would cut a longer number short.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return prefix + digits + suffix;
}

std::vector<std::string> MakeHelpFiles()
{
    std::vector<std::string> files {"time_stamp.txt", PackagedFileData::EntryPage, "style.css"};
    // The prefix supplies the third digit, giving 001.html to 005.html.
    for (int chapter = 1; chapter <= 5; ++chapter)
        files.push_back(Numbered("0", chapter, ".html"));
    for (int section = 1; section <= 6; ++section)
        files.push_back(Numbered("001-", section, ".html"));
    for (int game = 1; game <= 22; ++game)
        files.push_back(Numbered("002-", game, ".html"));
    for (int picture = 1; picture <= PackagedFileData::PictureCount; ++picture)
        files.push_back(Numbered("image_", picture, ".png"));
    return files;
}

} // namespace

const std::vector<std::string>& PackagedFileData::HelpFiles()
{
    static const std::vector<std::string> files = MakeHelpFiles();
    return files;
}

} // namespace game
