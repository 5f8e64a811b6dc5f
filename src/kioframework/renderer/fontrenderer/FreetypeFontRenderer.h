#pragma once

#include "kioframework/renderer/fontrenderer/FontRenderer.h"

#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Kio {

/// Produces glyphs with FreeType, from the files that LFontFileInfo knows. FreeType and the registry of font files are
/// shared: the first of these objects sets them up and the last tears them down. For the UI thread.
///
/// The operations throw a runtime error when neither the font's face nor any substitute is installed.
class LFreetypeFontRenderer final : public LFontRenderer {
public:
    explicit LFreetypeFontRenderer(RCPtr<LGlyphProcessor> processor);

    Result GetFontMetrics(const LFont& font, FontMetrics& metrics) override;
    std::size_t RenderString(const String& text, const LFont& font, LGlyphProcessor& processor, std::uint32_t start,
                             float maxWidth, std::uint32_t flags) override;

    /// Opens a face for FreeType's cache manager and gives FreeType's error code. `faceId` carries a file id of
    /// LFontFileInfo plus one, since the cache takes no null id.
    static int FaceRequester(void* faceId, FT_LibraryRec_* library, void* requestData, FT_FaceRec_** face);

private:
    class Engine;

    std::shared_ptr<Engine> mEngine;
};

} // namespace Kio
