#include "engine/PresetManager.h"

#include "kioframework/files/File.h"
#include "model/EngineFixture.h"
#include "model/FakeClientLibrary.h"
#include "support/system/ChildProcess.h"
#include "support/system/TemporaryFolder.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <random>

using namespace Kio;
using namespace Testing;
using namespace testing;
using Testing::Key;
using Load = PresetFileLoadResult;
namespace fs = std::filesystem;

namespace {

std::string FromHex(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2)
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    return bytes;
}

/// The file of the favorite whose value bytes count from 1 to 70.
std::string CountingFile()
{
    return FromHex(R"(
        01000000 00000000 00000000
        19000000 00000000 00000000 0D000000 01000000 0E000000 01
        19000000 00000000 01000000 0D000000 01000000 0E000000 02
        19000000 00000000 02000000 0D000000 01000000 0E000000 03
        19000000 00000000 03000000 0D000000 01000000 0E000000 04
        19000000 00000000 04000000 0D000000 01000000 0E000000 05
        19000000 00000000 05000000 0D000000 01000000 0E000000 06
        19000000 00000000 06000000 0D000000 01000000 0E000000 07
        19000000 00000000 07000000 0D000000 01000000 0E000000 08
        19000000 00000000 08000000 0D000000 01000000 0E000000 09
        19000000 00000000 09000000 0D000000 01000000 0E000000 0A
        1A000000 00000000 0A000000 0E000000 01000000 0E000000 0B0C
        19000000 00000000 0B000000 0D000000 01000000 0E000000 0D
        19000000 00000000 0C000000 0D000000 01000000 0E000000 0E
        19000000 00000000 0D000000 0D000000 01000000 0E000000 0F
        19000000 00000000 0E000000 0D000000 01000000 0E000000 10
        19000000 00000000 0F000000 0D000000 01000000 0E000000 11
        19000000 00000000 10000000 0D000000 01000000 0E000000 12
        19000000 00000000 11000000 0D000000 01000000 0E000000 13
        19000000 00000000 12000000 0D000000 01000000 0E000000 14
        19000000 00000000 13000000 0D000000 01000000 0E000000 15
        19000000 00000000 14000000 0D000000 01000000 0E000000 16
        19000000 00000000 15000000 0D000000 01000000 0E000000 17
        19000000 00000000 16000000 0D000000 01000000 0E000000 18
        19000000 00000000 17000000 0D000000 01000000 0E000000 19
        19000000 00000000 18000000 0D000000 01000000 0E000000 1A
        19000000 00000000 19000000 0D000000 01000000 0E000000 1B
        19000000 00000000 1A000000 0D000000 01000000 0E000000 1C
        19000000 00000000 1B000000 0D000000 01000000 0E000000 1D
        19000000 00000000 1C000000 0D000000 01000000 0E000000 1E
        19000000 00000000 1D000000 0D000000 01000000 0E000000 1F
        19000000 00000000 1E000000 0D000000 01000000 0E000000 20
        19000000 00000000 1F000000 0D000000 01000000 0E000000 21
        19000000 00000000 20000000 0D000000 01000000 0E000000 22
        19000000 00000000 21000000 0D000000 01000000 0E000000 23
        19000000 00000000 22000000 0D000000 01000000 0E000000 24
        19000000 00000000 23000000 0D000000 01000000 0E000000 25
        19000000 00000000 24000000 0D000000 01000000 0E000000 26
        19000000 00000000 25000000 0D000000 01000000 0E000000 27
        19000000 00000000 26000000 0D000000 01000000 0E000000 28
        19000000 00000000 27000000 0D000000 01000000 0E000000 29
        19000000 00000000 28000000 0D000000 01000000 0E000000 2A
        19000000 00000000 29000000 0D000000 01000000 0E000000 2B
        19000000 00000000 2A000000 0D000000 01000000 0E000000 2C
        19000000 00000000 2B000000 0D000000 01000000 0E000000 2D
        19000000 00000000 2C000000 0D000000 01000000 0E000000 2E
        19000000 00000000 2D000000 0D000000 01000000 0E000000 2F
        19000000 00000000 2E000000 0D000000 01000000 0E000000 30
        19000000 00000000 2F000000 0D000000 01000000 0E000000 31
        19000000 00000000 30000000 0D000000 01000000 0E000000 32
        19000000 00000000 31000000 0D000000 01000000 0E000000 33
        19000000 00000000 32000000 0D000000 01000000 0E000000 34
        19000000 00000000 33000000 0D000000 01000000 0E000000 35
        19000000 00000000 34000000 0D000000 01000000 0E000000 36
        19000000 00000000 35000000 0D000000 01000000 0E000000 37
        19000000 00000000 36000000 0D000000 01000000 0E000000 38
        19000000 00000000 37000000 0D000000 01000000 0E000000 39
        19000000 00000000 38000000 0D000000 01000000 0E000000 3A
        19000000 00000000 39000000 0D000000 01000000 0E000000 3B
        19000000 00000000 3A000000 0D000000 01000000 0E000000 3C
        19000000 00000000 3B000000 0D000000 01000000 0E000000 3D
        19000000 00000000 3C000000 0D000000 01000000 0E000000 3E
        19000000 00000000 3D000000 0D000000 01000000 0E000000 3F
        19000000 00000000 3E000000 0D000000 01000000 0E000000 40
        19000000 00000000 3F000000 0D000000 01000000 0E000000 41
        19000000 00000000 40000000 0D000000 01000000 0E000000 42
        19000000 00000000 41000000 0D000000 01000000 0E000000 43
        19000000 00000000 42000000 0D000000 01000000 0E000000 44
        19000000 00000000 43000000 0D000000 01000000 0E000000 45
        19000000 00000000 44000000 0D000000 01000000 0E000000 46)");
}

