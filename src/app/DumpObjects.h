#pragma once

namespace radarline {

class JsonWriter;
class Scene;

// The "objects" array: every scene object not on its way out, inactive ones included, with its
// placement, its animator's flags and state, and the fields of each game behaviour on it.
void writeDumpObjects(JsonWriter& json, const Scene& scene);

} // namespace radarline
