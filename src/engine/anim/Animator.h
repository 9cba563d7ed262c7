#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace radarline {

// One state of an animator: a named clip of some length. A state that `lights` makes its object glow
// (see Animator::lit) while the animator is in it.
struct AnimatorState {
    std::string name;
    float lengthSeconds = 1;
    bool loop = false;
    bool lights = false;
};

// While `flag` is true the animator is in `target`; when the flag goes false it returns to the default
// state.
struct FlagTransition {
    std::string flag;
    std::string target;
};

// A small state machine driven by boolean flags, enough for a radar blip: setting "Col" plays "Blink",
// clearing it goes back to rest. Time advances once per frame with the frame's scaled time, so a paused
// game (time scale 0) holds every animation where it is.
class Animator : public ComponentOf<Animator> {
public:
    // The usual radar setup: a resting state "Dark" and a lit state "Blink" of `blinkSeconds`, entered
    // while the flag "Col" is set.
    static Animator blinker(float blinkSeconds);

    Animator() = default;
    // A copy has the same states and transitions but starts afresh, as a newly made animator does: in
    // its default state, all flags clear, dark.
    Animator(const Animator& other);

    // The first state added is the default one until setDefaultState says otherwise; the animator starts
    // in the default state.
    Animator& addState(AnimatorState state);
    Animator& addTransition(FlagTransition transition);
    // Unknown names are ignored.
    void setDefaultState(std::string_view name);

    // Flags that never were set read false. Setting a flag to the value it has changes nothing; a change
    // takes the transitions that name the flag at once.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    // Every flag a transition names or that was ever set, with its value: transitions' flags first, in
    // the order they were added.
    std::vector<std::pair<std::string, bool>> flags() const;

    // Enters a state now, from its beginning, whatever the flags say. Unknown names are ignored.
    void play(std::string_view stateName);

    // Empty when the animator has no states.
    const std::string& currentStateName() const;
    bool isInState(std::string_view name) const;
    // Plays completed plus the fraction of the current one: seconds in the state over the clip length.
    // It keeps growing past 1 whether the clip loops or not; a clip of no length reads 1 once entered.
    float normalizedTime() const;
    // The current state's clip length in seconds; 0 without states.
    float stateLength() const;
    float secondsInState() const { return secondsInState_; }

    // How brightly the object shows, 0 to 1: full on entering a lighting state, dimming over its first
    // play (each play when it loops) to `litHold`, then fading to dark over `fadeSeconds` once the
    // animator has left it.
    float lit() const;

    float litHold = 0.6f;
    float fadeSeconds = 0.5f;

    void frameTick(float scaledSeconds) override;

private:
    // The states and transitions, shared by an animator and its copies until one of them adds to its
    // own: a crowd of copies reads one set of names, not one each. The flags the transitions name are
    // listed once each, in the order they first came; their values are bits of each animator's own.
    struct Machine {
        std::vector<AnimatorState> states;
        std::vector<FlagTransition> transitions;
        std::vector<std::string> transitionFlags;
    };
    // A flag no transition names (or beyond the bits there are), set by name.
    struct Flag {
        std::string name;
        bool value = false;
    };
    static constexpr std::size_t kFlagBits = 32;

    const AnimatorState* current() const;
    int indexOf(std::string_view name) const;
    // The bit of a flag a transition names, or -1.
    int flagBit(std::string_view name) const;
    Machine& ownMachine();
    void enter(int index);
    float litInState() const;

    // What a frame's tick and a step's look at a state or a flag read lies on the component's first
    // line: every blip has an animator, and a crowd of them is ticked every frame.
    int currentState_ = -1;
    float secondsInState_ = 0;
    // The glow left when the animator last went out of a lighting state, and the time since.
    float glowAtLeave_ = 0;
    float secondsSinceLeave_ = 0;
    std::uint32_t flagBits_ = 0;
    int defaultState_ = -1;
    std::shared_ptr<Machine> machine_;
    std::vector<Flag> otherFlags_;
};

} // namespace radarline
