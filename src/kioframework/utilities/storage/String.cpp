#include "kioframework/utilities/storage/String.h"

#include "kioframework/objectbase/Exception.h"
#include "kioframework/utilities/storage/PlainText.h"
#include "kioframework/utilities/storage/TextConversion.h"

#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <ostream>

namespace Kio {

namespace {

template <class Char>
constexpr Char kEmptyText[1] = {};

/// The text up to its terminator or its limit, whichever comes first.
std::string_view Measure(const char* text, std::size_t maxLength)
{
    return {text, text ? strnlen(text, maxLength) : 0};
}

std::wstring_view Measure(const wchar_t* text, std::size_t maxLength)
{
    return {text, text ? wcsnlen(text, maxLength) : 0};
}

int GetConvertibleLength(std::size_t length)
{
    return static_cast<int>(std::min(length, kWholeText));
}

void AssignConverted(String& out, std::string_view text)
{
    ConvertFromUTF8(out, text.data(), GetConvertibleLength(text.size()));
}

void AssignConverted(NarrowString& out, std::wstring_view text)
{
    ConvertToUTF8(out, text.data(), GetConvertibleLength(text.size()));
}

int ToIndex(std::size_t position)
{
    return position == std::string_view::npos ? kNotFound : static_cast<int>(position);
}

template <class Char>
std::make_unsigned_t<Char> GetCode(Char character)
{
    return static_cast<std::make_unsigned_t<Char>>(character);
}

/// Compares the codes of the characters that `map` gives.
template <class View, class Map>
std::strong_ordering CompareTexts(View left, View right, Map map)
{
    return std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(),
                                                  [&](auto a, auto b) { return GetCode(map(a)) <=> GetCode(map(b)); });
}

template <class Text, class Map>
Text MapCharacters(const Text& text, Map map)
{
    Text result;
    std::ranges::transform(text, result.Lock(text.GetLength() + 1), map);
    result.Unlock();
    return result;
}

} // namespace

// Construction and assignment

template <class Char, class OtherChar>
StringT<Char, OtherChar>::StringT(const Char* text)
{
    Assign(text);
}

template <class Char, class OtherChar>
StringT<Char, OtherChar>::StringT(const OtherChar* text) : StringT(Measure(text, kWholeText))
{
}

template <class Char, class OtherChar>
StringT<Char, OtherChar>::StringT(Char character)
{
    Assign(&character, 1);
}

template <class Char, class OtherChar>
StringT<Char, OtherChar>::StringT(View text)
{
    Assign(text.data(), text.size());
}

template <class Char, class OtherChar>
StringT<Char, OtherChar>::StringT(std::basic_string_view<OtherChar> text)
{
    AssignConverted(*this, text);
}

template <class Char, class OtherChar>
StringT<Char, OtherChar>::StringT(const StringT& other)
{
    *this = other;
}

