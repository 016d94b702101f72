#pragma once
// The files that make up the manual, as they ship in the packaged pages folder.
#include <string>
#include <vector>

namespace game {

class PackagedFileData final {
public:
    static inline const std::string Folder = "Html";
    static inline const std::string EntryPage = "manual_BEX42.html";
    // Screenshots made by tools/help_pictures.sh.
    static constexpr int PictureCount = 6;
    static const std::vector<std::string>& HelpFiles();
};

} // namespace game
