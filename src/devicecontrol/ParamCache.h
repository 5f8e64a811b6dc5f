#pragma once

#include "devicecontrol/ParamValue.h"
#include "kioframework/objectbase/RefCountedObject.h"

#include <vector>

/// One value for each parameter, all empty at first. The `id` of a key is an index here.
///
/// An entry that is written with sub-keys holds a sorted `Kio::ParamValues` list, one value for each sub-key.
/// The cache takes no lock.
class LParamCache : public virtual Kio::LRefCountedObject {
public:
    explicit LParamCache(std::size_t count) : mValues(count) {}

    /// `S_FALSE` when the value was stored already, `kNoTarget` for an index outside the cache. A sub-key is refused,
    /// with the list's failure, for an entry that holds anything but such a list.
    Kio::Result Set(const Kio::ParamDescriptor& key, const Kio::Variant& value, bool notify);

    /// `S_FALSE` for an unknown sub-key; failures as for `Set`. `value` is empty unless the result is `S_OK`.
    Kio::Result Get(const Kio::ParamDescriptor& key, Kio::Variant& value) const;

protected:
    /// Runs after a `Set` with `notify` has changed an entry. Its result is ignored.
    virtual Kio::Result OnValueChanged(std::int32_t index, const Kio::Variant& value);

private:
    [[nodiscard]] bool HasIndex(std::int32_t index) const;

    std::vector<Kio::Variant> mValues;
};
