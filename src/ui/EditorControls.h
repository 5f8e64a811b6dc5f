#pragma once

#include "kioframework/application/FrameworkApp.h"

/// The editor's own controls by their skin class names.
std::span<const Kio::ControlClass> GetEditorControlClasses();
