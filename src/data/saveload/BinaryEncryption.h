#pragma once
// The save file's encoding: the text (UTF-8 in memory) as UTF-16 code units, each unit as two
// little-endian bytes, each byte as two uppercase hexadecimal digits, with nothing between
// them and no byte-order mark. "abc" → "610062006300"; "é" → "E900"; U+1F600 → "3DD800DE"
// (a surrogate pair). It keeps a save from being edited by accident, not from being read.
//
// Decoding accepts digits of either case and fails, with a warning and an empty result, on an
// odd number of digits, a character that is no hexadecimal digit, a byte count that is not a
// whole number of code units, or a surrogate without its partner.
//
// Text that is not valid UTF-8 has no UTF-16 form: Encode writes U+FFFD for each bad byte and
// says so in a warning (the records' JSON writer never produces such text).

#include "data/saveload/IEncryption.h"

namespace General::SaveLoad {

class BinaryEncryption final : public IEncryption {
public:
    std::vector<std::string>& Encode(std::vector<std::string>& lines) override;
    std::string Encode(std::string_view text) override;
    bool Decode(const std::vector<std::string>& lines, std::vector<std::string>& decoded) override;
    bool Decode(std::string_view text, std::string& decoded) override;
    // As Decode, for a caller that reports the failure itself: nothing is logged, and the
    // reason ("'g' at position 0 is not a hexadecimal digit.") goes to reason.
    bool Decode(std::string_view text, std::string& decoded, std::string& reason);
};

}  // namespace General::SaveLoad
