#include "kioframework/objectbase/RCPtr.h"

#include "kioframework/objectbase/Exception.h"
#include "kioframework/objectbase/ReadableNames.h"

namespace Kio::Detail {

namespace {

/// Marks the object whose CreateCopy is running. A handle to it that is made meanwhile must not ask for a copy in its
/// turn, or an object that answers with itself would be copied without end.
class CopyInProgress {
public:
    explicit CopyInProgress(const LRefCountedObject& object) : mOuter(std::exchange(Current(), &object)) {}
    ~CopyInProgress() { Current() = mOuter; }
    CopyInProgress(const CopyInProgress&) = delete;
    CopyInProgress& operator=(const CopyInProgress&) = delete;

    static bool IsFor(const LRefCountedObject& object) { return Current() == &object; }

private:
    static const LRefCountedObject*& Current()
    {
        thread_local const LRefCountedObject* current = nullptr;
        return current;
    }

    const LRefCountedObject* mOuter;
};

} // namespace

bool CopyIfShared(const LRefCountedObject& object, ConstRCPtr<LRefCountedObject>& copy)
{
    if (object.GetRefCount() <= 1 || CopyInProgress::IsFor(object))
        return false;
    const CopyInProgress inProgress(object);
    copy = object.CreateCopy();
    return copy != &object;
}

void ThrowUnusableCopy(const std::type_info& wanted, SourceLocation where)
{
    ThrowLogicError(GetReadableTypeName(wanted), where);
}

} // namespace Kio::Detail
