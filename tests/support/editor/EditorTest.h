#pragma once

#include "support/editor/EditorDriver.h"

namespace Testing {

/// A test that begins with the editor just started.
class EditorTest : public testing::Test, public EditorDriver {
protected:
    void SetUp() override { StartEditor(); }

    /// The message boxes that were shown since the last call.
    std::vector<Platform::MessageBox> TakeBoxes() { return std::exchange(desktop.messageBoxes, {}); }
};

} // namespace Testing
