#include "kioframework/threading/EventGatedThreader.h"

#include "kioframework/objectbase/Exception.h"

namespace Kio {

// The thread has its own handles to all it uses, so a run may destroy the threader.
LEventGatedThreader::LEventGatedThreader(const RCPtr<LEvent>& event, const RCPtr<LThreadWorker>& worker, int priority)
    : mEvent(event), mThread([event, worker, isStopping = mIsStopping] {
          while (event->Wait() && !*isStopping)
              worker->RunGuarded(nullptr);
      })
{
    if (!event || !worker)
        ThrowNullPointer("a gated threader needs an event and a worker");
    mThread.SetPriority(priority);
    mThread.Resume();
}

LEventGatedThreader::~LEventGatedThreader()
{
    Stop();
}

void LEventGatedThreader::Stop()
{
    *mIsStopping = true;
    mEvent->Set();
    mThread.Join();
}

} // namespace Kio
