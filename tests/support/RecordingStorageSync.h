#pragma once

#include "engine/platform/StorageSync.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace radarline::testing {

// Notes each file it is told of and what that file held at that moment: a flush to lasting storage
// copies what is on disk then, so the new content must already be in place.
struct RecordingStorageSync : StorageSync {
    struct Told {
        std::filesystem::path file;
        std::string content;
    };
    std::vector<Told> told;

    void fileReplaced(const std::filesystem::path& file) override {
        std::ifstream in(file, std::ios::binary);
        told.push_back({file, std::string(std::istreambuf_iterator<char>(in), {})});
    }
};

} // namespace radarline::testing
