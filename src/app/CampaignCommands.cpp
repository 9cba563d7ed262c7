/*
 * Handles two command families: one shows a save file as JSON or writes one from default values
 * and assignments, the other lists difficulty values for given levels. Words after the command are
 * checked here, while the game's own reader, writer and level code do the work. JSON is built
 * whole in memory before it goes to standard output, so a refusal along the way leaves no partial
 * JSON there; messages go to the error stream. The paths that print end in printed(), which turns
 * a failed write into its own exit status.
 */
#include "app/CampaignCommands.h"

#include "engine/util/JsonWriter.h"
#include "game/campaign/LevelDifficulty.h"
#include "game/campaign/PlayerData.h"
#include "game/campaign/SaveFiles.h"
#include "game/campaign/SaveRecordFields.h"
#include "game/state/GameState.h"
#include "game/state/GameStateFields.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace radarline {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitOutputFailed = 1;
constexpr int kExitRefused = 2;

// The JSON is the whole point of these commands: output that did not get out is a failure, not a 0.
int printed(std::ostream& out, std::string_view command, std::ostream& err) {
    // Buffered text may fail only when it is pushed out, so flush before testing the stream.
    out.flush();
    if (!out) {
        err << "radarline " << command << ": standard output could not be written\n";
        return kExitOutputFailed;
    }
    return kExitOk;
}

constexpr std::string_view kSaveUsage = "usage: radarline save show FILE\n"
                                        "       radarline save write FILE [--set FIELD=VALUE ...]\n";
constexpr std::string_view kDifficultyUsage = "usage: radarline difficulty LEVEL ...\n";

std::string playerDataJson(const PlayerData& record) {
    JsonWriter json;
    json.beginObject();
    // The table's order is the order of the JSON keys.
    for (const SaveRecordField& field : kSaveRecordFields) {
        json.key(field.name);
        // The member is a variant over pointers to record fields of different types; the generic
        // lambda hands the writer each value in its own type.
        std::visit([&](auto saved) { json.value(record.*saved.record); }, field.member);
    }
    json.endObject();
    return json.str();
}

int showSave(std::string_view file, std::ostream& out, std::ostream& err) {
    const SaveFileRead read = readSaveFile(std::filesystem::path(std::string(file)));
    switch (read.result.status) {
    case SaveResult::Status::Ok:
        out << playerDataJson(read.record) << '\n';
        return printed(out, "save show", err);
    case SaveResult::Status::NoSave:
        err << "radarline save show: '" << file << "' does not exist\n";
        return kExitRefused;
    case SaveResult::Status::Failed:
        err << "radarline save show: " << read.result.message << '\n';
        return kExitRefused;
    }
    return kExitRefused;
}

// Starts from a default GameState and applies the assignments in the order given. The file is
// touched only after all of them are accepted, so a bad one leaves it as it was. With no options
// the default state is saved.
int writeSave(std::string_view file, std::span<const std::string_view> options, std::ostream& err) {
    GameState state;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // A --set that is the last word has no assignment after it and is refused here, which
        // keeps options[++i] below in range.
        if (options[i] != "--set" || i + 1 == options.size()) {
            err << "radarline save write: expected --set FIELD=VALUE, got '" << options[i] << "'\n"
                << kSaveUsage;
            return kExitRefused;
        }
        const std::string_view assignment = options[++i];
        // The first '=' splits the word, so "A=b=c" is field "A" with value "b=c".
        const std::size_t equals = assignment.find('=');
        if (equals == std::string_view::npos) {
            err << "radarline save write: '" << assignment << "' is not FIELD=VALUE\n";
            return kExitRefused;
        }
        if (auto error =
                setGameStateField(state, assignment.substr(0, equals), assignment.substr(equals + 1))) {
            err << "radarline save write: " << *error << '\n';
            return kExitRefused;
        }
    }
    // The braces matter: with parentheses around file this line would declare a function instead
    // of a path.
    const std::filesystem::path path(std::string{file});
    if (auto error = writeSaveFile(path, playerDataFromState(state))) {
        err << "radarline save write: '" << file << "' not saved: " << *error << '\n';
        return kExitRefused;
    }
    return kExitOk;
}

// The whole text must be one int: "12" passes, "12x" stops at the x, "+3" is refused because
// from_chars takes no plus sign, and a number too large for int sets ec.
bool parseLevel(std::string_view text, int& level) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, level);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

} // namespace

int runSaveCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (args.size() >= 2 && args[0] == "show") {
        if (args.size() != 2) {
            err << "radarline save show: takes exactly one FILE\n" << kSaveUsage;
            return kExitRefused;
        }
        return showSave(args[1], out, err);
    }
    if (args.size() >= 2 && args[0] == "write") {
        return writeSave(args[1], args.subspan(2), err);
    }
    err << kSaveUsage;
    return kExitRefused;
}

int runDifficultyCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kDifficultyUsage;
        return kExitRefused;
    }
    JsonWriter json;
    json.beginObject().key("levels").beginArray();
    for (std::string_view text : args) {
        // A fresh state for each level, so nothing set for one level carries over to the next.
        GameState state;
        if (!parseLevel(text, state.Level)) {
            err << "radarline difficulty: '" << text << "' is not a whole-number level\n" << kDifficultyUsage;
            return kExitRefused;
        }
        PodesavanjeNivoa(state);
        json.beginObject();
        json.key("Level").value(state.Level);
        json.key("trajanjePauzeMin").value(state.trajanjePauzeMin);
        json.key("trajanjePauzeMax").value(state.trajanjePauzeMax);
        json.key("BrzinaMin").value(state.BrzinaMin);
        json.key("BrzinaMax").value(state.BrzinaMax);
        json.key("VelicinaMin").value(state.VelicinaMin);
        json.key("VelicinaMax").value(state.VelicinaMax);
        json.key("VremePucanjaMin").value(state.VremePucanjaMin);
        json.key("VremePucanjaMax").value(state.VremePucanjaMax);
        json.endObject();
    }
    json.endArray().endObject();
    out << json.str() << '\n';
    return printed(out, "difficulty", err);
}

} // namespace radarline