std::string Words(std::initializer_list<std::uint32_t> words)
{
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(std::uint32_t)};
}

std::string Record(std::uint32_t number, const std::string& payload, std::uint32_t tag = 14)
{
    const auto size = static_cast<std::uint32_t>(payload.size());
    return Words({24 + size, 0, number, 12 + size, 1, tag}) + payload;
}

DecodedFavorite Decode(const std::string& file)
{
    // A block of exactly the file's size, so that a sanitizer sees any read beyond it.
    return DecodeFavorite(std::vector<std::uint8_t>(file.begin(), file.end()));
}

class PresetManager : public EngineFixture {
protected:
    PresetManager()
    {
        StartEngine();
        SetFavorite(mEdited);
    }

    Result Save(const fs::path& path) { return mManager->SavePresetFile(File::FromPath(path)); }
    Load LoadPath(const fs::path& path) { return mManager->LoadPresetFile(File::FromPath(path)); }
    Load LoadBytes(const std::string& bytes)
    {
        WriteFile(mPath, bytes);
        return LoadPath(mPath);
    }

    const std::string mHeader = Words({1, 0, 0});
    const ValueBytes mEdited = CountingFrom(40);
    const TemporaryFolder mFolder;
    const fs::path mPath = mFolder / "Café 音.quillet";
    const RCPtr<LPresetManager> mManager = LPresetManager::Create();
};

/// While it lives, writing fails beyond the first bytes of a file, as on a disk that fills up.
class FullDisk {
public:
    FullDisk() : mOldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &mOldLimit);
        const rlimit limit = {1000, mOldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &mOldLimit);
        std::signal(SIGXFSZ, mOldHandler);
    }

private:
    void (*mOldHandler)(int);
    rlimit mOldLimit = {};
};

TEST_F(PresetManager, SavesAndLoadsTheExactBytesForAnyFirstId)
{
    ASSERT_EQ(CountingFile().size(), 1738u);
    for (const int firstID : {0, 100}) {
        StartEngine({}, firstID);
        SetFavorite(CountingFrom(1));
        WriteFile(mPath, std::string(5000, 'x'));
        EXPECT_EQ(Save(mPath), S_OK);
        EXPECT_EQ(ReadFile(mPath), CountingFile());

        SetFavorite(mEdited);
        EXPECT_EQ(LoadPath(mPath), Load::Loaded);
        EXPECT_EQ(GetFavorite(), CountingFrom(1));
    }
}

