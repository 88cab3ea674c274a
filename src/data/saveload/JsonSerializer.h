#pragma once
// The JSON form shared by the save file and every configuration file.
//
// Write(object) calls object.BeforeWrite() when the type has it, then writes the persisted
// fields in declaration order as one JSON object (see Field.h for the description). Nested
// described objects are objects of their own, each with its own BeforeWrite first.
//
// Read(json, object, error) fills the persisted fields that the JSON has, leaving the others at
// their current values, and ignores members the type does not describe (the save file: a save
// from another version of the game may hold members this one does not know). With
// ReadMode::Strict, which every reader of an authored file uses, a member no persisted field
// (or codec, see JsonCodec.h) describes is refused instead, naming its path and the nearest
// known name: "holes[0].postion": unknown field; did you mean "position"?. Each nested object
// gets its AfterRead once its own fields are filled, the outer object last. On a member of the
// wrong JSON type, or an exception out of a hook (a container's duplicate key), it returns
// false with a message naming the member path, e.g. "values[2].key: expected a number". The
// object may then be partly filled: read into a fresh object when that matters. Read writes
// the message to *error, or logs it as a warning when no error string is given.
//
// Value forms:
//   bool → true/false; integers → JSON integers (range-checked on reading); float, double →
//   JSON numbers that read back bit-exactly. JSON has no infinity: ±infinity is written as the
//   largest finite value of its type (a destruction progress is infinite when a level's
//   target is no cubes, and any state the game reaches must save), which reads back as that
//   value; NaN has no such stand-in and is written as null, which does not read back (no
//   state holds one). std::string → string; enumerations → their integer
//   value; std::vector<U> → array; std::unique_ptr<U> / std::shared_ptr<U> → the object they
//   point to, an empty one written as a default U and created on reading; described types →
//   objects; anything else through a JsonCodec specialisation (JsonCodec.h).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/saveload/FieldList.h"
#include "data/saveload/JsonCodec.h"
#include "data/saveload/JsonNumber.h"
#include "data/saveload/ReadMode.h"
#include "data/saveload/SerializableKinds.h"

namespace General::SaveLoad {

class JsonSerializer {
public:
    using Json = nlohmann::ordered_json;

    template <typename T>
    static Json Write(T& object) {
        return WriteValue(object);
    }

    template <typename T>
    static bool Read(const Json& json, T& object, std::string* error = nullptr, ReadMode mode = ReadMode::Lenient) {
        try {
            Reading reading{{}, mode};
            ReadValue(json, object, reading);
            return true;
        } catch (const std::exception& exception) {
            Report(exception.what(), error);
            return false;
        }
    }

private:
    // Where the reader is, for messages: "values[2].key".
    class Path {
    public:
        const std::string& Text() const { return text_; }
        std::size_t Push(std::string_view member);
        std::size_t Push(std::size_t index);
        void Pop(std::size_t previousLength) { text_.resize(previousLength); }

    private:
        std::string text_;
    };

    class PathScope {
    public:
        template <typename Step>
        PathScope(Path& path, Step step) : path_(path), previousLength_(path.Push(step)) {}
        ~PathScope() { path_.Pop(previousLength_); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        Path& path_;
        std::size_t previousLength_;
    };

    // Where the reader is, and whether it refuses members it does not know.
    struct Reading {
        Path path;
        ReadMode mode = ReadMode::Lenient;
    };

    class ReadFailure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    [[noreturn]] static void Fail(const Path& path, std::string_view message);
    static void Report(std::string_view message, std::string* error);
    // Throws for the first member of an object that is not among `known`, in a strict read.
    static void RefuseUnknown(const Json& json, std::span<const std::string_view> known, const Reading& reading);

    static Json WriteFloat(float value);
    static Json WriteDouble(double value);
    static bool ReadBool(const Json& json, const Path& path);
    static float ReadFloat(const Json& json, const Path& path);
    static double ReadDouble(const Json& json, const Path& path);
    static const std::string& ReadString(const Json& json, const Path& path);
    static void ExpectArray(const Json& json, const Path& path);
    static void ExpectObject(const Json& json, const Path& path);
    static void ExpectIntegerNumber(const Json& json, const Path& path);
    [[noreturn]] static void FailOutOfRange(const Path& path);

    template <std::integral I>
    static I ReadInteger(const Json& json, const Path& path) {
        ExpectIntegerNumber(json, path);
        const std::optional<I> value = JsonNumber::Fitting<I>(json);
        if (!value) {
            FailOutOfRange(path);
        }
        return *value;
    }

