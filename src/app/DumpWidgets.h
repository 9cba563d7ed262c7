#pragma once

namespace radarline {

class JsonWriter;
class Scene;
struct Screen;

// The "widgets" array: every button, slider, input field and image, with its object's name, whether it
// is shown, its state (usable, value, text), its rectangle on the screen and the behaviour operations
// bound to it, so a script can find and press any control by name.
void writeDumpWidgets(JsonWriter& json, const Scene& scene, const Screen& screen);
// The "labels" array: every text label with its text, whether it is shown, its rectangle and text size
// on the screen in pixels, and its contrast in each colour scheme.
void writeDumpLabels(JsonWriter& json, const Scene& scene, const Screen& screen);

} // namespace radarline