TEST_F(PresetManager, DamagedFileLeavesFavoriteUntouched)
{
    const std::string start = mHeader + Record(0, "\1");
    const std::tuple<const char*, std::string, Load> cases[] = {
        {"older", Words({0, 0, 0}) + Record(0, "\1"), Load::OlderVersion},
        {"newer", Words({2, 0, 0}), Load::NewerVersion},
        {"newer, as unsigned", Words({0x80000000, 0, 0}), Load::NewerVersion},
        {"model A", Words({1, 1, 0}), Load::WrongDevice},
        {"model B, before the version", Words({2, 0, 1}), Load::WrongDevice},
        {"empty", "", Load::Corrupt},
        {"no length", start + Words({0, 0, 1}), Load::Corrupt},
        {"no room for a value", start + Words({12, 0, 1}), Load::Corrupt},
        {"length of 4 GiB", start + Words({0xFFFFFFFF, 0, 1, 13, 1, 14}) + "\1", Load::Corrupt},
        {"reserved word", start + Words({25, 1, 1, 13, 1, 14}) + "\1", Load::Corrupt},
        {"marker", start + Words({25, 0, 1, 13, 0, 14}) + "\1", Load::Corrupt},
        {"value beyond its record", start + Words({25, 0, 10, 14, 1, 14}) + "\1" + Record(1, "\1"), Load::Corrupt},
        {"too wide", start + Record(1, "\1\1"), Load::Corrupt},
        {"too narrow", start + Record(10, "\1"), Load::Corrupt},
        {"empty blob", start + Record(1, ""), Load::Corrupt},
        {"status byte", start + Record(10, "\1\x80"), Load::Corrupt},
        {"a number", start + Record(1, "\1", 3), Load::Corrupt},
        {"text without end", start + Record(1, "a", 15), Load::Corrupt},
        {"empty list", start + Record(1, "", 16), Load::Corrupt},
        {"unknown tag", start + Record(1, "\1", 17), Load::Corrupt},
        {"huge", start + Record(69, std::string(2'000'000, 'x')), Load::Corrupt},
    };
    for (const auto& [name, bytes, result] : cases) {
        EXPECT_EQ(LoadBytes(bytes), result) << name;
        EXPECT_EQ(GetFavorite(), mEdited) << name;
    }
}

TEST_F(PresetManager, WhatIsNoFileFailsToLoadWithoutBlocking)
{
    ASSERT_EQ(mkfifo(mPath.c_str(), S_IRWXU), 0);
    for (const fs::path& path : {mPath, mFolder / "missing", mFolder.GetPath(), fs::path(), fs::path("/dev/zero")})
        EXPECT_NE(LoadPath(path), Load::Loaded) << path;
    EXPECT_EQ(GetFavorite(), mEdited);
}

TEST_F(PresetManager, RecordsMayBeMissingRepeatedPaddedEmptyOrUnknown)
{
    EXPECT_EQ(LoadBytes(mHeader), Load::Loaded);
    EXPECT_EQ(GetFavorite(), mEdited);

    const std::string padded = Words({28, 0, 2, 13, 1, 14}) + "\x7F" + "pad";
    EXPECT_EQ(LoadBytes(mHeader + Record(0, "\1") + Record(0, "\2") + Record(0, "", 0) + Record(1, "", 0) +
                        Record(69, "\1") + Record(0xFFFFFFFC, "\xFF") + padded),
              Load::Loaded);
    ValueBytes expected = mEdited;
    expected[0] = 2;
    expected[2] = 0x7F;
    EXPECT_EQ(GetFavorite(), expected);
}

