#pragma once

#include <cstddef>
#include <string_view>

namespace radarline {

// The library name written into every save stream. Readers never compare it, so it only has to stay
// the same from one build to the next to keep saves byte for byte stable.
inline constexpr std::string_view kSaveLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The file that remembers which player saved last, in the data folder.
inline constexpr std::string_view kLastNameFileName = "LastName.dat";

// Appended to the file-name form of a player's name.
inline constexpr std::string_view kSaveFileExtension = ".dat";

// A save is a few hundred bytes. Nothing longer than this is read, and the writer refuses a record
// (that is, a name) that would make a longer stream, so every save we write can be read back.
inline constexpr std::size_t kMaxSaveStreamBytes = 64 * 1024;

} // namespace radarline
