/*
 * Keeps a bounded queue of touch changes and writes it out as JSON. The record method appends each
 * touch that is not stationary with its frame number, and json walks the queue from the front.
 */
#include "app/browser/TouchLog.h"

#include "engine/util/JsonWriter.h"

namespace radarline {

void TouchLog::record(std::uint64_t frame, const Input& input) {
    for (const Touch& touch : input.touches()) {
        // A finger resting on the glass adds nothing worth keeping over and over.
        if (touch.phase == TouchPhase::Stationary) {
            continue;
        }
        entries_.push_back({frame, touch});
        // Checked after each push, so one frame with many touches cannot overrun the limit: the
        // 513th entry pushes out the first.
        if (entries_.size() > kKept) {
            entries_.pop_front();
        }
    }
}

std::string TouchLog::json() const {
    JsonWriter json;
    json.beginObject().key("touches").beginArray();
    for (const Entry& entry : entries_) {
        json.beginObject();
        json.key("frame").value(static_cast<long long>(entry.frame));
        json.key("finger").value(entry.touch.fingerId);
        json.key("phase").value(touchPhaseName(entry.touch.phase));
        json.key("position")
            .beginArray()
            .value(entry.touch.position.x)
            .value(entry.touch.position.y)
            .endArray();
        json.endObject();
    }
    json.endArray().endObject();
    return json.str();
}

} // namespace radarline
