#pragma once

#include "engine/scene/Behaviour.h"

namespace radarline {

class Button;
class TextLabel;
struct PlayerOptions;

// The players' settings screen over the main menu: colour scheme, reduced flashing and trackball speed,
// each shown and changed with a thumb. Every change is saved to the preferences at once and the picture
// options reach the drawing with the next frame.
class SettingsScreen : public BehaviourOf<SettingsScreen> {
public:
    explicit SettingsScreen(PlayerOptions& options) : options_(&options) {}

    SceneObject* canvas = nullptr;
    TextLabel* txtScheme = nullptr;
    TextLabel* txtSchemeNote = nullptr;
    Button* btnFlashing = nullptr;
    TextLabel* txtTrackball = nullptr;

    void start() override { show(); }

    void Open();
    void Close();
    bool isOpen() const;

    void NextScheme();
    void PreviousScheme();
    void ToggleFlashing();
    void FasterTrackball();
    void SlowerTrackball();

    std::string_view typeName() const override { return "SettingsScreen"; }
    void fields(FieldWalk& visit) override;

private:
    void stepTrackball(int by);
    void changed();
    void show();

    PlayerOptions* options_;
};

} // namespace radarline
