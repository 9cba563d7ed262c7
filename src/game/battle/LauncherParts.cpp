/*
 * Builds the player's launcher in the scene: the launch point, the interceptor template, and the
 * fire and flare buttons with their sounds, captions and rearm display. addLauncher runs the steps
 * in order, because both buttons keep pointers to the launch point, crosshair and templates made
 * before them. A press goes from a Button to the Fire or Fire24 component on the same object,
 * which also holds a ButtonWord to speak through. Nothing is launched here; the parts are only
 * created and wired together.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Composer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleLayout.h"
#include "game/battle/BattleParts.h"
#include "game/battle/ButtonWord.h"
#include "game/battle/CoallisionBullet.h"
#include "game/battle/Fire.h"
#include "game/battle/Fire24.h"
#include "game/battle/LauncherLayout.h"
#include "game/battle/PhysicsLayers.h"
#include "game/battle/RearmGauge.h"
#include "game/names/ObjectNames.h"
#include "game/names/TagNames.h"
#include "game/names/WidgetNames.h"

#include <memory>

namespace radarline::battle_parts {

namespace {

using namespace battle_layout;

// Noise whose brightness falls from 0.95 to 0.25 over 0.55 s, so it opens sharp and ends dull.
std::shared_ptr<const AudioClip> launchSound(const synth::Composer& composer) {
    synth::NoiseSpec hiss;
    hiss.seconds = 0.55f;
    hiss.amplitude = 0.7f;
    hiss.startBrightness = 0.95f;
    hiss.endBrightness = 0.25f;
    hiss.attack = 0.01f;
    hiss.seed = 7;
    return std::make_shared<AudioClip>(composer.noiseBurst("launch", hiss));
}

// The click of a launcher that has nothing to send: short, dull and quiet beside the launch's hiss.
std::shared_ptr<const AudioClip> dryFireSound(const synth::Composer& composer) {
    synth::NoiseSpec click;
    click.seconds = 0.07f;
    click.amplitude = 0.45f;
    click.startBrightness = 0.5f;
    click.endBrightness = 0.1f;
    click.attack = 0.002f;
    click.seed = 11;
    return std::make_shared<AudioClip>(composer.noiseBurst("dry-fire", click));
}

// Puts a ButtonWord and its own SoundSource on the button's object. The volume is held as a
// pointer into the GameState, not as a copy, so the state has to outlive the word.
ButtonWord& addButtonWord(Button& button, GameState& state, std::shared_ptr<const AudioClip> click,
                          float fontSize) {
    SceneObject& owner = button.owner();
    ButtonWord& word = owner.add<ButtonWord>();
    word.button = &button;
    word.speaker = &owner.add<SoundSource>();
    word.dryClick = std::move(click);
    word.wordFontSize = fontSize;
    word.wordColor = kWarning;
    word.volume = &state.sldSFVol;
    return word;
}

// Builds the one interceptor that Fire gets as its bulletPrefab, parked at kLauncherTemplateRow.
// Its animator and sound source are components that mover_rules::launch looks up by type.
SceneObject& addInterceptorTemplate(Scene& scene, GameState& state) {
    SceneObject& missile = scene.create(object_names::kInterceptor);
    missile.setTag(tag_names::kInterceptor);
    missile.transform().setPosition({kLauncherTemplateRow.x, kLauncherTemplateRow.y, 0});
    // The body that hits, and the wider trigger inside which the missile homes.
    missile.add<Collider>(physics_layers::friendly(Collider::circle(kInterceptorBodyRadius)));
    Collider& seeker = missile.add<Collider>(
        physics_layers::watching(Collider::circle(kInterceptorHomingRadius), physics_layers::kSeekers,
                                 physics_layers::kHomingTargets));
    // Left unset, the 90-unit circle would count as a body like the 5-unit one above.
    seeker.isTrigger = true;

    Animator& blink = missile.add<Animator>(Animator::blinker(kInterceptorBlinkSeconds));
    ShapeRenderer& art = missile.add<ShapeRenderer>();
    art.sortingOrder = 15;
    // The drawing takes its glow from this animator, the one showWithTrail would find and pass to
    // radar_blink::light.
    art.glowFrom = &blink;
    art.add(CircleShape{{0, 0}, 4.5f, true, {Color{220, 255, 230, 255}, 0, Blend::Add}});
    art.add(CircleShape{{0, 0}, 8, false, {kPhosphor, 1.5f, Blend::Add}});
    missile.add<SoundSource>();

    // The exhaust trail: particles left where the missile was, fading behind it.
    SceneObject& trail = scene.create("trailMyMissile", &missile);
    ParticleEffect& smoke = trail.add<ParticleEffect>();
    // One below the missile's 15, which keeps the smoke behind it.
    smoke.sortingOrder = 14;
    smoke.burstCount = 0;
    smoke.emissionRate = 90;
    smoke.looping = true;
    smoke.speed = {0, 6};
    smoke.lifetime = {0.45f, 0.8f};
    smoke.size = {1.6f, 2.4f};
    smoke.endSizeFactor = 0.3f;
    smoke.startColor = Color{170, 255, 190, 200};
    smoke.endColor = Color{40, 140, 70, 0};
    // Room to spare: 90 a second living at most 0.8 s comes to about 72 at once.
    smoke.maxParticles = 96;
    smoke.playOnAwake = true;
    // The trail starts switched off; mover_rules::showWithTrail is the step that turns one on.
    trail.setActive(false);

    // Added once the trail exists, since it keeps a pointer to it. The launch clip is composed
    // here, once for the template.
    CoallisionBullet& behaviour = missile.add<CoallisionBullet>(state);
    behaviour.trailMyMissile = &trail;
    behaviour.launch = launchSound(synth::Composer(scene.engine().audio()));
    behaviour.maxUgaoSkretanja = kInterceptorTemplateTurns;
    return missile;
}

// Sets up the shape, place and colours; keys and the press binding are left to the caller. The
// rectangle is square, with `at` as its lower-left corner.
Button& addRoundButton(Scene& scene, SceneObject& canvas, const char* name, const char* caption, Vec2 at,
                       float size, float fontSize) {
    SceneObject& object = scene.create(name, &canvas);
    object.add<UiRect>(UiRect::at({0, 0}, at, {size, size}));
    Button& button = object.add<Button>(caption);
    button.round = true;
    button.fontSize = fontSize;
    button.normalColor = Color{10, 46, 22, 235};
    button.pressedColor = Color{40, 120, 60, 255};
    button.disabledColor = Color{8, 24, 12, 220};
    button.outlineColor = kPhosphor;
    button.disabledOutlineColor = kPhosphorFaint;
    button.textColor = kPhosphor;
    button.disabledTextColor = kPhosphorDim;
    button.outlineWidth = 4;
    return button;
}

// Wires Fire to its button and to the rearm display, and returns it so that addLauncher can pass
// it on. The gauge sits on the ring's object and reaches the launcher, ring and seconds label by
// pointer.
Fire& addFireButton(Scene& scene, GameState& state, SceneObject& canvas, SceneObject& launchPoint,
                    SceneObject& crosshair, SceneObject& interceptor,
                    const std::shared_ptr<const AudioClip>& click) {
    Button& button =
        addRoundButton(scene, canvas, widget_names::kFireButton, "FIRE", kFireButtonAt, kFireButtonSize, 52);
    Fire& fire = button.owner().add<Fire>(state);
    fire.bulletPrefab = &interceptor;
    fire.firePosition = &launchPoint;
    fire.PozicijaPreseka = &crosshair;
    fire.btnFire = &button;
    button.keys = {"key:Space", "key:Return", "key:Keypad Enter", "pad:a"};
    button.onPress.bind(fire, &Fire::press, "press");
    // A press while rearming still reaches the launcher, which answers it; the button still looks
    // unusable.
    button.deliverWhenUnusable = true;
    fire.word = &addButtonWord(button, state, click, kFireWordSize);

    // The rearm ring just outside the button, on the canvas beside it, over a faint track of the whole
    // circle.
    const Vec2 ringAt{kFireButtonAt.x - kRearmRingMargin, kFireButtonAt.y - kRearmRingMargin};
    // The margin counts on both sides: 250 + 2 * 16 = 282, and from a corner at 40 the centre is
    // 181, the same as the button's 56 + 125.
    const float ringSize = kFireButtonSize + 2 * kRearmRingMargin;
    SceneObject& trackObject = scene.create("imgRearmTrack", &canvas);
    trackObject.add<UiRect>(UiRect::at({0, 0}, ringAt, {ringSize, ringSize}));
    trackObject.add<Image>(ImageShape::Ring, kPhosphorFaint).ringWidth = kRearmRingWidth;
    SceneObject& ringObject = scene.create("imgRearm", &canvas);
    ringObject.add<UiRect>(UiRect::at({0, 0}, ringAt, {ringSize, ringSize}));
    Image& ring = ringObject.add<Image>(ImageShape::Ring, kPhosphor);
    ring.ringWidth = kRearmRingWidth;
    RearmGauge& gauge = ringObject.add<RearmGauge>();
    gauge.launcher = &fire;
    gauge.ring = &ring;
    // The seconds left, in the button's lower half under the caption.
    SceneObject& seconds = scene.create("txtRearmSeconds", &ringObject);
    // Measured from the ring's bottom edge, which lies 16 below the button's, so 44 puts the label
    // 28 above the button's edge.
    seconds.add<UiRect>(UiRect::at({0.5f, 0}, {0, kRearmRingMargin + 28}, {200, kRearmSecondsSize + 8}));
    TextLabel& secondsLabel = seconds.add<TextLabel>("");
    secondsLabel.fontSize = kRearmSecondsSize;
    secondsLabel.color = kWarning;
    secondsLabel.bold = true;
    secondsLabel.hAlign = HAlign::Centre;
    gauge.secondsLeft = &secondsLabel;
    return fire;
}

// Fire24, its word and the price label all hang on the button's own object. Unlike the fire
// button, this one sets no disabled colours.
void addFlareButton(Scene& scene, GameState& state, SceneObject& canvas, SceneObject& launchPoint,
                    SceneObject& crosshair, SceneObject& flareTemplate,
                    const std::shared_ptr<const AudioClip>& click) {
    SceneObject& object = scene.create(widget_names::kFlaresButton, &canvas);
    object.add<UiRect>(UiRect::at({0, 0}, kFlareButtonAt, kFlareButtonSize));
    Button& button = object.add<Button>("FLARES");
    button.keys = {"key:F", "pad:x"};
    button.fontSize = 36;
    button.normalColor = Color{10, 46, 22, 235};
    button.pressedColor = Color{40, 120, 60, 255};
    button.outlineColor = kPhosphor;
    button.textColor = kPhosphor;
    button.outlineWidth = 3;
    Fire24& flares = object.add<Fire24>(state);
    // Fire24::press launches nothing and takes no money unless both the template and the launch
    // point are set.
    flares.bulletPrefab = &flareTemplate;
    flares.firePosition = &launchPoint;
    flares.PozicijaPreseka = &crosshair;
    button.onPress.bind(flares, &Fire24::press, "press");
    button.onRelease.bind(flares, &Fire24::release, "release");
    flares.word = &addButtonWord(button, state, click, kFlareWordSize);

    // What a ring costs, under the caption.
    SceneObject& price = scene.create("txtFlarePrice", &object);
    price.add<UiRect>(UiRect::at({0.5f, 0}, {0, 6}, {kFlareButtonSize.x, 26}));
    // Fixed text: a change to Fire24::kRingPrice has to be made here as well, and in the words
    // Fire24::press says.
    TextLabel& label = price.add<TextLabel>("1000 W");
    label.fontSize = 22;
    label.color = kCaption;
    label.hAlign = HAlign::Centre;
}

} // namespace

// The crosshair and flare template are only pointed to, so they must exist beforehand and outlive
// the buttons.
Fire& addLauncher(Scene& scene, GameState& state, SceneObject& canvas, SceneObject& crosshair,
                  SceneObject& flareTemplate) {
    // Missiles and flares leave from the player's radar.
    SceneObject& launchPoint = scene.create("firePosition");
    launchPoint.transform().setPosition({kRadarCentre.x, kRadarCentre.y, 0});
    SceneObject& interceptor = addInterceptorTemplate(scene, state);
    // Both buttons share this clip, so it is composed once.
    const std::shared_ptr<const AudioClip> click = dryFireSound(synth::Composer(scene.engine().audio()));
    Fire& fire = addFireButton(scene, state, canvas, launchPoint, crosshair, interceptor, click);
    addFlareButton(scene, state, canvas, launchPoint, crosshair, flareTemplate, click);
    return fire;
}

} // namespace radarline::battle_parts
