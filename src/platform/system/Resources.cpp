#include "platform/system/Resources.h"

#include <gio/gio.h>

#include <string>

namespace Platform {

std::optional<std::span<const std::uint8_t>> FindResource(std::string_view type, std::string_view name)
{
    const std::string path = "/embedded/" + std::string(type) + "/" + std::string(name);
    GBytes* bytes = g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes)
        return std::nullopt;

    // Bundles are not compressed, so this points into the program's own image and outlives `bytes`.
    gsize size = 0;
    const auto* data = static_cast<const std::uint8_t*>(g_bytes_get_data(bytes, &size));
    g_bytes_unref(bytes);
    return std::span(data, size);
}

} // namespace Platform
