#pragma once

#include "kioframework/utilities/storage/IBuffer.h"

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kio {

/// As a length or count: all of the text.
inline constexpr std::size_t kWholeText = 0x7FFFFFFE;
/// The index that a search gives when it finds nothing.
inline constexpr int kNotFound = -1;

/// Terminated text in a shared, copy-on-write buffer; used as String and NarrowString. A copy costs one reference,
/// and an empty string costs nothing.
///
/// Text of the other width is converted as UTF-8, where an illegal sequence silently ends the text; use
/// ConvertFromUTF8 when that must be noticed. A null pointer is an empty text, and a character 0 ends any text.
/// One string serves one thread at a time, but its copies may live on other threads.
template <class Char, class OtherChar>
class StringT {
public:
    using View = std::basic_string_view<Char>;

    StringT() noexcept = default;
    StringT(const Char* text);
    StringT(const OtherChar* text);
    explicit StringT(Char character);
    explicit StringT(View text);
    /// `String(utf8)` makes a wide string of a std::string, a std::string_view or a NarrowString.
    explicit StringT(std::basic_string_view<OtherChar> text);

    StringT(const StringT& other);
    StringT(StringT&& other) noexcept = default;
    StringT& operator=(const StringT& other);
    /// Copies when either string is locked, so it may throw.
    StringT& operator=(StringT&& other); // NOLINT(performance-noexcept-move-constructor,bugprone-exception-escape)
    ~StringT();

    // Reading

    /// Never null. Valid until the string changes; copies of a string have the same address.
    const Char* GetData() const;
    std::size_t GetLength() const;
    bool IsEmpty() const { return *GetData() == 0; }
    /// The index may be the length, which gives the terminator.
    Char operator[](std::size_t index) const { return GetData()[index]; }
    const Char* begin() const { return GetData(); }
    const Char* end() const { return GetData() + GetLength(); }

    View GetView() const { return {GetData(), GetLength()}; }
    operator View() const { return GetView(); }
    NarrowString GetNarrow() const;
    std::string ToUtf8() const;

    // Changing

    /// Neither reads more than `maxLength` characters, so the text needs no terminator. It may lie in this string.
    void Assign(const Char* text, std::size_t maxLength = kWholeText);
    void AssignNarrow(const char* text, std::size_t maxLength = kWholeText);
    void Clear();

    StringT& Append(const StringT& text);
    StringT& AppendChar(Char character);
    StringT& Append(Char character) { return AppendChar(character); }
    /// A byte that is no whole UTF-8 character appends nothing.
    StringT& Append(OtherChar character);
    StringT& operator+=(const StringT& text) { return Append(text); }
    StringT& operator+=(Char character) { return AppendChar(character); }

    /// A position past the end gives E_INVALIDARG and changes nothing.
    Result Insert(std::size_t position, const StringT& text);
    Result Insert(std::size_t position, const OtherChar* text, std::size_t count);
    Result InsertAt(std::size_t position, const Char* text, std::size_t count = kWholeText);

    /// Turns every character of `set` into `replacement`, unless that is 0.
    StringT& ReplaceAny(const Char* set, Char replacement);

    /// Opens the text for writing in place, with room for `room` characters including the terminator (0: the present
    /// text). Null when already locked. Changes that need more room than that move the characters.
    Char* Lock(std::size_t room = 0);
    /// Takes the text up to its first terminator. S_FALSE when the string was not locked.
    Result Unlock();

    // Parts and variants, as new strings

    /// A negative start counts from the end. What lies outside the text is left out.
    [[nodiscard]] StringT Mid(std::ptrdiff_t start, std::size_t count = kWholeText) const;
    [[nodiscard]] StringT Left(std::size_t count) const;
    [[nodiscard]] StringT Right(std::size_t count) const;

    /// Without the characters of `set` at the END of the text only.
    [[nodiscard]] StringT TrimChars(const StringT& set) const;
    /// Without blanks, tabs and line breaks (or the characters of `set`) at the start, or at both ends.
    [[nodiscard]] StringT TrimStart(View set = kWhitespace) const;
    [[nodiscard]] StringT Trim(View set = kWhitespace) const;

    /// Case is mapped the same way in every locale. A narrow string maps ASCII letters only.
    [[nodiscard]] StringT ToLower() const;
    [[nodiscard]] StringT ToUpper() const;

    // Searching: an index, or kNotFound

    int Find(View text, std::size_t start = 0) const;
    int Find(Char character, std::size_t start = 0) const;
    int FindLast(Char character) const;
    bool Contains(View text) const { return Find(text) != kNotFound; }
    bool StartsWith(View text) const { return GetView().starts_with(text); }
    bool EndsWith(View text) const { return GetView().ends_with(text); }

    // Numbers, always written with a decimal point

    /// The decimal number that follows any leading white space, limited to the 32-bit range; 0 when there is none.
    int ToInt() const;
    /// Likewise, with an optional fraction and exponent.
    double ToDouble() const;

    /// printf-style formatting, cut off after 16383 characters. Wide text takes "%ls" and UTF-8 text "%s"; strings
    /// may be passed as they are.
    template <class... Args>
    [[nodiscard]] static StringT Format(const String& format, const Args&... args)
    {
        return FormatPlain(&format, ToPlainArgument(args)...);
    }

    // Comparing, by character code

    bool operator==(const StringT& other) const;
    bool operator==(const Char* text) const;
    std::strong_ordering operator<=>(const StringT& other) const;
    bool NotEqual(const StringT& other) const { return !(*this == other); }
    bool Less(const StringT& other) const { return std::is_lt(*this <=> other); }

    /// Negative, 0 or positive, as the lower-case texts compare.
    int CompareIgnoreCase(View other) const;
    bool EqualsIgnoreCase(View other) const { return CompareIgnoreCase(other) == 0; }

    friend StringT operator+(StringT left, const StringT& right) { return std::move(left.Append(right)); }
    friend StringT operator+(StringT left, Char right) { return std::move(left.AppendChar(right)); }

private:
    static constexpr Char kWhitespace[] = {' ', '\t', '\r', '\n', 0};

    template <class T>
    static auto ToPlainArgument(const T& argument)
    {
        if constexpr (std::is_class_v<T>)
            return argument.GetData();
        else
            return argument;
    }

    static StringT FormatPlain(const String* format, ...);

    bool IsLocked() const;
    std::size_t GetRoom() const;
    /// Makes the buffer private and `room` characters long, the last of them a terminator. Keeps what fits.
    Char* SetRoom(std::size_t room);

    /// Null while the string is empty. Exactly the text and its terminator, unless locked.
    RCPtr<LIBuffer> mBuffer;
};

extern template class StringT<wchar_t, char>;
extern template class StringT<char, wchar_t>;

/// Write UTF-8.
std::ostream& operator<<(std::ostream& stream, const String& text);
std::ostream& operator<<(std::ostream& stream, const NarrowString& text);

} // namespace Kio

template <class Char, class OtherChar>
struct std::hash<Kio::StringT<Char, OtherChar>> {
    std::size_t operator()(const Kio::StringT<Char, OtherChar>& text) const
    {
        return std::hash<std::basic_string_view<Char>>()(text.GetView());
    }
};
