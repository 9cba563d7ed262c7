#include "proof/PlayedScript.h"

namespace radarline {

void PlayedScript::frame(std::int64_t frame, const InputScript* script, std::size_t first, std::size_t end,
                         float seconds) {
    for (std::size_t i = first; script != nullptr && i < end; ++i) {
        InputScript::Event event = script->event(i);
        // The script's own frame lengths are written as the frame was run, once, below.
        if (event.kind == InputScript::Event::Kind::Frame) {
            continue;
        }
        event.frame = frame;
        text_ += InputScript::format(event);
        text_ += '\n';
    }
    InputScript::Event length;
    length.frame = frame;
    length.kind = InputScript::Event::Kind::Frame;
    length.value = seconds;
    text_ += InputScript::format(length);
    text_ += '\n';
}

} // namespace radarline
