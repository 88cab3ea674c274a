/*
 * Carries out the four save subcommands without starting an engine. Run picks the one that was
 * parsed; path and show work on the data folder, decode and encode on files named by the caller.
 * Both of those check the content by loading it into a ProjectData through ReadState. Refuse
 * prints the reason for a failure and supplies the exit code, so results go to stdout and
 * complaints to stderr.
 */
#include "app/SaveCommand.h"

#include <exception>
#include <filesystem>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/ExitCode.h"
#include "data/db/ProjectData.h"
#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/JsonSerializer.h"
#include "data/saveload/SLPath.h"
#include "data/saveload/SaveFileReader.h"
#include "data/saveload/SaveLoadSystem.h"
#include "data/saveload/SerializedRecord.h"
#include "platform/system/Storage.h"

namespace Ferrox {

namespace {

using General::SaveLoad::JsonSerializer;

std::filesystem::path SaveFilePath(const AppOptions& options) {
    return options.ResolvedDataDir() / ProjectData::FileName;
}

// Returns the exit code so that a caller can report and leave in one statement; ReadInput ignores
// it and returns nullopt instead.
int Refuse(const std::string& message) {
    fmt::print(stderr, "ferrox: {}\n", message);
    return ExitCode::Unusable;
}

// The text of a file given on the command line, at most the size a save may have.
std::optional<std::string> ReadInput(const std::string& file) {
    // Tested first so that a missing file gets a plain message of its own; other read failures
    // arrive as exceptions below.
    if (!Veltra::Storage::Exists(file)) {
        Refuse("there is no file '" + file + "'.");
        return std::nullopt;
    }
    try {
        return General::SaveLoad::SaveFileReader::ReadAllText(file);
    } catch (const std::exception& exception) {
        Refuse(exception.what());
        return std::nullopt;
    }
}

// Reads a save's JSON text as the game would; the reason in `error` when it cannot.
bool ReadState(const std::string& json, ProjectData& data, std::string& error) {
    try {
        // Failure comes in two ways: text that is no JSON throws in parse, while a state that Read
        // rejects gives false with its reason in error. The catch turns the first into the second,
        // so callers have one case to handle.
        return JsonSerializer::Read(nlohmann::ordered_json::parse(json), data, &error);
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

}  // namespace

// Members are initialised in the order the class declares them, so save_ must stay declared ahead
// of the four subcommands that are added to it.
SaveCommand::SaveCommand(CLI::App& app)
    : save_(app.add_subcommand("save", "Look into the save file, or make one")),
      path_(save_->add_subcommand("path", "Print where the game keeps its save file")),
      show_(save_->add_subcommand("show", "Print the state the game would start from, as JSON")),
      decode_(save_->add_subcommand("decode", "Print the JSON text inside a save file")),
      encode_(save_->add_subcommand("encode", "Make a save file from a JSON text")) {
    // Exactly one subcommand is required, which is what lets Run treat encode as the case left
    // over.
    save_->require_subcommand(1);
    decode_->add_option("FILE", decodeFile_, "The save file")->required();
    encode_->add_option("JSON_FILE", encodeInput_, "The JSON text of a save")->required();
    encode_->add_option("OUT_FILE", encodeOutput_, "The save file to write (replaced when it exists)")->required();
}

int SaveCommand::Run(const AppOptions& options) const {
    if (path_->parsed()) return RunPath(options);
    if (show_->parsed()) return RunShow(options);
    if (decode_->parsed()) return RunDecode();
    return RunEncode();
}

int SaveCommand::RunPath(const AppOptions& options) const {
    fmt::print("{}\n", SaveFilePath(options).string());
    return ExitCode::Done;
}

int SaveCommand::RunShow(const AppOptions& options) const {
    // The game's own loader, pointed at the data folder without an engine.
    General::SaveLoad::SLPath::SetDataPath(options.ResolvedDataDir());
    const std::filesystem::path file = SaveFilePath(options);
    // Noted before the load, and used only to choose between the two messages when it fails.
    const bool exists = Veltra::Storage::Exists(file);
    // Looking at a damaged save must not move it: that is the game's to do when it starts.
    General::SaveLoad::SaveLoadSystem service(nullptr, General::SaveLoad::DamagedFiles::LeaveInPlace);
    ProjectData data;
    if (!service.TryLoad(data)) {
        // Overwrites whatever the failed load may have left in data. The defaults are a valid
        // answer to what the game would start from, so the command still ends with Done.
        data = ProjectData::Defaults();
        if (exists) {
            fmt::print(stderr,
                       "ferrox: the save file '{}' cannot be loaded (see the warning above); the game would "
                       "start from the defaults shown.\n",
                       file.string());
        } else {
            fmt::print(stderr, "ferrox: there is no save file at '{}'; the game would start from the defaults shown.\n",
                       file.string());
        }
    }
    fmt::print("{}\n", JsonSerializer::Write(data).dump(2));
    return ExitCode::Done;
}

int SaveCommand::RunDecode() const {
    const std::optional<std::string> text = ReadInput(decodeFile_);
    if (!text) return ExitCode::Unusable;
    std::string json;
    std::string reason;
    // Decode hands back the JSON through json or the cause through reason, and nothing has been
    // printed to stdout at this point.
    if (!General::SaveLoad::BinaryEncryption().Decode(*text, json, reason)) {
        return Refuse("'" + decodeFile_ + "' is not a save file: " + reason);
    }
    // Printed before the state is checked, so the text can be inspected even when the game could
    // not load it; the exit code then still says Unusable.
    fmt::print("{}\n", json);
    ProjectData data;
    std::string error;
    if (!ReadState(json, data, error)) {
        return Refuse("'" + decodeFile_ + "' decodes, but the game cannot load what it holds: " + error);
    }
    return ExitCode::Done;
}

int SaveCommand::RunEncode() const {
    const std::optional<std::string> json = ReadInput(encodeInput_);
    if (!json) return ExitCode::Unusable;
    ProjectData data;
    std::string error;
    // Checked before anything is encoded, so a bad input leaves an existing output file as it was.
    if (!ReadState(*json, data, error)) {
        return Refuse("'" + encodeInput_ + "' is not the JSON of a save: " + error);
    }
    std::string encoded;
    try {
        // Encodes the state that was read, not the input text, so the layout and unknown members
        // of the input do not reach the save. An exception here also ends the command before the
        // output is touched.
        encoded = General::SaveLoad::BinaryEncryption().Encode(General::SaveLoad::SerializedRecord(data).WriteJson());
    } catch (const std::exception& exception) {
        return Refuse("the state in '" + encodeInput_ + "' has no save form: " + exception.what());
    }
    if (!Veltra::Storage::WriteAllText(encodeOutput_, encoded)) {
        return Refuse("could not write '" + encodeOutput_ + "' (see the error above).");
    }
    return ExitCode::Done;
}

}  // namespace Ferrox
