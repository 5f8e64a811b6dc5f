#pragma once

#include "kioframework/application/FrameworkApp.h"

namespace Kio {

/// The framework's controls by their skin class names, for LFrameworkApp::GetStockControlClasses to answer with.
std::span<const ControlClass> GetStockControlClasses();

} // namespace Kio
