#pragma once
// The encoding that changes nothing: for records kept as readable text.

#include "data/saveload/IEncryption.h"

namespace General::SaveLoad {

class NoneEncryption final : public IEncryption {
public:
    std::vector<std::string>& Encode(std::vector<std::string>& lines) override { return lines; }
    std::string Encode(std::string_view text) override { return std::string(text); }
    bool Decode(const std::vector<std::string>& lines, std::vector<std::string>& decoded) override {
        decoded = lines;
        return true;
    }
    bool Decode(std::string_view text, std::string& decoded) override {
        decoded.assign(text);
        return true;
    }
};

}  // namespace General::SaveLoad
