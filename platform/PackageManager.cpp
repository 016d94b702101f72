/*
 * Answers package queries with the name and version compiled into the program, and throws for
 * another package's name.
 */
#include "PackageManager.h"

namespace platform {

std::string PackageManager::getPackageName() { return QUORRIN_PACKAGE_NAME; }

PackageInfo PackageManager::getPackageInfo(const std::string& packageName, int /*flags*/)
{
    if (packageName != getPackageName()) {
        throw NameNotFoundException(packageName);
    }
    return {packageName, QUORRIN_VERSION_NAME};
}

} // namespace platform
