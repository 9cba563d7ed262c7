/*
 * Hangs the run's dumps and screenshots on the engine's step observer. After attach, afterStep
 * runs for each step the engine reports, writing a dump line if one is due and then taking the
 * screenshots that have come due. Once the run is over, finish deals with what the steps did not
 * reach. Trouble on any of these paths sets failed_, which is not cleared again.
 */
#include "app/StepWatcher.h"

#include "app/GameSession.h"
#include "app/StateDump.h"

#include <algorithm>
#include <new>

namespace radarline {

StepWatcher::StepWatcher(const RunOptions& options, GameSession& session, OutputFile& dump, Shooter shoot,
                         std::ostream& err)
    : options_(options), session_(session), dump_(dump), shoot_(std::move(shoot)), err_(err),
      shots_(options.screenshots) {
    // Sorted by step because nextShot_ only moves forward: afterStep stops at the first shot that
    // is not due.
    std::sort(shots_.begin(), shots_.end(), [](const auto& a, const auto& b) { return a.step < b.step; });
}

void StepWatcher::attach() {
    // The observer holds a bare this, so the watcher must stay alive and in place while the engine
    // can still call it.
    session_.engine().setStepObserver([this] { afterStep(); });
}

void StepWatcher::afterStep() {
    Engine& engine = session_.engine();
    const auto step = static_cast<std::int64_t>(engine.clock().fixedStepCount());
    const bool last = options_.steps && step == *options_.steps;
    // With dumpEvery 5 and steps 12, lines come at steps 5 and 10 and none at 12; the last step
    // counts only when dumpEvery is 0.
    const bool every = options_.dumpEvery > 0 && step % options_.dumpEvery == 0;
    if (dump_.isOpen() && (every || (options_.dumpEvery == 0 && last))) {
        writeDump();
        dumpedLast_ = dumpedLast_ || last;
    }
    // A loop, since several shots may name one step: for steps 3, 3 and 7, step 3 takes two and
    // leaves the cursor on the third.
    while (nextShot_ < shots_.size() && shots_[nextShot_].step <= step) {
        const RunOptions::Screenshot& shot = shots_[nextShot_];
        try {
            if (auto error = shoot_(shot.file)) {
                err_ << "radarline: screenshot: " << *error << "\n";
                failed_ = true;
            }
        } catch (const std::bad_alloc&) {
            // A big screen's picture takes hundreds of megabytes; without them the run goes on without it.
            err_ << "radarline: screenshot: not enough memory for the " << engine.screen().width << "x"
                 << engine.screen().height << " screenshot of step " << shot.step << " ("
                 << shot.file.string() << ")\n";
            failed_ = true;
        }
        // Moves on after a failure too, so a shot is tried once.
        ++nextShot_;
    }
}

void StepWatcher::writeDump() {
    Engine& engine = session_.engine();
    try {
        dump_.stream() << dumpState(engine, session_.game().state) << "\n";
    } catch (const std::bad_alloc&) {
        // A dump missing a line is not the run's dump: the file keeps what it had.
        err_ << "radarline: not enough memory for the dump of step " << engine.clock().fixedStepCount()
             << "; the dump is not written\n";
        dump_.abandon();
        failed_ = true;
    }
}

void StepWatcher::finish() {
    // dumpedLast_ keeps a run that reached its last step from getting a second line.
    if (!dumpedLast_ && dump_.isOpen() && options_.dumpEvery == 0) {
        writeDump();
    }
    // Names just the earliest of the shots left over.
    if (nextShot_ < shots_.size()) {
        err_ << "radarline: screenshot: the run ended before step " << shots_[nextShot_].step << "\n";
        failed_ = true;
    }
}

} // namespace radarline
