/*
 * Walks the arguments once, applies the recognised options at once to the services they concern,
 * and collects the rest in order for the caller.
 */
#include "PlatformOptions.h"

#include <optional>

#include "DataFolder.h"
#include "HwRecgSysCore.h"
#include "Reachability.h"

namespace platform {
namespace {

// The value of "--name=value" or "--name value" (empty when missing); nullopt when
// the argument is another one.
std::optional<std::string> OptionValue(
    const std::vector<std::string>& arguments, std::size_t& i, const std::string& name)
{
    const std::string& argument = arguments[i];
    if (argument.rfind(name + "=", 0) == 0)
        return argument.substr(name.size() + 1);
    if (argument != name)
        return std::nullopt;
    // Advancing i consumes the value, so Apply's loop does not meet it again as an argument. As
    // the last argument, "--data-dir" yields an empty string, which Apply reports as an error.
    return i + 1 < arguments.size() ? arguments[++i] : std::string();
}

} // namespace

// An empty value sets the error without stopping the loop: later options still take effect, and a
// later error replaces an earlier one.
PlatformOptions::Result PlatformOptions::Apply(const std::vector<std::string>& arguments)
{
    Result result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--offline") {
            Reachability::SetOffline(true);
        } else if (const auto folder = OptionValue(arguments, i, "--data-dir")) {
            if (folder->empty())
                result.error = "--data-dir needs a folder";
            else
                DataFolder::SetOverride(*folder);
        } else if (const auto model = OptionValue(arguments, i, "--handwriting-model")) {
            if (model->empty())
                result.error = "--handwriting-model needs a file";
            else
                HwRecgSysCore::SetModelPath(*model);
        } else {
            result.rest.push_back(arguments[i]);
        }
    }
    return result;
}

} // namespace platform
