#pragma once

#include "devicecontrol/ParamValue.h"
#include "devicecontrol/ParameterMap.h"
#include "kioframework/objectbase/RCPtr.h"
#include "kioframework/objectbase/RefCountedObject.h"

/// A node of a module tree: the model's, or the tree of views that mirrors it.
///
/// The layout says which children a module has; numbering, lookups and walks follow it, so an implementation with
/// children only supplies `FindChildModule`. Values travel up to the root, which alone stores them; lookups travel
/// down to the leaf that holds an id. A tree is numbered once, on one thread, and takes no lock.
class LParameterizedModule : public virtual Kio::LRefCountedObject {
public:
    [[nodiscard]] const ModuleLayout& GetModuleLayout() const { return mModuleLayout; }
    [[nodiscard]] bool IsParameter() const { return mModuleLayout.children.empty(); }
    /// For a parameter, its own id.
    [[nodiscard]] std::int32_t GetFirstParamID() const { return mFirstParamID; }
    /// The position among like children (pads, knobs, axes); 0 for a single child.
    [[nodiscard]] std::int32_t GetModuleIndex() const { return mModuleIndex; }
    /// The module above, or null. A class that is also a control picks one `GetParent` with a using-declaration.
    [[nodiscard]] Kio::RCPtr<LParameterizedModule> GetParent() const;
    /// The topmost module, which may be this one.
    [[nodiscard]] Kio::RCPtr<LParameterizedModule> GetRoot();

    /// Places this module and, through it, every descendant that exists. The parent is not owned.
    virtual void SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index);

    /// The leaf that holds an id; null when the id lies outside this module or a child on the way is missing.
    /// A leaf answers with itself.
    [[nodiscard]] virtual Kio::RCPtr<LParameterizedModule> GetParamModule(std::int32_t id);
    [[nodiscard]] Kio::ConstRCPtr<LParameterizedModule> GetParamModule(std::int32_t id) const;

    /// Gives a parameter a value. `reported` marks one that comes from the device and must not go back to it.
    /// Throws on a module with children.
    virtual Kio::Result SetParamValueLocal(const Kio::ParamDescriptor& key, const Kio::Variant& value, bool reported);
    /// Throws on a module with children.
    [[nodiscard]] virtual Kio::Variant GetParamValueLocal(const Kio::ParamDescriptor& key) const;

    /// Hands a value up to the root; `kNoTarget` without a parent.
    virtual Kio::Result SetParamValue(const Kio::ParamDescriptor& key, const Kio::Variant& value);
    /// Asks the root; empty without a parent.
    [[nodiscard]] virtual Kio::Variant GetParamValue(const Kio::ParamDescriptor& key) const;
    /// Like `SetParamValue`, but `E_FAIL` without a parent.
    virtual Kio::Result SetParamValueDirect(const Kio::ParamDescriptor& key, const Kio::Variant& value);
    [[nodiscard]] virtual Kio::Variant GetParamValueDirect(const Kio::ParamDescriptor& key) const;

    /// Empty, except in the model's parameters.
    [[nodiscard]] virtual Kio::Variant GetParamValueDefault(std::int32_t id) const;
    [[nodiscard]] virtual bool IsParamAvailable(std::int32_t id) const;

    /// Two walks over every descendant, in the order of their ids. The first runs when the link to the device is up.
    virtual void VisitTreeA();
    virtual void VisitTreeB();

    /// Both pass their arguments to the parent's `RelayUpB`.
    virtual void RelayUpA(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
    virtual void RelayUpB(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);

protected:
    explicit LParameterizedModule(const ModuleLayout& layout) : mModuleLayout(layout) {}

    /// The child for one of the layout's slots, or null. A child of another kind than the slot's counts as missing.
    [[nodiscard]] virtual Kio::RCPtr<LParameterizedModule> FindChildModule(const ChildSlot& slot) const;

    /// The child of this name and index, or null.
    template <class Interface>
    [[nodiscard]] Kio::RCPtr<Interface> GetChildModule(std::string_view name, std::int32_t index = 0) const
    {
        return Kio::RCPtrDynamicCast<Interface>(GetChildModuleIn(FindSlot(name, index)));
    }

    /// The child at this position of the layout, or null.
    template <class Interface>
    [[nodiscard]] Kio::RCPtr<Interface> GetChildModuleAt(std::int32_t position) const
    {
        return Kio::RCPtrDynamicCast<Interface>(GetChildModuleIn(FindSlotAt(position)));
    }

    /// For an owner that goes away: a child that someone else still holds must not reach it any more.
    static void Orphan(LParameterizedModule& child) { child.mParentModule = nullptr; }

private:
    [[nodiscard]] const ChildSlot* FindSlot(std::string_view name, std::int32_t index) const;
    [[nodiscard]] const ChildSlot* FindSlotAt(std::int32_t position) const;
    [[nodiscard]] Kio::RCPtr<LParameterizedModule> GetChildModuleIn(const ChildSlot* slot) const;
    void VisitChildModules(void (LParameterizedModule::*visit)());

    const ModuleLayout& mModuleLayout;
    LParameterizedModule* mParentModule = nullptr;
    std::int32_t mFirstParamID = 0;
    std::int32_t mModuleIndex = 0;
};
