/*
 * Holds the parts of the XML form that do not depend on the record's type: document to text, text
 * to document, and the handling of errors. Parse and Fail throw ReadFailure, which the Read
 * template catches and passes to Report.
 */
#include "data/saveload/XmlSerializer.h"

#include <sstream>

#include "platform/system/Log.h"

namespace General::SaveLoad {

std::string XmlSerializer::Save(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

// The returned node refers into `document`, which must outlive it.
pugi::xml_node XmlSerializer::Parse(std::string_view text, pugi::xml_document& document) {
    // Whitespace-only text is kept, so that a text field of spaces reads back as it was.
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        Fail("", std::string("not an XML document: ") + result.description() + " at offset " +
                     std::to_string(result.offset));
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != RootName) {
        Fail("", "the document's root element is <" + std::string(root.name()) + ">, not <" + RootName + ">");
    }
    return root;
}

void XmlSerializer::Fail(const std::string& path, std::string_view message) {
    // An empty path stands for the document as a whole; otherwise the element comes first, as in
    // "record/moneyAmount/value: ...".
    if (path.empty()) {
        throw ReadFailure(std::string(message));
    }
    throw ReadFailure(path + ": " + std::string(message));
}

void XmlSerializer::Report(std::string_view message, std::string* error) {
    if (error != nullptr) {
        *error = message;
        return;
    }
    Veltra::Log::Warning("XmlSerializer: " + std::string(message));
}

}  // namespace General::SaveLoad
