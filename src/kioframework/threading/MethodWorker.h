#pragma once

#include "kioframework/threading/ThreadWorker.h"

namespace Kio {

/// A job that runs a method of the object that owns the thread.
///
/// It holds no reference to that owner, which must join the thread before it goes. A counted reference would either
/// keep the owner alive for ever or leave its destruction to the very thread that it has to join.
template <class Owner>
class LMethodWorker final : public LThreadWorker {
public:
    using Method = void (Owner::*)();

    LMethodWorker(Owner& owner, Method method) : mOwner(owner), mMethod(method) {}

    Result Run(const RCPtr<LRefCountedObject>&) override
    {
        (mOwner.*mMethod)();
        return S_OK;
    }

private:
    Owner& mOwner;
    const Method mMethod;
};

} // namespace Kio
