#pragma once

namespace radarline {

// The phone's on-screen keyboard for the game's input fields. A canvas cannot take text, so the page
// keeps an input element out of sight and focuses it while a field is being edited; what is typed there
// comes back to the game as SDL text and key events. Browsers open the keyboard only inside a touch's own
// handler, so the page focuses that element at the end of the touch that began the editing.
class WebKeyboard {
public:
    void setWanted(bool wanted);
};

} // namespace radarline
