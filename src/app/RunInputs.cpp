#include "app/RunInputs.h"

#include <new>

namespace radarline {

std::optional<std::string> openRunInputs(const RunOptions& options, std::ostream& standardOutput,
                                         RunInputs& out) {
    if (options.input) {
        std::variant<InputScript, std::string> loaded;
        try {
            loaded = InputScript::load(*options.input);
        } catch (const std::bad_alloc&) {
            // Under a memory limit a script at the size limit may not fit: a refusal like any other.
            return "not enough memory to load input script '" + options.input->string() + "'";
        }
        if (auto* error = std::get_if<std::string>(&loaded)) {
            return *error;
        }
        out.script = std::get<InputScript>(std::move(loaded));
        // A touch off the screen is a fault in the script, not something a finger can do.
        Screen screen;
        if (options.screen) {
            screen.width = options.screen->first;
            screen.height = options.screen->second;
        }
        if (auto error = out.script->checkFits(screen)) {
            std::string message = options.input->string();
            message.append(": ").append(*error);
            return message;
        }
    }
    if (options.dump) {
        return out.dump.open(*options.dump, standardOutput);
    }
    return std::nullopt;
}

} // namespace radarline
