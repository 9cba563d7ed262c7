/*
 * Runs a small state machine whose named flags choose the state, and works out from it how
 * brightly something glows. The states and transitions sit in a machine that copies share, while
 * the flags, the current state and the times belong to each animator. setBool() and play() switch
 * states through enter(), frameTick() only adds time, and lit() turns that time into a brightness.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

namespace radarline {

Animator Animator::blinker(float blinkSeconds) {
    Animator animator;
    animator.addState({.name = "Dark", .lengthSeconds = 1.0f, .loop = true, .lights = false});
    animator.addState({.name = "Blink", .lengthSeconds = blinkSeconds, .loop = false, .lights = true});
    // Time alone does not end Blink, though it does not loop: it stays lit at the litHold level
    // until "Col" is cleared or play() picks another state.
    animator.addTransition({"Col", "Blink"});
    // Fades in about as long as the game usually keeps the flag set (half the clip), so the blip is
    // dark again by the next pass of the sweep.
    animator.fadeSeconds = std::max(0.05f, 0.5f * blinkSeconds);
    return animator;
}

// A copy shares the machine but starts in the default state; flags, times and any glow still
// fading are not carried over.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other), litHold(other.litHold), fadeSeconds(other.fadeSeconds),
      currentState_(other.defaultState_), defaultState_(other.defaultState_), machine_(other.machine_) {}

// Copy on write: every change to states or transitions must go through here, or it would show in
// all animators sharing the machine. The clone keeps the order of transitionFlags, so bits already
// set keep their meaning.
Animator::Machine& Animator::ownMachine() {
    if (machine_ == nullptr) {
        machine_ = std::make_shared<Machine>();
    } else if (machine_.use_count() > 1) {
        machine_ = std::make_shared<Machine>(*machine_);
    }
    return *machine_;
}

Animator& Animator::addState(AnimatorState state) {
    ownMachine().states.push_back(std::move(state));
    if (defaultState_ < 0) {
        defaultState_ = 0;
        currentState_ = 0;
    }
    return *this;
}

Animator& Animator::addTransition(FlagTransition transition) {
    Machine& machine = ownMachine();
    const std::string flag = transition.flag;
    machine.transitions.push_back(std::move(transition));
    // A flag that has its bit needs no second one, and once kFlagBits are taken further flags stay
    // in otherFlags_, found by name. Adding a transition does not enter its target even if the
    // flag is already set; that takes a later change in setBool().
    if (flagBit(flag) >= 0 || machine.transitionFlags.size() >= kFlagBits) {
        return *this;
    }
    machine.transitionFlags.push_back(flag);
    // A flag set before any transition named it keeps its value, now as a bit.
    const auto earlier =
        std::find_if(otherFlags_.begin(), otherFlags_.end(), [&](const Flag& f) { return f.name == flag; });
    if (earlier != otherFlags_.end()) {
        if (earlier->value) {
            // The bit is the flag's position in transitionFlags, so the third flag gets 1 << 2,
            // which is 4.
            flagBits_ |= 1u << (machine.transitionFlags.size() - 1);
        }
        otherFlags_.erase(earlier);
    }
    return *this;
}

void Animator::setDefaultState(std::string_view name) {
    const int index = indexOf(name);
    if (index < 0) {
        return;
    }
    // An animator that has not left its first state moves to the new rest state at once.
    const bool atRest = currentState_ == defaultState_ && secondsInState_ == 0;
    // atRest compares with the old default, so it has to be worked out before this line. The move
    // below bypasses enter(), so leaving a lit rest state this way starts no fade.
    defaultState_ = index;
    if (atRest) {
        currentState_ = index;
    }
}

int Animator::indexOf(std::string_view name) const {
    if (machine_ == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < machine_->states.size(); ++i) {
        if (machine_->states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns the flag's position, which is also its bit in flagBits_, or -1 when its value is kept in
// otherFlags_ or was never set.
int Animator::flagBit(std::string_view name) const {
    if (machine_ == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < machine_->transitionFlags.size(); ++i) {
        if (machine_->transitionFlags[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const AnimatorState* Animator::current() const {
    return currentState_ >= 0 ? &machine_->states[static_cast<std::size_t>(currentState_)] : nullptr;
}

void Animator::setBool(std::string_view name, bool value) {
    const int bit = flagBit(name);
    if (bit >= 0) {
        const std::uint32_t mask = 1u << bit;
        // Only a change of value acts, so setting a flag again on every frame does not restart its
        // state.
        if (((flagBits_ & mask) != 0) == value) {
            return;
        }
        flagBits_ = value ? flagBits_ | mask : flagBits_ & ~mask;
    } else {
        auto it = std::find_if(otherFlags_.begin(), otherFlags_.end(),
                               [&](const Flag& f) { return f.name == name; });
        if (it == otherFlags_.end()) {
            otherFlags_.push_back({std::string(name), false});
            it = otherFlags_.end() - 1;
        }
        if (it->value == value) {
            return;
        }
        it->value = value;
    }
    if (machine_ == nullptr) {
        return;
    }
    for (const FlagTransition& transition : machine_->transitions) {
        if (transition.flag != name) {
            continue;
        }
        const int target = indexOf(transition.target);
        if (target < 0) {
            continue;
        }
        // Setting a flag enters the first of its transitions whose target exists. Clearing it
        // looks through all of them for one that leads to the current state.
        if (value) {
            enter(target);
            return;
        }
        // Clearing a flag only ends the state it led to, not one that another flag or play() chose.
        if (currentState_ == target && defaultState_ >= 0) {
            enter(defaultState_);
            return;
        }
    }
}

bool Animator::getBool(std::string_view name) const {
    const int bit = flagBit(name);
    if (bit >= 0) {
        return (flagBits_ & (1u << bit)) != 0;
    }
    for (const Flag& flag : otherFlags_) {
        if (flag.name == name) {
            return flag.value;
        }
    }
    return false;
}

// Playing the current state restarts its time; an unknown name changes nothing, and the flags stay
// as they are.
void Animator::play(std::string_view stateName) {
    const int index = indexOf(stateName);
    if (index >= 0) {
        enter(index);
    }
}

void Animator::enter(int index) {
    const AnimatorState* leaving = current();
    const AnimatorState& entering = machine_->states[static_cast<std::size_t>(index)];
    // The glow must be measured before currentState_ changes, because litInState() reads the
    // current state. Going from one lit state to another records no fade.
    if (leaving != nullptr && leaving->lights && !entering.lights) {
        glowAtLeave_ = litInState();
        secondsSinceLeave_ = 0;
    }
    currentState_ = index;
    secondsInState_ = 0;
}

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    const AnimatorState* state = current();
    return state != nullptr ? state->name : kNone;
}

bool Animator::isInState(std::string_view name) const {
    const AnimatorState* state = current();
    return state != nullptr && state->name == name;
}

float Animator::normalizedTime() const {
    const AnimatorState* state = current();
    if (state == nullptr) {
        return 0;
    }
    // A state without length counts as finished, which also avoids dividing by zero. Otherwise the
    // result can pass 1: 2.5 seconds in a 1-second state give 2.5.
    if (state->lengthSeconds <= 0) {
        return 1;
    }
    return secondsInState_ / state->lengthSeconds;
}

float Animator::stateLength() const {
    const AnimatorState* state = current();
    return state != nullptr ? state->lengthSeconds : 0.0f;
}

// Falls in a straight line from 1 to litHold over the clip; with a hold of 0.4, halfway gives 1 -
// 0.6 * 0.5 = 0.7. A loop keeps only the fraction, so 2.25 counts as 0.25. There must be a current
// state.
float Animator::litInState() const {
    float progress = std::min(normalizedTime(), 1.0f);
    if (current()->loop) {
        const float played = normalizedTime();
        progress = played - std::floor(played);
    }
    const float hold = std::clamp(litHold, 0.0f, 1.0f);
    return 1.0f - (1.0f - hold) * progress;
}

float Animator::lit() const {
    const AnimatorState* state = current();
    if (state != nullptr && state->lights) {
        return litInState();
    }
    if (fadeSeconds <= 0 || secondsSinceLeave_ >= fadeSeconds) {
        return 0;
    }
    // A glow of 0.7 with a fade of 0.2 seconds is down to 0.7 * 0.75 = 0.525 after 0.05 seconds.
    return glowAtLeave_ * (1.0f - secondsSinceLeave_ / fadeSeconds);
}

void Animator::frameTick(float scaledSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(scaledSeconds > 0)) {
        return;
    }
    secondsInState_ += scaledSeconds;
    secondsSinceLeave_ += scaledSeconds;
}

std::vector<std::pair<std::string, bool>> Animator::flags() const {
    std::vector<std::pair<std::string, bool>> out;
    // Several transitions can name one flag, and a flag without a bit can also be in otherFlags_,
    // so names already listed are skipped. Flags of transitions come first, even those never set.
    auto addOnce = [&out, this](const std::string& name) {
        for (const auto& entry : out) {
            if (entry.first == name) {
                return;
            }
        }
        out.emplace_back(name, getBool(name));
    };
    if (machine_ != nullptr) {
        for (const FlagTransition& transition : machine_->transitions) {
            addOnce(transition.flag);
        }
    }
    for (const Flag& flag : otherFlags_) {
        addOnce(flag.name);
    }
    return out;
}

} // namespace radarline
