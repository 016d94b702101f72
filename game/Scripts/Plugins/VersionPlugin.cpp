/*
 * Looks up this program's own package name, then converts that package's version name to UTF-16.
 */
#include "Plugins/VersionPlugin.h"

#include "PackageManager.h"
#include "Text/Utf.h"

namespace game {

std::u16string VersionPlugin::GetBundleVersion()
{
    const std::string packageName = platform::PackageManager::getPackageName();
    return engine::ToUtf16(platform::PackageManager::getPackageInfo(packageName, 0).versionName);
}

} // namespace game
