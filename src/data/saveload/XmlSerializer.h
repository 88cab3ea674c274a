#pragma once
// The XML form of a described record, for records that name the XML back-end.
//
// It walks the same field description as the JSON form (Field.h) and honours the same
// marks and hooks: BeforeWrite before an object's fields are written, AfterRead after they
// are filled, not-persisted fields never written or read.
//
//     <?xml version="1.0"?>
//     <record>
//         <currentLevel>3</currentLevel>
//         <usedWeaponSkinsIds>
//             <item>gold</item>
//         </usedWeaponSkinsIds>
//         <moneyAmount>
//             <value>250</value>
//         </moneyAmount>
//     </record>
//
// One element per persisted field, named after it, in declaration order; a list is one
// <item> per element; bool is true/false, numbers read back exactly, enumerations are their
// integer value, text is the element's text. Reading fills what the document has, keeps the
// rest, ignores elements the type does not describe, and fails with a message naming the
// element path on a value that does not fit its field. Text with a NUL character or other
// characters XML cannot hold does not survive this form.

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "data/saveload/FieldList.h"
#include "data/saveload/SerializableKinds.h"
#include "data/saveload/TextConverter.h"

namespace General::SaveLoad {

class XmlSerializer {
public:
    static constexpr const char* RootName = "record";
    static constexpr const char* ItemName = "item";

    template <Described T>
    static std::string Write(T& object) {
        pugi::xml_document document;
        WriteObject(document.append_child(RootName), object);
        return Save(document);
    }

    // False (and the reason in *error, or as a warning when no error string is given) when
    // the text is no XML document of a record or a value does not fit; `object` may then be
    // partly filled: read into a fresh object when that matters.
    template <Described T>
    static bool Read(std::string_view text, T& object, std::string* error = nullptr) {
        try {
            pugi::xml_document document;
            const pugi::xml_node root = Parse(text, document);
            ReadObject(root, object, RootName);
            return true;
        } catch (const std::exception& exception) {
            Report(exception.what(), error);
            return false;
        }
    }

private:
    class ReadFailure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static std::string Save(const pugi::xml_document& document);
    static pugi::xml_node Parse(std::string_view text, pugi::xml_document& document);
    [[noreturn]] static void Fail(const std::string& path, std::string_view message);
    static void Report(std::string_view message, std::string* error);
    static std::string Child(const std::string& path, std::string_view name) { return path + "/" + std::string(name); }

    template <typename T>
    static void WriteValue(pugi::xml_node node, T& value) {
        if constexpr (std::same_as<T, std::string>) {
            node.text().set(value.c_str());
        } else if constexpr (HasTextConverter<T>) {
            node.text().set(TextConverter<T>::ToText(value).c_str());
        } else if constexpr (Kinds::IsVector<T>::value) {
            WriteArray(node, value);
        } else if constexpr (Kinds::IsOwningPointer<T>::value) {
            WritePointee(node, value);
        } else if constexpr (Described<T>) {
            WriteObject(node, value);
        } else {
            static_assert(Kinds::kAlwaysFalse<T>, "this type has no XML form: describe it with a static Fields()");
        }
    }

    template <typename Vector>
    static void WriteArray(pugi::xml_node node, Vector& values) {
        using Element = typename Vector::value_type;
        if constexpr (std::same_as<Element, bool>) {
            for (bool element : values) {
                WriteValue(node.append_child(ItemName), element);
            }
        } else {
            for (Element& element : values) {
                WriteValue(node.append_child(ItemName), element);
            }
        }
    }

    template <typename Pointer>
    static void WritePointee(pugi::xml_node node, Pointer& pointer) {
        using Element = typename Pointer::element_type;
        if (!pointer) {
            // An empty record is written as the record a reader would create for it.
            Element defaults{};
            WriteValue(node, defaults);
            return;
        }
        WriteValue(node, *pointer);
    }

    template <Described T>
    static void WriteObject(pugi::xml_node node, T& object) {
        if constexpr (HasBeforeWrite<T>) {
            object.BeforeWrite();
        }
        ForEachField<T>([&](const auto& field) {
            if constexpr (std::remove_cvref_t<decltype(field)>::kPersisted) {
                WriteValue(node.append_child(std::string(field.Name()).c_str()), field.Of(object));
            }
        });
    }

    template <typename T>
    static void ReadValue(const pugi::xml_node node, T& value, const std::string& path) {
        if constexpr (std::same_as<T, std::string>) {
            value = node.text().get();
        } else if constexpr (HasTextConverter<T>) {
            const std::string_view text = node.text().get();
            if (!TextConverter<T>::FromText(text, value)) {
                Fail(path, "\"" + std::string(text) + "\" is not a value of this field");
            }
        } else if constexpr (Kinds::IsVector<T>::value) {
            ReadArray(node, value, path);
        } else if constexpr (Kinds::IsOwningPointer<T>::value) {
            using Element = typename T::element_type;
            if (!value) {
                value = T(new Element());
            }
            ReadValue(node, *value, path);
        } else if constexpr (Described<T>) {
            ReadObject(node, value, path);
        } else {
            static_assert(Kinds::kAlwaysFalse<T>, "this type has no XML form: describe it with a static Fields()");
        }
    }

    template <typename Vector>
    static void ReadArray(const pugi::xml_node node, Vector& values, const std::string& path) {
        using Element = typename Vector::value_type;
        Vector result;
        std::size_t index = 0;
        for (const pugi::xml_node item : node.children(ItemName)) {
            Element element{};
            ReadValue(item, element, Child(path, ItemName) + "[" + std::to_string(index++) + "]");
            result.push_back(std::move(element));
        }
        values = std::move(result);
    }

    template <Described T>
    static void ReadObject(const pugi::xml_node node, T& object, const std::string& path) {
        ForEachField<T>([&](const auto& field) {
            if constexpr (std::remove_cvref_t<decltype(field)>::kPersisted) {
                const std::string name(field.Name());
                if (const pugi::xml_node member = node.child(name.c_str())) {
                    ReadValue(member, field.Of(object), Child(path, name));
                }
            }
        });
        if constexpr (HasAfterRead<T>) {
            try {
                object.AfterRead();
            } catch (const ReadFailure&) {
                throw;
            } catch (const std::exception& exception) {
                Fail(path, exception.what());
            }
        }
    }
};

}  // namespace General::SaveLoad
