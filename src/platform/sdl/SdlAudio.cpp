#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace radarline {

namespace {

constexpr int kRequestedRate = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kBufferFrames = 1024;
// Converted clips above this count are checked for ones nobody holds any more.
constexpr std::size_t kKeptClips = 64;

// Channel in the low byte, plus one so that no id is kNoVoice; the generation above it.
VoiceId makeVoice(int channel, std::uint32_t generation) {
    return (generation << 8) | static_cast<std::uint32_t>(channel + 1);
}

int mixerVolume(float volume) {
    if (!(volume > 0)) {
        return 0; // NaN included
    }
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(std::string* error) {
    auto fail = [error](const char* step) -> std::unique_ptr<SdlAudio> {
        if (error != nullptr) {
            *error = std::string(step) + ": " + SDL_GetError();
        }
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return fail("no audio subsystem");
    }
    if (Mix_OpenAudio(kRequestedRate, AUDIO_S16SYS, kRequestedChannels, kBufferFrames) != 0) {
        // The subsystem stays up, with nothing open, until the process ends. Quitting it joins the
        // thread SDL's ALSA driver watches for new devices with, which sleeps a tenth of a second at a
        // time: on a machine without a sound card that held the first frame back by up to 100 ms.
        return fail("cannot open the audio device");
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio(rate, format, channels));
}

SdlAudio::SdlAudio(int rate, std::uint16_t format, int channels)
    : deviceRate_(rate), deviceFormat_(format), deviceChannels_(channels) {}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : clips_) {
        Mix_FreeChunk(converted.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = clips_.find(clip.get()); it != clips_.end()) {
        return it->second.chunk;
    }
    const std::size_t inBytes = clip->samples.size() * sizeof(std::int16_t);
    if (inBytes > static_cast<std::size_t>(INT32_MAX / 16)) {
        return nullptr; // past what SDL's converter can size
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        return nullptr;
    }
    ConvertedClip converted;
    converted.clip = clip;
    cvt.len = static_cast<int>(inBytes);
    converted.bytes.resize(inBytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted.bytes.data(), clip->samples.data(), inBytes);
    std::size_t outBytes = inBytes;
    if (cvt.needed != 0) {
        cvt.buf = converted.bytes.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            return nullptr;
        }
        outBytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    converted.bytes.resize(outBytes);
    // The chunk borrows the bytes; they live as long as the converted clip.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(outBytes));
    if (converted.chunk == nullptr) {
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk;
    clips_.emplace(clip.get(), std::move(converted));
    return chunk;
}

void SdlAudio::dropUnusedClips() {
    for (auto it = clips_.begin(); it != clips_.end();) {
        const AudioClip* clip = it->first;
        bool inUse = it->second.clip.use_count() > 1;
        for (int channel = 0; channel < kChannels && !inUse; ++channel) {
            inUse = playing_[static_cast<std::size_t>(channel)] == clip && Mix_Playing(channel) != 0;
        }
        if (inUse) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second.chunk);
        it = clips_.erase(it);
    }
}

VoiceId SdlAudio::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) {
        return kNoVoice;
    }
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel) != 0) {
        ++channel;
    }
    if (channel == kChannels) {
        return kNoVoice;
    }
    if (clips_.size() > kKeptClips) {
        dropUnusedClips();
    }
    Mix_Chunk* chunk = chunkFor(clip);
    if (chunk == nullptr) {
        return kNoVoice;
    }
    // The volume goes first, so the first samples already play at it.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        return kNoVoice;
    }
    const auto index = static_cast<std::size_t>(channel);
    generation_[index] = (generation_[index] + 1) & 0xFFFFFFu;
    playing_[index] = clip.get();
    return makeVoice(channel, generation_[index]);
}

int SdlAudio::channelOf(VoiceId voice) const {
    const int channel = static_cast<int>(voice & 0xFFu) - 1;
    if (channel < 0 || channel >= kChannels) {
        return -1;
    }
    return generation_[static_cast<std::size_t>(channel)] == (voice >> 8) ? channel : -1;
}

void SdlAudio::setVolume(VoiceId voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

void SdlAudio::stop(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

bool SdlAudio::isPlaying(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

} // namespace radarline
