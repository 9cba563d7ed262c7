#pragma once

#include "engine/platform/AudioOutput.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace radarline {

// Plays clips through SDL_mixer on the default audio device. Each clip is converted once to the
// device's rate and format and kept while it is in use. A voice id names one playing of a clip on one
// mixer channel; ids carry a per-channel generation, so an old id never touches whatever plays on its
// channel now. Only one may be open at a time: SDL_mixer's channels are process-wide.
class SdlAudio : public AudioOutput {
public:
    static constexpr int kChannels = 32;

    // Starts SDL's audio subsystem and opens the device; null, with the reason in `error`, when there is
    // no device to open.
    static std::unique_ptr<SdlAudio> open(std::string* error = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // kNoVoice when the clip is empty or all channels are busy.
    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;

    int deviceRate() const { return deviceRate_; }

private:
    SdlAudio(int rate, std::uint16_t format, int channels);

    struct ConvertedClip {
        std::shared_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
    void dropUnusedClips();
    // The channel that `voice` names while it is still that voice's, or -1.
    int channelOf(VoiceId voice) const;

    int deviceRate_;
    std::uint16_t deviceFormat_;
    int deviceChannels_;
    std::map<const AudioClip*, ConvertedClip> clips_;
    std::array<std::uint32_t, kChannels> generation_{};
    std::array<const AudioClip*, kChannels> playing_{};
};

} // namespace radarline
