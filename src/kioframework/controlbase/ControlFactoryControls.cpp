#include "kioframework/controlbase/Control.h"
#include "kioframework/controlbase/ControlFactory.h"

namespace Kio {

RCPtr<LStringTable> LControlFactory::FindStringTable(const LControl* parent, const String& name) const
{
    if (!parent)
        return FindStringTableOf(mApplicationName, name);
    const ConstRCPtr<LControlDescriptor>& descriptor = parent->GetDescriptor();
    return descriptor ? FindStringTableOf(descriptor->className, name) : nullptr;
}

RCPtr<LControl> LControlFactory::CreateControl(const ConstRCPtr<LControlDescriptor>& descriptor, LControl* parent) const
{
    if (!descriptor)
        return nullptr;
    if (!descriptor->createFunction)
        GetControlCreateFunction(descriptor->className, descriptor->createFunction);
    return descriptor->createFunction ? descriptor->createFunction(parent, descriptor) : nullptr;
}

RCPtr<LControl> LControlFactory::CreateControlByName(const String& name, LRootWindow* rootWindow) const
{
    const RCPtr<LControlDescriptor> descriptor = FindDescriptor(name);
    if (!descriptor)
        return nullptr;

    descriptor->layout->visible = true;
    RCPtr<LControl> control = CreateControl(descriptor, nullptr);
    if (control)
        control->SetRootWindow(rootWindow);
    return control;
}

Result LControlFactory::ApplySkinToControl(LControl* control) const
{
    const RCPtr<LControlDescriptor> descriptor = control ? FindDescriptor(control->GetName()) : nullptr;
    return descriptor ? control->ApplySkin(descriptor) : E_FAIL;
}

} // namespace Kio