TEST_F(PresetManager, LoadFailsWhenTheEngineRefusesWritesButNotWhenOnlyTheLibraryDoes)
{
    StartEngine({MakeRC<BrokenCommunication>()});
    EXPECT_EQ(LoadBytes(CountingFile()), Load::Corrupt);

    NiceMock<FakeClientLibrary> library;
    EXPECT_CALL(library, SetParamValue).Times(69).WillRepeatedly(Return(E_FAIL));
    StartEngine({MakeRC<LDeviceCommunicationInterface>(FakeClientLibrary::kComplete)});
    EXPECT_EQ(LoadPath(mPath), Load::Loaded);
    EXPECT_EQ(GetFavorite(), CountingFrom(1));

    StopEngine();
    EXPECT_EQ(LoadPath(mPath), Load::Corrupt);
    EXPECT_EQ(Save(mPath), E_FAIL);
}

TEST_F(PresetManager, FailedSaveLeavesTheOldFileAndNothingElse)
{
    WriteFile(mPath, CountingFile());
    EXPECT_EQ(Save(mFolder / "missing" / "new.quillet"), E_FAIL);
    EXPECT_EQ(Save(mFolder.GetPath()), E_FAIL);
    EXPECT_EQ((FullDisk(), Save(mPath)), E_FAIL);
    for (const Variant& unloadable : {Blob({0x80}), Blob({1, 2}), Variant(true)}) {
        mEngine->CallDevice(Key(68), unloadable);
        EXPECT_EQ(Save(mPath), E_FAIL);
    }

    EXPECT_EQ(ReadFile(mPath), CountingFile());
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.GetPath()), {}), 1);
}

TEST_F(PresetManager, SaveThroughALinkReplacesItsTargetAndKeepsThePermissions)
{
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    WriteFile(mPath, "old");
    fs::permissions(mPath, permissions);
    fs::create_symlink(mPath.filename(), mFolder / "link");
    SetFavorite(CountingFrom(1));

    EXPECT_EQ(Save(mFolder / "link"), S_OK);
    EXPECT_TRUE(fs::is_symlink(mFolder / "link"));
    EXPECT_EQ(ReadFile(mPath), CountingFile());
    EXPECT_EQ(fs::status(mPath).permissions(), permissions);
}

TEST_F(PresetManager, NameThatIsNoUtf8DoesNotStandForAnotherFile)
{
    // Latin-1, as on an old memory stick. Cut at its first odd byte, the path would name the neighbour.
    const fs::path neighbour = mFolder / "Caf";
    const fs::path path = mFolder / "Caf\xE9" / "音\xC3.quillet\xFF";
    WriteFile(neighbour, "precious");
    fs::create_directory(path.parent_path());
    SetFavorite(CountingFrom(1));

    EXPECT_EQ(Save(path), S_OK);
    EXPECT_EQ(ReadFile(path), CountingFile());
    EXPECT_EQ(ReadFile(neighbour), "precious");
    EXPECT_EQ(LoadPath(path), Load::Loaded);
}

TEST_F(PresetManager, ProcessKilledWhileSavingLeavesTheOldOrTheNewFileWhole)
{
    std::vector<std::string> wholeFiles;
    for (const std::uint8_t byte : {1, 2}) {
        SetFavorite(ValueBytes(70, byte));
        ASSERT_EQ(Save(mPath), S_OK);
        wholeFiles.push_back(ReadFile(mPath));
    }

    // Each killed saver may leave its unfinished file, which the next one's first save removes.
    const auto countTemporaries = [&] {
        return std::ranges::count_if(fs::directory_iterator(mFolder.GetPath()),
                                     [&](const fs::directory_entry& entry) { return entry.path() != mPath; });
    };
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        ChildProcess saver({BuiltProgram("endless-saver"), mPath});
        ASSERT_EQ(saver.ReadLine(), "saving") << saver.GetErrors();
        // Each look is one more moment at which the file must be whole, and their number picks that of the kill.
        for (auto looks = random() % 300; looks > 0; --looks)
            ASSERT_THAT(ReadFile(mPath), AnyOfArray(wholeFiles)) << "round " << round;
        saver.Signal(SIGKILL);
        ASSERT_EQ(saver.Wait(), 128 + SIGKILL);
        ASSERT_THAT(ReadFile(mPath), AnyOfArray(wholeFiles)) << "round " << round;
        ASSERT_LE(countTemporaries(), 1) << "round " << round;
    }
    EXPECT_EQ(Save(mPath), S_OK);
    EXPECT_EQ(countTemporaries(), 0);
}

