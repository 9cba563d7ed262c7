#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "game/GameContext.h"
#include "game/menus/MenuParts.h"
#include "game/menus/Muzika.h"
#include "game/menus/sldMusicVolume.h"
#include "game/menus/sldSFVolume.h"

namespace radarline::menu_parts {

void addMusic(Scene& scene, GameContext& game) {
    SceneObject& object = scene.create("Muzika");
    object.add<SoundSource>();
    // Nothing is composed here: the player composes the piece it draws when it starts.
    object.add<Muzika>(game.state, game.music);
}

void tieVolumeSliders(Scene& scene, GameContext& game, const std::string& musicSlider,
                      const std::string& effectsSlider) {
    // Looked up by name, so that a scene whose sliders another part built gets them working too.
    if (SceneObject* music = scene.find(musicSlider); music != nullptr && music->get<Slider>() != nullptr) {
        music->add<sldMusicVolume>(game.state);
    }
    if (SceneObject* effects = scene.find(effectsSlider);
        effects != nullptr && effects->get<Slider>() != nullptr) {
        effects->add<sldSFVolume>(game.state);
    }
}

} // namespace radarline::menu_parts
