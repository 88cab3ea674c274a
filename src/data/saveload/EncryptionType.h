#pragma once
// How the stored text of a record is encoded. The values are fixed.

namespace General {

enum class EncryptionType : int {
    // The text as it is.
    None = 0,
    // Uppercase hexadecimal of the text's UTF-16 little-endian bytes (see BinaryEncryption).
    Binary = 1,
};

}  // namespace General
