// The manual as it ships: every file of HelpFiles is in the pages folder and every manual page and
// picture there is listed; every local link, anchor and picture of every page resolves; all pages share one stylesheet.
#include "Controllers/Help/PackagedFileData.h"
#include "game/Support/HelpPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace game::test {
namespace {
namespace fs = std::filesystem;

fs::path Folder() { return HelpFolder(); }

std::string Read(const fs::path& file) { return ReadWholeFile(file); }

// Compares whole names exactly, extension and letter case included.
bool Listed(const std::string& name)
{
    const auto& files = PackagedFileData::HelpFiles();
    return std::find(files.begin(), files.end(), name) != files.end();
}

std::vector<std::string> Pages()
{
    std::vector<std::string> pages;
    for (const std::string& name : PackagedFileData::HelpFiles())
        if (fs::path(name).extension() == ".html")
            pages.push_back(name);
    return pages;
}

// The attribute goes into the pattern as it is, with no boundary before it, and only double-quoted
// values match. A caller may therefore pass a longer piece of a tag, such as a rel attribute
// followed by href.
std::vector<std::string> Attributes(const std::string& html, const std::string& attribute)
{
    std::vector<std::string> values;
    const std::regex pattern(attribute + "=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), pattern); it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1]);
    return values;
}

// The leading space keeps longer names that merely end in id, such as data-id, from matching. In a
// set, repeated ids collapse into one.
std::set<std::string> Ids(const std::string& html)
{
    const std::vector<std::string> ids = Attributes(html, " id");
    return {ids.begin(), ids.end()};
}

TEST(HelpManualFilesTest, EveryListedFileShipsAndEveryShippedManualPageIsListed)
{
    const auto& files = PackagedFileData::HelpFiles();
    // A set drops repeats, so its size falls below the list's as soon as a name occurs twice.
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size()) << "a file listed twice";
    EXPECT_EQ(Pages().size(), 1u + 5u + 6u + 22u);
    for (const std::string& name : files)
        EXPECT_TRUE(fs::is_regular_file(Folder() / name)) << name;
    // The whole name has to match: 012.html, 012-03.html, manual_a.html and image_4.png do, while
    // style.css does not, so other files in the folder may ship unlisted.
    const std::regex manualPage(R"(\d{3}(-\d{2})?\.html|manual_.*\.html|image_\d+\.png)");
    for (const auto& entry : fs::directory_iterator(Folder())) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, manualPage)) {
            EXPECT_TRUE(Listed(name)) << name << " ships but is not listed";
        }
    }
    // The stamp must begin with year, month and day in digits; whatever follows is free.
    EXPECT_TRUE(std::regex_search(Read(Folder() / "time_stamp.txt"), std::regex(R"(^\d{4}/\d{2}/\d{2})")));
}

TEST(HelpManualFilesTest, EveryLinkAnchorAndPictureResolvesAndEveryPageUsesTheSharedStylesheet)
{
    for (const std::string& page : Pages()) {
        SCOPED_TRACE(page);
        const std::string html = Read(Folder() / page);
        // Comparing the whole list demands exactly one stylesheet link per page, with rel directly
        // before href.
        EXPECT_EQ(Attributes(html, "rel=\"stylesheet\" href"), std::vector<std::string> {"style.css"});
        for (const std::string& src : Attributes(html, "src"))
            EXPECT_TRUE(Listed(src)) << "picture " << src;
        for (const std::string& href : Attributes(html, "href")) {
            // The stylesheet's own href is found here too and has just been checked.
            if (href == "style.css")
                continue;
            // A colon would mean a scheme such as https: or mailto:, which leads out of the
            // manual.
            ASSERT_EQ(href.find(':'), std::string::npos) << "the manual links only its own pages: " << href;
            const auto hash = href.find('#');
            // For 012.html#a the target is 012.html and the anchor a; for #a the target is empty
            // and means the page itself; without # the whole href is the target.
            const std::string target = href.substr(0, hash);
            if (!target.empty()) {
                ASSERT_TRUE(Listed(target)) << "link " << href;
            }
            if (hash != std::string::npos) {
                const std::string anchor = href.substr(hash + 1);
                EXPECT_EQ(Ids(Read(Folder() / (target.empty() ? page : target))).count(anchor), 1u) << "anchor " << href;
            }
        }
    }
}

TEST(HelpManualFilesTest, EveryPageIsReachableFromTheEntryPage)
{
    // Walks the links from the entry page. A page enters reached when it is first found, not when
    // it is read, so pages linking to each other are read once and the loop ends.
    std::set<std::string> reached {PackagedFileData::EntryPage};
    std::vector<std::string> open {PackagedFileData::EntryPage};
    while (!open.empty()) {
        const std::string page = open.back();
        open.pop_back();
        for (const std::string& href : Attributes(Read(Folder() / page), "href")) {
            const std::string target = href.substr(0, href.find('#'));
            // The extension test drops the stylesheet and links within a page, whose target is
            // empty; insert reports true only for a page not seen before.
            if (fs::path(target).extension() == ".html" && reached.insert(target).second)
                open.push_back(target);
        }
    }
    for (const std::string& page : Pages())
        EXPECT_EQ(reached.count(page), 1u) << page;
}

} // namespace
} // namespace game::test
