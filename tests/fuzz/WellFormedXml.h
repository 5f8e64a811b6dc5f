#pragma once

#include <expat.h>

#include <memory>
#include <string_view>

namespace Testing {

/// Asks expat alone, with no reader behind it, whether a document is well-formed.
inline bool IsWellFormedXml(std::string_view document)
{
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    return XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
}

} // namespace Testing
