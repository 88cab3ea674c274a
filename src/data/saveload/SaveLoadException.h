#pragma once
// What went wrong inside a back-end or an encoder. It never leaves the save/load service:
// each back-end catches it and writes it as one warning through ExceptionExtensions::Debug,
// where its type names the source of the problem.

#include <stdexcept>
#include <string>

namespace General::SaveLoad {

class SaveLoadException : public std::runtime_error {
public:
    explicit SaveLoadException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace General::SaveLoad
