#pragma once

#include <span>

namespace radarline::embedded {

// DejaVu Sans, built into the binary so that text never depends on the fonts of the machine.
extern const std::span<const unsigned char> kEmbeddedFont;

} // namespace radarline::embedded
