#include "OpenGLTesting.h"

#include <cstdlib>

namespace Testing {

namespace {

/// Keeps Mesa on the test's thread, where the sanitizers can follow it, and out of the user's cache folder.
class SingleThreadedDriver : public testing::Environment {
    void SetUp() override
    {
        setenv("LIBGL_ALWAYS_SOFTWARE", "true", true);
        setenv("LP_NUM_THREADS", "0", true);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", true);
    }
};

[[maybe_unused]] const auto* const kDriverEnvironment = testing::AddGlobalTestEnvironment(new SingleThreadedDriver);

} // namespace

GLObjects GLObjects::Count()
{
    constexpr GLuint kHighestName = 2000;
    GLObjects objects;
    for (GLuint name = 1; name <= kHighestName; ++name) {
        objects.textures += glIsTexture(name);
        objects.lists += glIsList(name);
    }
    return objects;
}

GLObjects CountAfter(Sketchpad& pad, const Sketchpad::Drawing& drawing)
{
    pad.Draw(drawing);
    GLObjects objects;
    pad.Draw([&](Kio::LRenderer&) { objects = GLObjects::Count(); });
    return objects;
}

} // namespace Testing
