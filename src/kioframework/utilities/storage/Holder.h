#pragma once

// Plain values as reference-counted objects, which handles can hold and notifications can carry.

#include "kioframework/objectbase/TaggableObject.h"
#include "kioframework/utilities/storage/String.h"

namespace Kio {

/// One value.
template <class T>
class LHolder : public virtual LRefCountedObject {
public:
    explicit LHolder(T value = {}) : mValue(std::move(value)) {}

    static RCPtr<LHolder> Create(T value) { return MakeRC<LHolder>(std::move(value)); }

    const T& GetValue() const { return mValue; }
    void SetValue(T value) { mValue = std::move(value); }

private:
    T mValue;
};

/// A key and a value; its text is that of the key.
template <class Key, class Value, String (*KeyToString)(const Key&)>
class LPair : public virtual LRefCountedObject {
public:
    LPair(Key key, Value value) : mKey(std::move(key)), mValue(std::move(value)) {}

    const Key& GetKey() const { return mKey; }
    const Value& GetValue() const { return mValue; }
    String ToString() const override { return KeyToString(mKey); }

private:
    Key mKey;
    Value mValue;
};

/// An object that is a `T` itself.
template <class T, class Base = LRefCountedObject>
class LWrapper : public T, public virtual Base {
public:
    explicit LWrapper(T value) : T(std::move(value)) {}
};

/// An `LWrapper` whose text is made from its value.
template <class T, String (*ValueToString)(const T&), class Base = LRefCountedObject>
class LWrapperStringable : public LWrapper<T, Base> {
public:
    using LWrapper<T, Base>::LWrapper;

    String ToString() const override { return ValueToString(*this); }
};

inline String StringToString(const String& text)
{
    return text;
}

/// The text of the object that a handle holds; empty for a null handle.
template <class Handle>
String ToString(const Handle& handle)
{
    return handle ? handle->ToString() : String();
}

/// An object whose `ToString` gives `text`.
RCPtr<LTaggableObject> MakeStringable(String text);

} // namespace Kio
