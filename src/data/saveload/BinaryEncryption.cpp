/*
 * Turns text into hexadecimal digits and back, one direction per section. Encoding reads one code
 * point at a time and writes it as one or two UTF-16 units; bad input is replaced and counted,
 * never refused. Decoding is strict: DecodeUnits checks all digits before it builds units,
 * UnitsToUtf8 then pairs the surrogates, and either one throws at the first fault. The interface
 * methods turn that exception into false with an empty output, and differ in whether the reason is
 * logged or handed back. No state is kept between calls.
 */
#include "data/saveload/BinaryEncryption.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/extensions/ExceptionExtensions.h"
#include "data/saveload/SaveLoadException.h"
#include "platform/system/Log.h"

namespace General::SaveLoad {

// [1] UTF-8 → UTF-16 → hexadecimal  [2] hexadecimal → UTF-16 → UTF-8  [3] The interface

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char HexDigits[] = "0123456789ABCDEF";

// ---- [1] UTF-8 → UTF-16 → hexadecimal ----------------------------------------------------

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point that starts at text[i], and how many bytes it takes; nullopt (one byte
// used) for a byte that starts no valid UTF-8 sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Set before any check, so each failing return uses up one byte and the caller tries again at
    // the very next one.
    length = 1;
    if (lead < 0x80) {
        return lead;
    }
    // Sequence length, the lead byte's payload bits, and the smallest code point that needs
    // that many bytes (anything below it is an overlong form).
    struct Form {
        unsigned char mask;
        unsigned char pattern;
        std::size_t count;
        char32_t smallest;
    };
    // The masked lead byte picks the row: 0xC3 & 0xE0 is 0xC0, so a sequence starting with 0xC3
    // has two bytes. A stray continuation byte such as 0x80 matches no row.
    static constexpr Form Forms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = nullptr;
    for (const Form& candidate : Forms) {
        if ((lead & candidate.mask) == candidate.pattern) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        return std::nullopt;
    }
    const std::size_t count = form->count;
    const char32_t smallest = form->smallest;
    // The inverted mask keeps the payload bits: 0xC3 & 0x1F is 3. A following 0xA9 adds its six
    // bits below, (3 << 6) | 0x29 = 0xE9.
    char32_t codePoint = lead & static_cast<unsigned char>(~form->mask);
    // A sequence cut off by the end of the text stops here, before the loop could read past it.
    if (i + count > text.size()) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < count; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(byte)) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past U+10FFFF are no characters.
    if (codePoint < smallest || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    // Only an accepted sequence is skipped as a whole.
    length = count;
    return codePoint;
}

// The low byte goes first: 0x20AC is written as "AC20".
void AppendUnit(std::string& hex, std::uint16_t unit) {
    const auto low = static_cast<unsigned>(unit & 0xFF);
    const auto high = static_cast<unsigned>(unit >> 8);
    hex += HexDigits[low >> 4];
    hex += HexDigits[low & 0xF];
    hex += HexDigits[high >> 4];
    hex += HexDigits[high & 0xF];
}

void AppendCodePoint(std::string& hex, char32_t codePoint) {
    if (codePoint < 0x10000) {
        AppendUnit(hex, static_cast<std::uint16_t>(codePoint));
        return;
    }
    // What is left after the subtraction fits in 20 bits, ten for each surrogate. U+1F600 gives
    // 0xF600, whose upper ten bits are 0x3D and lower ten 0x200, hence 0xD83D and 0xDE00.
    const char32_t offset = codePoint - 0x10000;
    AppendUnit(hex, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
    AppendUnit(hex, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
}

std::string EncodeText(std::string_view text) {
    std::string hex;
    // Four digits per input byte is the most that can be needed: an ASCII or bad byte gives one
    // unit, and longer sequences give fewer digits per byte.
    hex.reserve(text.size() * 4);
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const std::optional<char32_t> codePoint = NextCodePoint(text, i, length);
        if (!codePoint) {
            ++replaced;
        }
        AppendCodePoint(hex, codePoint.value_or(ReplacementCharacter));
        i += length;
    }
    // The count is reported after the loop, so a badly damaged text still gives a single warning.
    if (replaced > 0) {
        Veltra::Log::Warning("BinaryEncryption: the text is not valid UTF-8; " + std::to_string(replaced) +
                             " byte(s) were encoded as U+FFFD.");
    }
    return hex;
}

// ---- [2] hexadecimal → UTF-16 → UTF-8 ----------------------------------------------------

int HexValue(char digit) {
    // DecodeUnits relies on the -1 for a non-digit to reject it before any values are combined.
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

std::string Printable(char c) {
    // Without the unsigned cast, a byte above 0x7F could be negative and index outside HexDigits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    return std::string("byte 0x") + HexDigits[byte >> 4] + HexDigits[byte & 0xF];
}

std::string UnitText(std::uint16_t unit) {
    std::string text;
    // AppendUnit writes the low byte first, so the bytes are swapped beforehand: 0xD83D becomes
    // 0x3DD8 and prints as "D83D".
    AppendUnit(text, static_cast<std::uint16_t>((unit >> 8) | (unit << 8)));  // big-endian digits
    return text;
}

// The first byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
// Surrogates must not come here; UnitsToUtf8 joins or rejects them first.
void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The UTF-16 code units that the digits stand for; throws SaveLoadException on bad digits.
// A stray character says most about what went wrong (plain text, a damaged file), so it is
// looked for before the length is judged.
std::u16string DecodeUnits(std::string_view hex) {
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (HexValue(hex[i]) < 0) {
            throw SaveLoadException("BinaryEncryption: " + Printable(hex[i]) + " at position " + std::to_string(i) +
                                    " is not a hexadecimal digit.");
        }
    }
    if (hex.size() % 2 != 0) {
        throw SaveLoadException("BinaryEncryption: the text has an odd number of characters (" +
                                std::to_string(hex.size()) + "); every byte takes two hexadecimal digits.");
    }
    // Six digits pass the even check but make three bytes, so they fail here. Past this point the
    // loop can take four digits at a time without checking the end.
    if (hex.size() % 4 != 0) {
        throw SaveLoadException("BinaryEncryption: the text holds " + std::to_string(hex.size() / 2) +
                                " bytes, which is not a whole number of UTF-16 code units.");
    }
    std::u16string units;
    units.reserve(hex.size() / 4);
    for (std::size_t i = 0; i < hex.size(); i += 4) {
        const int low = HexValue(hex[i]) * 16 + HexValue(hex[i + 1]);
        const int high = HexValue(hex[i + 2]) * 16 + HexValue(hex[i + 3]);
        // The first pair of digits is the low byte: "AC20" gives 0xAC | (0x20 << 8) = 0x20AC.
        units += static_cast<char16_t>(low | (high << 8));
    }
    return units;
}

std::string UnitsToUtf8(const std::u16string& units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Reverses AppendCodePoint: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            const char32_t codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                       (static_cast<char32_t>(units[i + 1]) - 0xDC00);
            AppendUtf8(text, codePoint);
            // The second half of the pair is already used; read again, it would count as a lone
            // surrogate.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // Reached by a low surrogate with no high one before it, and by a high one that ends
            // the text or has no low one after it.
            throw SaveLoadException("BinaryEncryption: the UTF-16 surrogate " + UnitText(unit) + " at code unit " +
                                    std::to_string(i) + " has no partner.");
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

bool DecodeText(std::string_view hex, std::string& decoded) {
    try {
        decoded = UnitsToUtf8(DecodeUnits(hex));
        return true;
    } catch (const std::exception& exception) {
        Extensions::ExceptionExtensions::Debug(exception);
        // Clears whatever the caller's string held before, so old text cannot pass for a result.
        decoded.clear();
        return false;
    }
}

// Must match the start of the messages thrown above, or the prefix stays in the reason given to
// the caller.
constexpr std::string_view MessagePrefix = "BinaryEncryption: ";

}  // namespace

// ---- [3] The interface -------------------------------------------------------------------

std::vector<std::string>& BinaryEncryption::Encode(std::vector<std::string>& lines) {
    for (std::string& line : lines) {
        line = EncodeText(line);
    }
    return lines;
}

std::string BinaryEncryption::Encode(std::string_view text) { return EncodeText(text); }

bool BinaryEncryption::Decode(const std::vector<std::string>& lines, std::vector<std::string>& decoded) {
    // Lines are gathered apart from the output, so a failure on the third line does not leave the
    // first two in decoded.
    std::vector<std::string> result;
    result.reserve(lines.size());
    for (const std::string& line : lines) {
        std::string text;
        if (!DecodeText(line, text)) {
            decoded.clear();
            return false;
        }
        result.push_back(std::move(text));
    }
    decoded = std::move(result);
    return true;
}

bool BinaryEncryption::Decode(std::string_view text, std::string& decoded) { return DecodeText(text, decoded); }

bool BinaryEncryption::Decode(std::string_view text, std::string& decoded, std::string& reason) {
    try {
        decoded = UnitsToUtf8(DecodeUnits(text));
        return true;
    } catch (const SaveLoadException& exception) {
        // This view points into the exception's own text, so it is copied into reason before the
        // handler ends. On success reason is left untouched.
        std::string_view message = exception.what();
        if (message.starts_with(MessagePrefix)) message.remove_prefix(MessagePrefix.size());
        reason = message;
        decoded.clear();
        return false;
    }
}

}  // namespace General::SaveLoad
