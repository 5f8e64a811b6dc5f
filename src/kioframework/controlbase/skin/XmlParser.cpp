/*
 * Runs expat over a complete document in one call and forwards its events to an IXmlReader. The
 * static callbacks get the XmlParser back through expat's user data and go through Forward, which
 * turns an exception into mError and stops the run. Parse then returns that error, or expat's own.
 */
#include "kioframework/controlbase/skin/XmlParser.h"

#include "kioframework/controlbase/skin/XmlAttributes.h"
#include "kioframework/objectbase/Exception.h"

#include <expat.h>

#include <limits>
#include <memory>

namespace Kio {

namespace {

/// Descriptor trees are walked recursively, so a document must not make them deep enough to exhaust the stack.
constexpr int kMaxDepth = 512;

/// One run of expat, whose C callbacks it hands on to a reader.
class XmlParser {
public:
    explicit XmlParser(IXmlReader& reader) : mReader(reader), mParser(XML_ParserCreate(nullptr), XML_ParserFree)
    {
        if (!mParser)
            throw Exception<std::bad_alloc>();
        // Expat keeps this address, so the object must stay in place while it parses.
        XML_SetUserData(mParser.get(), this);
        XML_SetElementHandler(mParser.get(), OnXmlStartElement, OnXmlEndElement);
        XML_SetCharacterDataHandler(mParser.get(), OnXmlCharacterData);
    }

    std::optional<ParseError> Parse(std::string_view document)
    {
        // XML_Parse takes its length as an int, so a larger size would not survive the cast below.
        if (document.size() > std::numeric_limits<int>::max())
            return MakeError(XML_ErrorString(XML_ERROR_NO_MEMORY));

        const XML_Status status =
            XML_Parse(mParser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE);
        // Stopping expat also makes XML_Parse fail, so an error already recorded by Forward takes
        // precedence over that status.
        if (status != XML_STATUS_OK && !mError)
            return MakeError(XML_ErrorString(XML_GetErrorCode(mParser.get())));
        return mError;
    }

private:
    static void OnXmlStartElement(void* self, const char* name, const char** attributes)
    {
        Forward(self, [&](XmlParser& parser) {
            // The depth counts open elements including the root: 512 may be open at once, and the
            // 513th start throws.
            if (parser.mDepth == kMaxDepth)
                ThrowRuntimeError("Elements are nested too deeply");
            // The root is counted but not reported, since the depth is still 0 when it starts. Its
            // end brings the depth back to 0 and is held back in the same way.
            if (parser.mDepth++ > 0)
                parser.mReader.XMLStartElement(name, XmlAttributes(attributes));
        });
    }

    static void OnXmlEndElement(void* self, const char* name)
    {
        Forward(self, [&](XmlParser& parser) {
            if (--parser.mDepth > 0)
                parser.mReader.XMLEndElement(name);
        });
    }

    static void OnXmlCharacterData(void* self, const char* text, int length)
    {
        Forward(self, [&](XmlParser& parser) {
            parser.mReader.XMLCharacterData({text, static_cast<std::size_t>(length)});
        });
    }

    /// No exception may unwind through expat, which can still deliver some events after it was stopped.
    template <class Event>
    static void Forward(void* self, const Event& event)
    {
        XmlParser& parser = *static_cast<XmlParser*>(self);
        // Events after an error are dropped, so the reader sees nothing more and the depth no
        // longer matters.
        if (parser.mError)
            return;
        try {
            event(parser);
        } catch (const std::exception& exception) {
            parser.mError = parser.MakeError(exception.what());
            XML_StopParser(parser.mParser.get(), XML_FALSE);
        }
    }

    ParseError MakeError(const char* text) const
    {
        // The line is expat's current position, so an error made inside a callback points to the
        // event that caused it.
        return {text, static_cast<std::int32_t>(XML_GetCurrentLineNumber(mParser.get()))};
    }

    IXmlReader& mReader;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> mParser;
    int mDepth = 0;
    std::optional<ParseError> mError;
};

} // namespace

std::optional<ParseError> ParseXml(std::string_view document, IXmlReader& reader)
{
    return XmlParser(reader).Parse(document);
}

} // namespace Kio