template <class Char, class OtherChar>
StringT<Char, OtherChar>::~StringT() = default;

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::operator=(const StringT& other) -> StringT&
{
    if (IsLocked() || other.IsLocked())
        Assign(other.GetData(), other.GetLength());
    else
        mBuffer = other.mBuffer;
    return *this;
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::operator=(StringT&& other) -> StringT& // NOLINT(performance-noexcept-move-constructor)
{
    if (IsLocked() || other.IsLocked())
        return *this = other;
    mBuffer = std::move(other.mBuffer);
    return *this;
}

template <class Char, class OtherChar>
void StringT<Char, OtherChar>::Assign(const Char* text, std::size_t maxLength)
{
    const View source = Measure(text, maxLength);
    const bool isLocked = IsLocked();
    if (isLocked && source.size() < GetRoom()) {
        auto* const characters = static_cast<Char*>(mBuffer->GetData());
        std::char_traits<Char>::move(characters, source.data(), source.size());
        characters[source.size()] = 0;
    } else if (source.empty()) {
        mBuffer.Reset();
    } else {
        // The old buffer goes last, since the text may lie in it.
        RCPtr<LIBuffer> buffer = LIBuffer::Create((source.size() + 1) * sizeof(Char));
        std::ranges::copy(source, static_cast<Char*>(buffer->GetData()));
        buffer->SetUnshareable(isLocked);
        mBuffer = std::move(buffer);
    }
}

template <class Char, class OtherChar>
void StringT<Char, OtherChar>::AssignNarrow(const char* text, std::size_t maxLength)
{
    *this = StringT(Measure(text, maxLength));
}

template <class Char, class OtherChar>
void StringT<Char, OtherChar>::Clear()
{
    Assign(nullptr);
}

// Storage

template <class Char, class OtherChar>
const Char* StringT<Char, OtherChar>::GetData() const
{
    return mBuffer ? static_cast<const Char*>(mBuffer->GetData()) : kEmptyText<Char>;
}

template <class Char, class OtherChar>
std::size_t StringT<Char, OtherChar>::GetLength() const
{
    return IsLocked() ? Measure(GetData(), GetRoom()).size() : GetRoom() - 1;
}

template <class Char, class OtherChar>
bool StringT<Char, OtherChar>::IsLocked() const
{
    return mBuffer && !mBuffer->IsShareable();
}

template <class Char, class OtherChar>
std::size_t StringT<Char, OtherChar>::GetRoom() const
{
    return mBuffer ? mBuffer->GetSize() / sizeof(Char) : 1;
}

template <class Char, class OtherChar>
Char* StringT<Char, OtherChar>::SetRoom(std::size_t room)
{
    if (room > kWholeText)
        throw Exception<std::bad_alloc>();
    const std::size_t size = room * sizeof(Char);
    if (!mBuffer)
        mBuffer = LIBuffer::Create(size);
    else if (mBuffer->GetRefCount() > 1)
        mBuffer = mBuffer->Clone(size);
    else
        mBuffer->SetSize(size);

    auto* const characters = static_cast<Char*>(mBuffer->GetData());
    characters[room - 1] = 0;
    return characters;
}

template <class Char, class OtherChar>
Char* StringT<Char, OtherChar>::Lock(std::size_t room)
{
    if (IsLocked())
        return nullptr;
    Char* const characters = SetRoom(room != 0 ? room : GetRoom());
    mBuffer->SetUnshareable(true);
    return characters;
}

template <class Char, class OtherChar>
Result StringT<Char, OtherChar>::Unlock()
{
    if (!IsLocked())
        return S_FALSE;
    if (IsEmpty()) {
        mBuffer.Reset();
    } else {
        SetRoom(GetLength() + 1);
        mBuffer->SetUnshareable(false);
    }
    return S_OK;
}

template <class Char, class OtherChar>
NarrowString StringT<Char, OtherChar>::GetNarrow() const
{
    return NarrowString(GetView());
}

template <class Char, class OtherChar>
std::string StringT<Char, OtherChar>::ToUtf8() const
{
    return std::string(GetNarrow().GetView());
}

// Appending, inserting and replacing

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::Append(const StringT& text) -> StringT&
{
    Insert(GetLength(), text);
    return *this;
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::AppendChar(Char character) -> StringT&
{
    if (const std::size_t length = GetLength(); character != 0)
        SetRoom(length + 2)[length] = character;
    return *this;
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::Append(OtherChar character) -> StringT&
{
    Insert(GetLength(), &character, 1);
    return *this;
}

template <class Char, class OtherChar>
Result StringT<Char, OtherChar>::Insert(std::size_t position, const StringT& text)
{
    const std::size_t length = GetLength();
    if (position > length)
        return E_INVALIDARG;
    if (text.IsEmpty())
        return S_OK;

    // A copy stays as it is while the buffer changes, even when the text is this very string.
    const StringT source = text;
    const std::size_t added = source.GetLength();
    Char* const gap = SetRoom(length + added + 1) + position;
    std::char_traits<Char>::move(gap + added, gap, length - position);
    std::ranges::copy(source, gap);
    return S_OK;
}

template <class Char, class OtherChar>
Result StringT<Char, OtherChar>::Insert(std::size_t position, const OtherChar* text, std::size_t count)
{
    return Insert(position, StringT(Measure(text, count)));
}

template <class Char, class OtherChar>
Result StringT<Char, OtherChar>::InsertAt(std::size_t position, const Char* text, std::size_t count)
{
    return Insert(position, StringT(Measure(text, count)));
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::ReplaceAny(const Char* set, Char replacement) -> StringT&
{
    if (replacement == 0)
        return *this;
    const View members = Measure(set, kWholeText);
    return *this = MapCharacters(*this, [&](Char c) { return members.find(c) != View::npos ? replacement : c; });
}

// Parts and variants

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::Mid(std::ptrdiff_t start, std::size_t count) const -> StringT
{
    const auto length = static_cast<std::ptrdiff_t>(GetLength());
    const std::ptrdiff_t from = start < 0 ? start + length : start;
    if (from >= length)
        return {};
    const std::ptrdiff_t to = count >= kWholeText ? length : from + static_cast<std::ptrdiff_t>(count);
    if (to <= 0)
        return {};
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(from, 0);
    return StringT(GetView().substr(first, to - first));
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::Left(std::size_t count) const -> StringT
{
    return Mid(0, count);
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::Right(std::size_t count) const -> StringT
{
    const View text = GetView();
    return StringT(text.substr(text.size() - std::min(count, text.size())));
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::TrimChars(const StringT& set) const -> StringT
{
    const std::size_t lastKept = GetView().find_last_not_of(set.GetView());
    return lastKept == View::npos ? StringT() : Left(lastKept + 1);
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::TrimStart(View set) const -> StringT
{
    const std::size_t firstKept = GetView().find_first_not_of(set);
    return firstKept == View::npos ? StringT() : StringT(GetView().substr(firstKept));
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::Trim(View set) const -> StringT
{
    return TrimStart(set).TrimChars(StringT(set));
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::ToLower() const -> StringT
{
    return MapCharacters(*this, [](Char c) { return PlainText::ToLower(c); });
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::ToUpper() const -> StringT
{
    return MapCharacters(*this, [](Char c) { return PlainText::ToUpper(c); });
}

// Searching

template <class Char, class OtherChar>
int StringT<Char, OtherChar>::Find(View text, std::size_t start) const
{
    return ToIndex(GetView().find(text, start));
}

template <class Char, class OtherChar>
int StringT<Char, OtherChar>::Find(Char character, std::size_t start) const
{
    return ToIndex(GetView().find(character, start));
}

template <class Char, class OtherChar>
int StringT<Char, OtherChar>::FindLast(Char character) const
{
    return ToIndex(GetView().rfind(character));
}

// Numbers

template <class Char, class OtherChar>
int StringT<Char, OtherChar>::ToInt() const
{
    return PlainText::ParseInt(ToUtf8());
}

template <class Char, class OtherChar>
double StringT<Char, OtherChar>::ToDouble() const
{
    return PlainText::ParseDouble(ToUtf8());
}

template <class Char, class OtherChar>
auto StringT<Char, OtherChar>::FormatPlain(const String* format, ...) -> StringT
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::wstring text = PlainText::Format(format->GetData(), arguments);
    va_end(arguments);
    return StringT(text);
}

// Comparing

template <class Char, class OtherChar>
bool StringT<Char, OtherChar>::operator==(const StringT& other) const
{
    return mBuffer == other.mBuffer || GetView() == other.GetView();
}

template <class Char, class OtherChar>
bool StringT<Char, OtherChar>::operator==(const Char* text) const
{
    return GetView() == Measure(text, kWholeText);
}

template <class Char, class OtherChar>
std::strong_ordering StringT<Char, OtherChar>::operator<=>(const StringT& other) const
{
    if (mBuffer == other.mBuffer)
        return std::strong_ordering::equal;
    return CompareTexts(GetView(), other.GetView(), [](Char c) { return c; });
}

template <class Char, class OtherChar>
int StringT<Char, OtherChar>::CompareIgnoreCase(View other) const
{
    const std::strong_ordering order = CompareTexts(GetView(), other, [](Char c) { return PlainText::ToLower(c); });
    return std::is_gt(order) - std::is_lt(order);
}

template class StringT<wchar_t, char>;
template class StringT<char, wchar_t>;

std::ostream& operator<<(std::ostream& stream, const String& text)
{
    return stream << text.GetNarrow();
}

std::ostream& operator<<(std::ostream& stream, const NarrowString& text)
{
    return stream << text.GetView();
}

} // namespace Kio
