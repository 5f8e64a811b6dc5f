#pragma once

#include "kioframework/utilities/storage/String.h"

#include <string>
#include <string_view>

namespace Kio {

/// The bytes of an XML document, from an embedded resource ("::Main Skins.xml" is MAIN_SKINS_XML) or from a file.
class DocumentSource {
public:
    /// A document that is missing or unreadable is empty. Throws `std::bad_alloc` for a file that memory cannot hold.
    explicit DocumentSource(const String& source);

    std::string_view GetBytes() const { return mFileBytes.empty() ? mResourceBytes : mFileBytes; }

private:
    std::string_view mResourceBytes;
    std::string mFileBytes;
};

} // namespace Kio
