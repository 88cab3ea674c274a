#pragma once
// A reversible text encoding for stored records. Encoders hold no state; the service makes
// one of each kind and shares it between record types.
//
// A failed decode is never thrown to the caller: it is written as one warning (the way
// ExceptionExtensions::Debug writes a caught exception), the output is empty and the result
// is false.

#include <string>
#include <string_view>
#include <vector>

namespace General::SaveLoad {

class IEncryption {
public:
    virtual ~IEncryption() = default;

    // Encodes every line in place and gives the same lines back.
    virtual std::vector<std::string>& Encode(std::vector<std::string>& lines) = 0;
    virtual std::string Encode(std::string_view text) = 0;
    // Every line decoded; on the first line that fails: a warning, `decoded` empty, false.
    virtual bool Decode(const std::vector<std::string>& lines, std::vector<std::string>& decoded) = 0;
    virtual bool Decode(std::string_view text, std::string& decoded) = 0;

protected:
    IEncryption() = default;
    IEncryption(const IEncryption&) = default;
    IEncryption& operator=(const IEncryption&) = default;
};

}  // namespace General::SaveLoad
