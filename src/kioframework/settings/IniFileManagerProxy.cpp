#include "kioframework/settings/IniFileManagerProxy.h"

#include "inifilemanager/IniFileManager.h"
#include "kioframework/files/File.h"
#include "platform/system/SharedLibrary.h"

namespace Kio {
namespace {

constexpr const char* kLibraryName = "IniFileManager.so";
constexpr std::int32_t kUsualTextSize = 1024;

/// A string as an entry point takes it, valid to the end of the call.
class Utf8Argument {
public:
    explicit Utf8Argument(const String& text) : mText(text.ToUtf8()) {}
    operator const char*() const { return mText.c_str(); }

private:
    std::string mText;
};

template <class T>
auto ToArgument(const T& value)
{
    if constexpr (std::is_same_v<T, String>)
        return Utf8Argument(value);
    else
        return value;
}

template <class Entry, class... Arguments>
Result Call(Entry* entry, const Arguments&... arguments)
{
    return entry ? entry(ToArgument(arguments)...) : E_FAIL;
}

/// Calls an entry point that gives a text, a second time when the text is unusually long.
template <class Entry, class... Arguments>
Result CallForText(String& text, Entry* entry, const Arguments&... arguments)
{
    std::string buffer(kUsualTextSize, '\0');
    std::int32_t needed = 0;
    Result result = Call(entry, arguments..., buffer.data(), kUsualTextSize, &needed);
    if (result == Ini::kBufferTooSmall && needed > 0) {
        buffer.assign(needed, '\0');
        result = Call(entry, arguments..., buffer.data(), static_cast<std::int32_t>(buffer.size()), &needed);
    }
    if (result == Ini::kOk)
        text = buffer.c_str();
    return result;
}

} // namespace

struct CIniFileManagerProxy::Library {
    /// Null while the library is not loaded.
    struct EntryPoints {
        decltype(&Ini::OpenIniFile) openIniFile;
        decltype(&Ini::WriteIniFile) writeIniFile;
        decltype(&Ini::CloseIniFile) closeIniFile;
        decltype(&Ini::DoesNodeExist) doesNodeExist;
        decltype(&Ini::GetIniValueInt) getIniValueInt;
        decltype(&Ini::SetIniValueInt) setIniValueInt;
        decltype(&Ini::GetIniValueStr) getIniValueStr;
        decltype(&Ini::SetIniValueStr) setIniValueStr;
        decltype(&Ini::GetKeyCount) getKeyCount;
        decltype(&Ini::GetKeyNameAt) getKeyNameAt;
        decltype(&Ini::GetArrayCount) getArrayCount;
        decltype(&Ini::SetArrayCount) setArrayCount;
        decltype(&Ini::GetArrayItemAt) getArrayItemAt;
        decltype(&Ini::SetArrayItemAt) setArrayItemAt;
        decltype(&Ini::RemoveArrayItemAt) removeArrayItemAt;

        bool FindAll(const Platform::SharedLibrary& library)
        {
            return library.Find("OpenIniFile", openIniFile) && library.Find("WriteIniFile", writeIniFile) &&
                   library.Find("CloseIniFile", closeIniFile) && library.Find("DoesNodeExist", doesNodeExist) &&
                   library.Find("GetIniValueInt", getIniValueInt) && library.Find("SetIniValueInt", setIniValueInt) &&
                   library.Find("GetIniValueStr", getIniValueStr) && library.Find("SetIniValueStr", setIniValueStr) &&
                   library.Find("GetKeyCount", getKeyCount) && library.Find("GetKeyNameAt", getKeyNameAt) &&
                   library.Find("GetArrayCount", getArrayCount) && library.Find("SetArrayCount", setArrayCount) &&
                   library.Find("GetArrayItemAt", getArrayItemAt) && library.Find("SetArrayItemAt", setArrayItemAt) &&
                   library.Find("RemoveArrayItemAt", removeArrayItemAt);
        }
    };

