#pragma once

#include "kioframework/controlbase/skin/ParseError.h"

#include <optional>
#include <string_view>

namespace Kio {

class XmlAttributes;

/// Receives a document's content below its root element. All texts are UTF-8 and valid only during the call.
class IXmlReader {
public:
    virtual ~IXmlReader() = default;

    virtual void XMLStartElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void XMLEndElement(std::string_view name) = 0;

    /// The text of one element may arrive in several pieces.
    virtual void XMLCharacterData(std::string_view piece) = 0;
};

/// Parses a whole UTF-8 or UTF-16 document. An exception from the reader ends the parse and becomes its error.
[[nodiscard]] std::optional<ParseError> ParseXml(std::string_view document, IXmlReader& reader);

} // namespace Kio
