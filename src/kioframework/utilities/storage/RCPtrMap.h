#pragma once

#include "kioframework/utilities/storage/HashedList.h"
#include "kioframework/utilities/storage/Holder.h"

#include <cstdint>

namespace Kio {

/// Keys the pairs of a map by the identity of their key objects.
template <class TPair, unsigned Bits>
struct RCPtrHalfMapHelper {
    static std::uintptr_t GetIdentity(const LRefCountedObject* key) { return reinterpret_cast<std::uintptr_t>(key); }
    static std::uintptr_t GetKey(const RCPtr<TPair>& pair) { return pair ? GetIdentity(pair->GetKey().Get()) : 0; }
    /// The low four bits of a heap address say nothing.
    static unsigned GetHandleBits(std::uintptr_t key) { return GetBits<Bits, 4>(key); }
};

/// Pairs, found by the identity of their key object and never by its value.
template <class TPair, unsigned Bits, class Helper = RCPtrHalfMapHelper<TPair, Bits>>
class RCPtrHalfMap : public HashedList<RCPtr<TPair>, std::uintptr_t, &Helper::GetKey, Bits, &Helper::GetHandleBits> {
public:
    /// Null when the object is no key.
    RCPtr<TPair> Lookup(const ConstRCPtr<LRefCountedObject>& key) const
    {
        const RCPtr<TPair>* pair = this->Find(Helper::GetIdentity(key.Get()));
        return pair ? *pair : nullptr;
    }

    bool RemoveKey(const ConstRCPtr<LRefCountedObject>& key) { return this->Remove(Helper::GetIdentity(key.Get())); }
};

template <class Key, class Value>
using RCPtrMapPair = LPair<ConstRCPtr<Key>, RCPtr<Value>, &ToString<ConstRCPtr<Key>>>;

/// Maps one object to another and keeps both alive, so a key's address cannot be reused while it is in the map.
template <class Key, class Value, unsigned Bits = 8>
class RCPtrMap : public RCPtrHalfMap<RCPtrMapPair<Key, Value>, Bits> {
public:
    /// Null when the object is no key.
    RCPtr<Value> GetValue(const ConstRCPtr<Key>& key) const
    {
        const auto pair = this->Lookup(key);
        return pair ? pair->GetValue() : nullptr;
    }

    /// True when the key is new.
    bool SetValue(ConstRCPtr<Key> key, RCPtr<Value> value)
    {
        return this->Set(MakeRC<RCPtrMapPair<Key, Value>>(std::move(key), std::move(value)));
    }
};

} // namespace Kio
