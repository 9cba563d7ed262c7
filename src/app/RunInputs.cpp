#include "app/RunInputs.h"

namespace radarline {

std::optional<std::string> openRunInputs(const RunOptions& options, std::ostream& standardOutput,
                                         RunInputs& out) {
    if (options.input) {
        auto loaded = InputScript::load(*options.input);
        if (auto* error = std::get_if<std::string>(&loaded)) {
            return *error;
        }
        out.script = std::get<InputScript>(std::move(loaded));
    }
    if (options.dump) {
        return out.dump.open(*options.dump, standardOutput);
    }
    return std::nullopt;
}

} // namespace radarline
