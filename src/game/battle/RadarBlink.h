#pragma once

namespace radarline {

class Animator;

// How things show on the radar: the flag "Col" lights them and plays "Blink"; most clear it again once
// "Blink" has run past half its length in seconds (0.5 × length of normalised time, not 0.5), so they
// fade until the sweep comes round again.
namespace radar_blink {

inline constexpr const char* kLitFlag = "Col";
inline constexpr const char* kBlinkState = "Blink";

// Sets "Col"; a null animator is ignored.
void light(Animator* animator);
// Clears "Col" once "Blink" has run past half its length in seconds.
void fadeAfterHalfBlink(Animator* animator);

} // namespace radar_blink
} // namespace radarline
