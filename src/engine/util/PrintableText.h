#pragma once

#include <string>
#include <string_view>

namespace radarline {

// Text from a file, a command line or a player, made safe to show in a log or a terminal: control
// characters (C0, DEL and C1) become escapes such as \n, \x1b or \u009b, and bytes that are not
// well-formed UTF-8 become \xNN, so no echoed name can move the cursor, clear the screen or split a
// log line. Everything else is kept as it is. Escaping escaped text changes nothing, so a message may
// pass through more than one place that escapes.
std::string printableText(std::string_view text);

} // namespace radarline
