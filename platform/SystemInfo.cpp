/*
 * Describes the machine and its system from what Linux exposes: DMI entries for the hardware,
 * os-release and uname for the software. A source that cannot be read counts as empty, and the
 * text falls back to a generic name or leaves that part out. Nothing is cached, so each call reads
 * the sources again.
 */
#include "SystemInfo.h"

#include <sys/utsname.h>

#include <optional>
#include <sstream>

#include "AtomicFile.h"

namespace platform {
namespace {

std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Text of nothing but white space has no first position and gives an empty string. For "  ab "
    // the positions are 2 and 3, so two characters are taken.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string FirstLine(const char* path)
{
    const std::string text = AtomicFile::Read(path).value_or("");
    // Without a line break, find returns npos and substr takes the whole text.
    return Trimmed(text.substr(0, text.find('\n')));
}

std::string PrettyName()
{
    std::istringstream lines(AtomicFile::Read("/etc/os-release").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // The prefix is 12 characters long. The size test below keeps a lone quote from
            // counting as both the opening and the closing one.
            std::string value = line.substr(12);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return "Linux";
}

} // namespace

std::string SystemInfo::DeviceModel()
{
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // The second trim removes the joining space when either name is missing.
    const std::string model = Trimmed(vendor + " " + product);
    return model.empty() ? "Linux PC" : model;
}

std::string SystemInfo::OperatingSystem()
{
    utsname names {};
    std::string text = PrettyName();
    if (uname(&names) == 0) {
        text += std::string(" (") + names.sysname + " " + names.release + " " + names.machine + ")";
    }
    return text;
}

} // namespace platform
