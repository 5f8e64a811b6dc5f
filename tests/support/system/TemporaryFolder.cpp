/*
 * Creates a uniquely named folder that lives as long as its object, and reads and writes whole
 * files as bytes.
 */
#include "support/system/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace Testing {

TemporaryFolder::TemporaryFolder()
{
    std::string name = fs::temp_directory_path() / "lumet-test-XXXXXX";
    // mkdtemp replaces the X's inside the string itself, so `name` is the real path afterwards.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    mPath = fs::canonical(name);
}

TemporaryFolder::~TemporaryFolder()
{
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    // In blocks: screenshots are large, and tests are built without optimization.
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view contents)
{
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out write errors that would otherwise surface only on
    // closing.
    if (!(file << contents << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace Testing