TEST_F(PresetManager, NotificationLoadsAFileAndEveryLoadIsAnnounced)
{
    struct Observer : LNotificationClient {
        void Before() { events.emplace_back(); }
        void After(const RCPtr<LNotification>& notification)
        {
            events.emplace_back(notification->GetParameterAs<LPresetFileLoadNotificationData>()->GetResult());
        }
        std::vector<std::optional<Load>> events;
        LNotificationHandler<Observer> handlers{*this};
    };
    const auto observer = MakeRC<Observer>();
    observer->handlers.AddHandler(&Observer::Before, mManager, NID_PRESETFILE_PRE_LOAD);
    observer->handlers.AddHandler(&Observer::After, mManager, NID_PRESETFILE_POST_LOAD);

    LoadBytes(Words({2, 0, 0}));
    WriteFile(mPath, CountingFile());
    const auto center = LNotificationCenterManager::GetDefaultCenter();
    center->Distribute(NID_GLOBAL_LOAD_CONTROL_PANEL_SETTINGS, LHolder<int>::Create(1));
    center->Distribute(NID_GLOBAL_LOAD_CONTROL_PANEL_SETTINGS, MakeStringable(File::FromPath(mPath)));

    EXPECT_THAT(observer->events, ElementsAre(std::nullopt, Load::NewerVersion, std::nullopt, Load::Loaded));
    EXPECT_EQ(GetFavorite(), CountingFrom(1));
}

TEST(PresetHost, GetsTheBoxOfEachFailureAndTheLastFolder)
{
    struct Host : IPresetHost {
        void ShowErrorBox(const String& textKey, const String& captionKey) override
        {
            EXPECT_EQ(captionKey.ToUtf8(), "SETTINGS_FILE_LOAD_CAPTION");
            calls.push_back(textKey.ToUtf8());
        }
        void SetUserSetting(const String& key, const String& value) override
        {
            calls.push_back(key.ToUtf8() + '=' + value.ToUtf8());
        }
        std::vector<std::string> calls;
    } host;

    LPresetManager::SetHost(&host);
    for (int result = 0; result >= -5; --result)
        LPresetManager::ShowLoadFailure(static_cast<Load>(result));
    LPresetManager::SetLastFolderPath(L"/music");
    LPresetManager::SetHost(nullptr);
    LPresetManager::ShowSettingsFileCorrupt();

    EXPECT_THAT(host.calls, ElementsAre("SETTINGS_FILE_LOAD_OLDER_MESSAGE", "SETTINGS_FILE_LOAD_NEWER_MESSAGE",
                                        "SETTINGS_FILE_LOAD_CORRUPT_MESSAGE", "SETTINGS_FILE_LOAD_WRONG_DEVICE_MESSAGE",
                                        "SETTINGS_FILE_TRANSLATION_FAILURE_MESSAGE", "PresetLastFolderPath=/music"));
}

TEST(FavoriteFile, CutFileLoadsOnlyWhenTheCutFallsBetweenRecords)
{
    const std::string file = CountingFile();
    std::size_t boundary = 12;
    int records = 0;
    for (std::size_t size = 0; size <= file.size(); ++size) {
        EXPECT_EQ(Decode(file.substr(0, size)).result, size == boundary ? Load::Loaded : Load::Corrupt) << size;
        if (size == boundary)
            boundary += records++ == 10 ? 26 : 25;
    }
}

TEST(FavoriteFile, AnyDamageGivesValidValuesOrNone)
{
    const std::string intact = CountingFile();
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string file = intact;
        for (int flips = 1 + round % 3; flips > 0; --flips)
            file[random() % file.size()] ^= static_cast<char>(1 << random() % 8);

        const DecodedFavorite favorite = Decode(file);
        for (int number = 0; number < 69; ++number) {
            const Variant& value = favorite.values[number];
            ASSERT_TRUE(value.IsEmpty() ||
                        (favorite.result == Load::Loaded && ParameterMap::IsValidValue(number, value)))
                << "round " << round << ", parameter " << number;
        }
    }
}

} // namespace
