#pragma once

namespace Kio {

/// How a bitmap fills a rectangle of another size.
enum class ResizeType { Stretch, Tile, Center };

} // namespace Kio
