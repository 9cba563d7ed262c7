// Feeds arbitrary bytes to the save reader. Every input must be either refused with a reason or read
// into a record that writes back to a stream the reader takes again and reads to the same record:
// anything else (a crash, a sanitizer report, an accepted stream that does not survive a round trip)
// is a fault.
#include "game/campaign/PlayerDataReader.h"
#include "game/campaign/PlayerDataWriter.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// NaN never equals itself, so compare the floats by their bits.
bool sameRecord(const radarline::PlayerData& a, const radarline::PlayerData& b) {
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    return bits(a.missiles) == bits(b.missiles) && bits(a.points) == bits(b.points) && a.level == b.level &&
           bits(a.money) == bits(b.money) && bits(a.RadarUpdate) == bits(b.RadarUpdate) &&
           bits(a.RocketUpdate) == bits(b.RocketUpdate) && bits(a.LevelMoney) == bits(b.LevelMoney) &&
           bits(a.RearmUpdate) == bits(b.RearmUpdate) && bits(a.TDRate) == bits(b.TDRate) &&
           a.GameOver == b.GameOver && a.PlayerName == b.PlayerName && a.BrojRestarta == b.BrojRestarta;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    radarline::PlayerData record;
    const auto error = radarline::decodePlayerData({data, size}, record);
    if (error) {
        if (error->empty()) {
            std::abort(); // a refusal must say why
        }
        return 0;
    }
    std::vector<std::uint8_t> written;
    if (radarline::encodePlayerData(record, written)) {
        std::abort(); // whatever the reader takes fits the limit the writer keeps
    }
    radarline::PlayerData again;
    if (radarline::decodePlayerData(written, again) || !sameRecord(record, again)) {
        std::abort();
    }
    return 0;
}
