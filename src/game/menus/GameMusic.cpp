#include "game/menus/GameMusic.h"

#include "engine/audio/Synth.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace radarline {

namespace {

using synth::Envelope;
using synth::Note;
using synth::Track;
using synth::Waveform;

// A chord for one bar: its root as a MIDI key and whether its third is minor.
struct Chord {
    int root;
    bool minor;
};

// Scale degrees (0 = the key's tonic) of a melody, with lengths in beats; -99 is a rest.
struct Step {
    int degree;
    float beats;
};

constexpr int kRest = -99;
constexpr std::array<std::string_view, MusicLibrary::kPieces> kNames{"Night Watch", "Scramble", "Sweep",
                                                                     "Homecoming"};
constexpr int kMinorScale[7] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kDorianScale[7] = {0, 2, 3, 5, 7, 9, 10};

int degreeToKey(int tonic, const int (&scale)[7], int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int index = degree - octave * 7;
    return tonic + octave * 12 + scale[index];
}

struct Piece {
    std::string name;
    float bpm;
    int tonic;
    const int (*scale)[7];
    std::vector<Chord> bars;
    // Offsets from the bar's root, one per eighth note, for the bass.
    std::vector<int> bassPattern;
    // Chord tones (0 root, 1 third, 2 fifth, 3 octave), one per sixteenth note, for the arpeggio.
    std::vector<int> arpPattern;
    std::vector<Step> melody;
    // Beats on which the low drum falls, within a bar of four.
    std::vector<float> drumBeats;
    Waveform leadWave;
};

Track bassTrack(const Piece& piece) {
    Track track{Waveform::Triangle, {}, 0.32f, Envelope{0.005f, 0.08f, 0.6f, 0.04f}};
    for (const Chord& chord : piece.bars) {
        for (int offset : piece.bassPattern) {
            track.notes.push_back({chord.root - 24 + offset, 0.5f, 1});
        }
    }
    return track;
}

Track arpTrack(const Piece& piece) {
    Track track{Waveform::Square, {}, 0.07f, Envelope{0.003f, 0.06f, 0.35f, 0.03f}};
    for (const Chord& chord : piece.bars) {
        const int tones[4] = {0, chord.minor ? 3 : 4, 7, 12};
        for (std::size_t i = 0; i < 16; ++i) {
            const int tone = piece.arpPattern[i % piece.arpPattern.size()];
            // Every other note softer: the arpeggio breathes instead of ticking.
            track.notes.push_back({chord.root + tones[tone], 0.25f, i % 2 == 0 ? 1.0f : 0.6f});
        }
    }
    return track;
}

Track padTrack(const Piece& piece) {
    // A slow, soft chord tone per half bar under everything.
    Track track{Waveform::Sine, {}, 0.12f, Envelope{0.25f, 0.3f, 0.8f, 0.3f}};
    for (const Chord& chord : piece.bars) {
        track.notes.push_back({chord.root - 12 + 7, 2, 1});
        track.notes.push_back({chord.root - 12 + (chord.minor ? 3 : 4), 2, 1});
    }
    return track;
}

Track leadTrack(const Piece& piece) {
    Track track{piece.leadWave, {}, 0.16f, Envelope{0.02f, 0.12f, 0.65f, 0.08f}};
    for (const Step& step : piece.melody) {
        const int key = step.degree == kRest ? -1 : degreeToKey(piece.tonic, *piece.scale, step.degree);
        track.notes.push_back({key, step.beats, 1});
    }
    return track;
}

Track drumTrack(const Piece& piece) {
    // A low sine thump, gliding nowhere: the pulse of the piece.
    Track track{Waveform::Sine, {}, 0.35f, Envelope{0.002f, 0.09f, 0.0f, 0.02f}};
    for (std::size_t bar = 0; bar < piece.bars.size(); ++bar) {
        float at = 0;
        for (float beat : piece.drumBeats) {
            if (beat > at) {
                track.notes.push_back({-1, beat - at, 0});
            }
            track.notes.push_back({33, 0.25f, 1});
            at = beat + 0.25f;
        }
        if (at < 4) {
            track.notes.push_back({-1, 4 - at, 0});
        }
    }
    return track;
}

std::shared_ptr<const AudioClip> render(const Piece& piece) {
    const std::vector<Track> tracks{bassTrack(piece), arpTrack(piece), padTrack(piece), leadTrack(piece),
                                    drumTrack(piece)};
    return std::make_shared<const AudioClip>(synth::sequence(piece.name, tracks, piece.bpm));
}

// A minor, steady and watchful: the menu's and the long nights' piece.
Piece nightWatch() {
    return {std::string(kNames[0]),
            92,
            57,
            &kMinorScale,
            {{57, true},
             {53, false},
             {48, false},
             {55, false},
             {57, true},
             {53, false},
             {55, false},
             {52, false}},
            {0, 0, 12, 0, 7, 0, 12, 7},
            {0, 1, 2, 3, 2, 1, 2, 1},
            {{4, 1.5f}, {2, 0.5f},  {0, 1},    {2, 1},    {3, 1.5f}, {2, 0.5f}, {0, 2},
             {-3, 1},   {0, 1},     {2, 2},    {4, 1.5f}, {5, 0.5f}, {4, 1},    {2, 1},
             {1, 3},    {kRest, 1}, {4, 1.5f}, {2, 0.5f}, {0, 1},    {2, 1},    {3, 1.5f},
             {4, 0.5f}, {5, 1},     {4, 1},    {2, 1},    {1, 1},    {0, 2}},
            {0, 2},
            Waveform::Saw};
}

// E minor at speed, the bass driving on: aircraft inbound.
Piece scramble() {
    return {
        std::string(kNames[1]),
        138,
        64,
        &kMinorScale,
        {{52, true}, {52, true}, {48, false}, {50, false}, {52, true}, {55, false}, {50, false}, {59, false}},
        {0, 0, 0, 12, 0, 0, 10, 12},
        {0, 2, 3, 2},
        {{0, 0.5f}, {0, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 1},    {3, 0.5f}, {2, 0.5f}, {0, 2},    {kRest, 2},
         {4, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 1.5f}, {6, 0.5f}, {5, 1},    {4, 1},    {2, 2},
         {0, 0.5f}, {0, 0.5f}, {2, 0.5f}, {3, 0.5f}, {4, 1},    {7, 1},    {6, 0.5f}, {5, 0.5f}, {4, 1},
         {3, 2},    {2, 1},    {1, 1},    {-1, 2},   {0, 2},    {kRest, 2}},
        {0, 1, 2, 3},
        Waveform::Square};
}

// D dorian, slow and open, rising and falling like the sweep itself.
Piece sweep() {
    return {
        std::string(kNames[2]),
        76,
        62,
        &kDorianScale,
        {{50, true}, {55, false}, {50, true}, {55, false}, {53, false}, {48, false}, {55, false}, {57, true}},
        {0, 7, 12, 7, 0, 7, 12, 14},
        {0, 2, 3, 1},
        {{0, 2},
         {4, 2},
         {3, 1.5f},
         {2, 0.5f},
         {1, 2},
         {0, 3},
         {kRest, 1},
         {-2, 1},
         {0, 1},
         {2, 2},
         {4, 3},
         {5, 1},
         {4, 2},
         {2, 2},
         {3, 4},
         {1, 2},
         {2, 1.5f},
         {0, 0.5f}},
        {0},
        Waveform::Triangle};
}

// C major, bright and walking home after a won day.
Piece homecoming() {
    return {std::string(kNames[3]),
            112,
            60,
            &kMajorScale,
            {{48, false},
             {55, false},
             {57, true},
             {53, false},
             {48, false},
             {55, false},
             {53, false},
             {55, false}},
            {0, 7, 12, 7, 0, 7, 12, 7},
            {0, 1, 2, 3, 2, 1},
            {{0, 1},    {2, 1}, {4, 1}, {7, 1},     {6, 1.5f}, {4, 0.5f}, {2, 2}, {5, 1},    {4, 1},
             {2, 1},    {0, 1}, {1, 3}, {kRest, 1}, {0, 1},    {2, 1},    {4, 1}, {7, 1},    {9, 1.5f},
             {7, 0.5f}, {5, 2}, {4, 1}, {3, 1},     {1, 1},    {2, 1},    {0, 3}, {kRest, 1}},
            {0, 1, 2, 3},
            Waveform::Saw};
}

} // namespace

std::shared_ptr<const AudioClip> composeGamePiece(std::size_t index) {
    switch (index) {
    case 0:
        return render(nightWatch());
    case 1:
        return render(scramble());
    case 2:
        return render(sweep());
    default:
        return render(homecoming());
    }
}

MusicClips composeGameMusic() {
    return {composeGamePiece(0), composeGamePiece(1), composeGamePiece(2), composeGamePiece(3)};
}

std::string_view gameMusicName(std::size_t index) {
    return kNames[index < kNames.size() ? index : kNames.size() - 1];
}

} // namespace radarline
