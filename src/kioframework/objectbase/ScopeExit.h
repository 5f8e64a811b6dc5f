#pragma once

#include <utility>

namespace Kio {

/// Calls `action`, which must not throw, however the scope is left.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : mAction(std::move(action)) {}
    ~ScopeExit() { mAction(); }

    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action mAction;
};

} // namespace Kio