    template <typename T>
    static Json WriteValue(T& value) {
        if constexpr (HasJsonCodec<T>) {
            return JsonCodec<T>::Write(value);
        } else if constexpr (std::same_as<T, bool>) {
            return Json(value);
        } else if constexpr (std::is_enum_v<T>) {
            return Json(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::integral<T>) {
            return Json(value);
        } else if constexpr (std::same_as<T, float>) {
            return WriteFloat(value);
        } else if constexpr (std::same_as<T, double>) {
            return WriteDouble(value);
        } else if constexpr (std::same_as<T, std::string>) {
            return Json(value);
        } else if constexpr (Kinds::IsVector<T>::value) {
            return WriteArray(value);
        } else if constexpr (Kinds::IsOwningPointer<T>::value) {
            return WritePointee(value);
        } else if constexpr (Described<T>) {
            return WriteObject(value);
        } else {
            static_assert(Kinds::kAlwaysFalse<T>,
                          "this type has no JSON form: describe it with a static Fields() or "
                          "specialise General::SaveLoad::JsonCodec for it");
        }
    }

    template <typename Vector>
    static Json WriteArray(Vector& values) {
        Json array = Json::array();
        using Element = typename Vector::value_type;
        if constexpr (std::same_as<Element, bool>) {
            for (const bool element : values) {
                array.push_back(Json(element));
            }
        } else {
            for (Element& element : values) {
                array.push_back(WriteValue(element));
            }
        }
        return array;
    }

    template <typename Pointer>
    static Json WritePointee(Pointer& pointer) {
        using Element = typename Pointer::element_type;
        if (!pointer) {
            // An empty record is written as the record a reader would create for it.
            Element defaults{};
            return WriteValue(defaults);
        }
        return WriteValue(*pointer);
    }

    template <Described T>
    static Json WriteObject(T& object) {
        if constexpr (HasBeforeWrite<T>) {
            object.BeforeWrite();
        }
        Json json = Json::object();
        ForEachField<T>([&](const auto& field) {
            if constexpr (std::remove_cvref_t<decltype(field)>::kPersisted) {
                json[std::string(field.Name())] = WriteValue(field.Of(object));
            }
        });
        return json;
    }

    template <typename T>
    static void ReadValue(const Json& json, T& value, Reading& reading) {
        const Path& path = reading.path;
        if constexpr (HasJsonCodec<T>) {
            if constexpr (HasCodecKnownFields<T>) {
                const auto known = JsonCodec<T>::KnownFields();
                RefuseUnknown(json, known, reading);
            }
            std::string message;
            if (!JsonCodec<T>::Read(json, value, message)) {
                Fail(path, message);
            }
        } else if constexpr (std::same_as<T, bool>) {
            value = ReadBool(json, path);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json, path));
        } else if constexpr (std::integral<T>) {
            value = ReadInteger<T>(json, path);
        } else if constexpr (std::same_as<T, float>) {
            value = ReadFloat(json, path);
        } else if constexpr (std::same_as<T, double>) {
            value = ReadDouble(json, path);
        } else if constexpr (std::same_as<T, std::string>) {
            value = ReadString(json, path);
        } else if constexpr (Kinds::IsVector<T>::value) {
            ReadArray(json, value, reading);
        } else if constexpr (Kinds::IsOwningPointer<T>::value) {
            ReadPointee(json, value, reading);
        } else if constexpr (Described<T>) {
            ReadObject(json, value, reading);
        } else {
            static_assert(Kinds::kAlwaysFalse<T>,
                          "this type has no JSON form: describe it with a static Fields() or "
                          "specialise General::SaveLoad::JsonCodec for it");
        }
    }

    template <typename Vector>
    static void ReadArray(const Json& json, Vector& values, Reading& reading) {
        using Element = typename Vector::value_type;
        static_assert(std::is_default_constructible_v<Element>,
                      "array elements are created with their defaults and then read");
        ExpectArray(json, reading.path);
        Vector result;
        result.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const PathScope scope(reading.path, i);
            Element element{};
            ReadValue(json[i], element, reading);
            result.push_back(std::move(element));
        }
        values = std::move(result);
    }

    template <typename Pointer>
    static void ReadPointee(const Json& json, Pointer& pointer, Reading& reading) {
        using Element = typename Pointer::element_type;
        if (!pointer) {
            pointer = Pointer(new Element());
        }
        ReadValue(json, *pointer, reading);
    }

    template <Described T>
    static void ReadObject(const Json& json, T& object, Reading& reading) {
        ExpectObject(json, reading.path);
        static constexpr auto known = PersistedFieldNames<T>();
        RefuseUnknown(json, known, reading);
        ForEachField<T>([&](const auto& field) {
            if constexpr (std::remove_cvref_t<decltype(field)>::kPersisted) {
                const auto member = json.find(std::string(field.Name()));
                if (member != json.end()) {
                    const PathScope scope(reading.path, field.Name());
                    ReadValue(*member, field.Of(object), reading);
                }
            }
        });
        if constexpr (HasAfterRead<T>) {
            try {
                object.AfterRead();
            } catch (const ReadFailure&) {
                throw;
            } catch (const std::exception& exception) {
                Fail(reading.path, exception.what());
            }
        }
    }
};

}  // namespace General::SaveLoad
