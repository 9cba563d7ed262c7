#pragma once

// The names the engine itself gives objects. Dumps print them, so their values never change.
namespace radarline::engine_names {

// The tag of an object nobody tagged.
inline constexpr const char* kUntagged = "Untagged";
// Added to the name of the top object of a copy: a template named "X" flies as "X(Clone)".
inline constexpr const char* kCloneSuffix = "(Clone)";

} // namespace radarline::engine_names
