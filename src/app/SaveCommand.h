#pragma once
// `ferrox save`: look into save files and make them, without running the game.
//
//   ferrox save path                       where the game keeps its save file
//   ferrox save show                       the state the game would start from, as indented
//                                          JSON: the save's, or the defaults when there is no
//                                          usable save (the reason goes to stderr)
//   ferrox save decode FILE                the JSON text inside a save file
//   ferrox save encode JSON_FILE OUT_FILE  a save file holding the state that the JSON gives;
//                                          members it lacks get their defaults, members no
//                                          save has are left out
//
// path and show use the data folder of --data-dir. Nothing but encode ever writes, and encode
// writes only OUT_FILE, atomically. Exit codes: 0 done; 1 a file could not be used, with the
// reason on stderr.

#include <string>

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"

namespace Ferrox {

class SaveCommand {
public:
    // Adds "save" and its subcommands to app; the object must outlive the parse.
    explicit SaveCommand(CLI::App& app);
    SaveCommand(const SaveCommand&) = delete;
    SaveCommand& operator=(const SaveCommand&) = delete;

    bool Parsed() const { return save_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    int RunPath(const AppOptions& options) const;
    int RunShow(const AppOptions& options) const;
    int RunDecode() const;
    int RunEncode() const;

    CLI::App* save_;
    CLI::App* path_;
    CLI::App* show_;
    CLI::App* decode_;
    CLI::App* encode_;
    std::string decodeFile_;
    std::string encodeInput_;
    std::string encodeOutput_;
};

}  // namespace Ferrox
