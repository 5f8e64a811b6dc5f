#pragma once

#include "kioframework/utilities/storage/Array.h"
#include "kioframework/utilities/storage/String.h"

#include <algorithm>

namespace Kio {

/// An array of strings that can be searched by text. Every search gives an index or kNotFound.
template <class Char, class OtherChar>
class StringArrayT : public Array<StringT<Char, OtherChar>> {
public:
    using Text = StringT<Char, OtherChar>;
    using Array<Text>::Array;

    /// The first element from `start` on that equals `text`.
    int Find(const Text& text, bool caseSensitive = true, int start = 0) const
    {
        if (static_cast<std::uint32_t>(start) >= this->GetCount())
            return kNotFound;
        const Text* const found = std::find_if(this->begin() + start, this->end(), [&](const Text& element) {
            return caseSensitive ? element == text : element.EqualsIgnoreCase(text);
        });
        return found == this->end() ? kNotFound : static_cast<int>(found - this->begin());
    }

    /// The last element whose characters lie at `address`.
    int FindPointer(const Char* address) const
    {
        for (int index = static_cast<int>(this->GetCount()) - 1; index >= 0; --index) {
            if ((*this)[index].GetData() == address)
                return index;
        }
        return kNotFound;
    }
};

using StringArray = StringArrayT<wchar_t, char>;

/// The pieces between the characters of `separators`. Two separators in a row enclose an empty piece, but one at the
/// very end starts none. There is always at least one piece.
StringArray SplitString(const String& text, std::wstring_view separators);

} // namespace Kio
