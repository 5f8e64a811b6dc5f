#pragma once

// Declarations of the foundation's everyday types, for headers that only name them.

namespace Kio {

class LRefCountedObject;
class Variant;

template <class T>
class ConstRCPtr;
template <class T>
class RCPtr;

template <class Char, class OtherChar>
class StringT;

/// The everyday string: one code point a character.
using String = StringT<wchar_t, char>;
/// UTF-8 text, for the edges of the program.
using NarrowString = StringT<char, wchar_t>;

} // namespace Kio
