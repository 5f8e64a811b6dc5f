/*
 * Loads a document's bytes into one of two members, chosen by whether the source starts with the
 * resource prefix. The other member stays empty, which is how `GetBytes` knows which one to
 * return.
 */
#include "kioframework/controlbase/skin/DocumentSource.h"

#include "kioframework/controlbase/ControlFactory.h"
#include "kioframework/files/File.h"
#include "platform/system/Resources.h"

#include <stdexcept>

namespace Kio {

namespace {

constexpr std::string_view kResourceType = "KIOXML";

std::string_view FindResource(const String& name)
{
    const auto bytes = Platform::FindResource(kResourceType, name.ToUpper().ReplaceAny(L". ", L'_').ToUtf8());
    if (!bytes)
        return {};
    return {reinterpret_cast<const char*>(bytes->data()), bytes->size()};
}

std::string ReadFile(const String& path)
{
    try {
        File file(path);
        std::string bytes(file.GetLength(), '\0');
        // Cut to the count really read, so that a short read leaves no zero bytes behind the text
        // for the parser to meet.
        bytes.resize(file.Read(bytes.data(), bytes.size()));
        return bytes;
    } catch (const std::runtime_error&) {
        return {};
    }
}

} // namespace

DocumentSource::DocumentSource(const String& source)
{
    constexpr std::wstring_view kPrefix = LControlFactory::kResourcePrefix;
    if (source.StartsWith(kPrefix))
        mResourceBytes = FindResource(source.Mid(kPrefix.size()));
    else
        mFileBytes = ReadFile(source);
}

} // namespace Kio