    Platform::SharedLibrary file;
    EntryPoints entries{};
};

CIniFileManagerProxy::CIniFileManagerProxy() : mLibrary(std::make_unique<Library>()) {}

CIniFileManagerProxy::~CIniFileManagerProxy() = default;

Result CIniFileManagerProxy::Load(const String& folder)
{
    if (mLibrary->file.IsLoaded())
        return S_FALSE;

    // A library that lacks an entry point is not ours, and none of its others is called.
    Library::EntryPoints entries{};
    if (!mLibrary->file.Load(File::ToPath(folder) / kLibraryName) || !entries.FindAll(mLibrary->file))
        return E_FAIL;
    mLibrary->entries = entries;
    return S_OK;
}

Result CIniFileManagerProxy::Unload()
{
    if (!mLibrary->file.IsLoaded())
        return S_FALSE;
    mLibrary->entries = {};
    return mLibrary->file.Unload() ? S_OK : E_FAIL;
}

Result CIniFileManagerProxy::OpenIniFile(const String& path, const String& productName, const String& version,
                                         IniFileHandle& handle)
{
    handle = 0;
    return Call(mLibrary->entries.openIniFile, File::ToPath(path).c_str(), productName, version, &handle);
}

Result CIniFileManagerProxy::WriteIniFile(IniFileHandle handle)
{
    return Call(mLibrary->entries.writeIniFile, handle);
}

bool CIniFileManagerProxy::DoesNodeExist(IniFileHandle handle, const String& nodePath)
{
    return Call(mLibrary->entries.doesNodeExist, handle, nodePath) > 0;
}

Result CIniFileManagerProxy::CloseIniFile(IniFileHandle handle, std::int32_t write)
{
    return Call(mLibrary->entries.closeIniFile, handle, write);
}

Result CIniFileManagerProxy::GetIniValueInt(IniFileHandle handle, const String& key, std::int32_t defaultValue,
                                            std::int32_t& value)
{
    value = defaultValue;
    return Call(mLibrary->entries.getIniValueInt, handle, key, defaultValue, &value);
}

Result CIniFileManagerProxy::SetIniValueInt(IniFileHandle handle, const String& key, std::int32_t value)
{
    return Call(mLibrary->entries.setIniValueInt, handle, key, value);
}

Result CIniFileManagerProxy::GetIniValueStr(IniFileHandle handle, const String& key, const String& defaultValue,
                                            String& value)
{
    value = defaultValue;
    return CallForText(value, mLibrary->entries.getIniValueStr, handle, key, defaultValue);
}

Result CIniFileManagerProxy::SetIniValueStr(IniFileHandle handle, const String& key, const String& value)
{
    return Call(mLibrary->entries.setIniValueStr, handle, key, value);
}

Result CIniFileManagerProxy::GetKeyCount(IniFileHandle handle, const String& nodePath, std::int32_t& count)
{
    count = 0;
    return Call(mLibrary->entries.getKeyCount, handle, nodePath, &count);
}

Result CIniFileManagerProxy::GetKeyNameAt(IniFileHandle handle, const String& nodePath, std::int32_t index,
                                          String& name)
{
    name.Clear();
    return CallForText(name, mLibrary->entries.getKeyNameAt, handle, nodePath, index);
}

Result CIniFileManagerProxy::GetArrayCount(IniFileHandle handle, const String& nodePath, std::int32_t& count)
{
    count = 0;
    return Call(mLibrary->entries.getArrayCount, handle, nodePath, &count);
}

Result CIniFileManagerProxy::SetArrayCount(IniFileHandle handle, const String& nodePath, std::int32_t count)
{
    return Call(mLibrary->entries.setArrayCount, handle, nodePath, count);
}

Result CIniFileManagerProxy::GetArrayItemAt(IniFileHandle handle, const String& nodePath, std::int32_t index,
                                            String& value)
{
    value.Clear();
    return CallForText(value, mLibrary->entries.getArrayItemAt, handle, nodePath, index);
}

Result CIniFileManagerProxy::SetArrayItemAt(IniFileHandle handle, const String& nodePath, std::int32_t index,
                                            const String& value)
{
    return Call(mLibrary->entries.setArrayItemAt, handle, nodePath, index, value);
}

Result CIniFileManagerProxy::RemoveArrayItemAt(IniFileHandle handle, const String& nodePath, std::int32_t index)
{
    return Call(mLibrary->entries.removeArrayItemAt, handle, nodePath, index);
}

} // namespace Kio
