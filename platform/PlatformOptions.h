#pragma once

#include <string>
#include <vector>

namespace platform {

// The command-line options of the platform services, applied to them:
//   --data-dir DIR            the data folder instead of the XDG one
//   --offline                 the network counts as unreachable
//   --handwriting-model FILE  the recogniser's model
// Also accepted as --option=value.
class PlatformOptions final {
public:
    struct Result {
        std::vector<std::string> rest; // the arguments that are not ours, in order
        std::string error; // empty when all of ours were well formed
    };

    static Result Apply(const std::vector<std::string>& arguments);
};

} // namespace platform
