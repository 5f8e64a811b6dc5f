/*
 * Loads, shares, cuts and recolours bitmaps and decodes PNG data, comparing the results with small
 * pictures. Pictures are written as strings with a letter for a pixel and a blank for a
 * transparent one. Names that start with "::" lead to resources, other names to files, which the
 * tests write into temporary folders. Sharing is checked by comparing pointers or handles, so it
 * matters which bitmaps a test still holds when it loads again.
 */
#include "kioframework/utilities/graphics/Bitmap.h"

#include "kioframework/files/File.h"
#include "kioframework/utilities/graphics/BitmapData.h"
#include "kioframework/utilities/graphics/Colorizer.h"
#include "platform/graphics/Png.h"
#include "platform/system/Resources.h"
#include "support/rendering/Sketchpad.h"
#include "support/system/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Kio;

TEST(Bitmap, ResourceIsFoundByItsFileNameAndSharedWhileHeld)
{
    auto bitmap = LBitmap::LoadImageFile(L"::flag.small.png");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(ToPicture(bitmap->GetImage()), Picture{"RGB"});
    EXPECT_EQ(LBitmap::LoadImageFile(L"::Flag.Small.png"), bitmap);
    EXPECT_NE(LBitmap::LoadImageFile(L"::FLAG_SMALL.PNG"), bitmap);

    const std::int32_t handle = bitmap->GetHandle();
    // The part shares the image of the whole bitmap. It alone keeps the handle alive once the
    // bitmap is reset, and when it goes too, the next load makes a new image.
    auto part = bitmap->CreateSubBitmap(1, 0, 1, 1);
    bitmap.Reset();
    EXPECT_EQ(LBitmap::LoadImageFile(L"::flag.small.png")->GetHandle(), handle);
    part.Reset();
    EXPECT_NE(LBitmap::LoadImageFile(L"::flag.small.png")->GetHandle(), handle);
}

TEST(Bitmap, ImageDecodedAheadIsTheOneThatLoads)
{
    const TemporaryFolder folder;
    const String file = File::FromPath(folder.GetPath() / "ahead.png");
    ASSERT_TRUE(Platform::SavePng(MakeImage({"RG"}), File::ToPath(file)));
    // Held before decoding ahead, which must not replace a bitmap that is already loaded.
    const auto held = LBitmap::LoadImageFile(L"::flag.small.png");

    // Mixes a file listed twice, a resource already in use and a name that does not exist.
    const String names[] = {file, L"::flag.small.png", L"::missing.png", file};
    LBitmap::DecodeAhead(names);
    const auto ahead = LBitmap::LoadImageFile(file);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ToPicture(ahead->GetImage()), Picture{"RG"});
    EXPECT_EQ(LBitmap::LoadImageFile(file), ahead);
    EXPECT_EQ(LBitmap::LoadImageFile(L"::flag.small.png"), held);
    EXPECT_FALSE(LBitmap::LoadImageFile(L"::missing.png"));
    // Asked twice, so that a failure noted while decoding ahead is not mistaken for a bitmap after
    // its first use.
    EXPECT_FALSE(LBitmap::LoadImageFile(L"::missing.png"));
}

TEST(Bitmap, FilesThatDifferInCaseAreToldApartAndOneFileHasOneBitmap)
{
    const TemporaryFolder folder;
    // The two names differ in the case of the extension alone, and the pictures differ in width
    // and colour, so a mix-up shows.
    ASSERT_TRUE(Platform::SavePng(MakeImage({"R "}), folder.GetPath() / "ä.png"));
    ASSERT_TRUE(Platform::SavePng(MakeImage({"G"}), folder.GetPath() / "ä.PNG"));
    const auto load = [&](const char* name) { return LBitmap::LoadImageFile((folder.GetPath() / name).c_str()); };

    const auto lower = load("ä.png");
    EXPECT_EQ(ToPicture(lower->GetImage()), Picture{"R "});
    EXPECT_EQ(ToPicture(load("ä.PNG")->GetImage()), Picture{"G"});
    // Another spelling of the same path must give the bitmap that is still held.
    EXPECT_EQ(load("./ä.png"), lower);
}

TEST(Bitmap, WhatIsMissingOrNoImageLoadsAsNull)
{
    // Shows that the resource exists under one type, so that the null for "::no.image" below comes
    // from its contents and not from its absence.
    ASSERT_TRUE(Platform::FindResource("GDIPLUS", "NO_IMAGE"));
    EXPECT_FALSE(Platform::FindResource("KIOXML", "NO_IMAGE"));
    // Besides missing names there are empty ones, a directory, and a device that has no end and so
    // cannot be read to its end.
    for (const wchar_t* name : {L"::no.image", L"::missing.png", L"::", L"", L"/", L"/missing.png", L"/dev/zero"})
        EXPECT_FALSE(LBitmap::LoadImageFile(name)) << String(name);
}

TEST(Png, DamagedDataIsRefused)
{
    const std::vector<std::uint8_t> png = Platform::EncodePng(MakeImage({"RG", "B "}));
    EXPECT_EQ(ToPicture(Platform::DecodePng(png).value()), (Picture{"RG", "B "}));

    for (std::size_t length = 0; length < png.size(); ++length) {
        // A cut at whatever length short of the whole, zero included, must fail.
        EXPECT_FALSE(Platform::DecodePng(std::span(png).first(length))) << "cut to " << length;

        // Damage to a chunk that decoding does not need may pass, but must not change the picture.
        std::vector<std::uint8_t> damaged = png;
        // Flips seven bits, so the byte is certain to differ from the original.
        damaged[length] ^= 0x7F;
        if (const auto image = Platform::DecodePng(damaged)) {
            EXPECT_EQ(ToPicture(*image), (Picture{"RG", "B "})) << "damaged at " << length;
        }
    }
}

TEST(Bitmap, SubBitmapsNestAndCopiesOwnTheirPixels)
{
    const auto sheet = MakeBitmap({"WWW", "WRG", "WBW"});
    // The offsets add up to (2, 1) on the sheet. The inner part is two wide, but the sheet ends
    // after one column, so its second pixel lies outside and reads as transparent.
    const auto inner = sheet->CreateSubBitmap(1, 1, 2, 2)->CreateSubBitmap(1, 0, 2, 1);
    EXPECT_EQ(inner->GetSourceRect(), (LIntRect{2, 1, 2, 1}));
    // A width of zero stands for the whole bitmap, whatever the other numbers are.
    EXPECT_EQ(inner->CreateSubBitmap(5, 5, 0, 10)->GetSourceRect(), inner->GetSourceRect());
    EXPECT_EQ(inner->GetPixel(0, 0), kGreen);
    EXPECT_EQ(inner->GetPixel(1, 0), LColor());
    EXPECT_EQ(ToPicture(RCPtrDynamicCast<LBitmap>(inner->CreateCopy())->GetImage()), Picture{"G "});

    const auto data = inner->GetBitmapData();
    // The data covers the whole sheet, not the part: three pixels of four bytes make 12, and
    // addresses count from the corner of the sheet.
    EXPECT_EQ(data->GetStride(), 12);
    EXPECT_EQ(*data->GetPixelAddress(1, 2), kBlue.ToARGB());
    EXPECT_EQ(data->GetPixelAddress(3, 0), nullptr);
}

TEST(Bitmap, ColorizerMixesByItsAlphaTimesTheFactorAndKeepsAlpha)
{
    // The colorizer's alpha of 0.5 times the factor is the share of blue. Factor 2 gives 1 and
    // pure blue, factor 1 an even mix with red, factor 0 no change. The source's alpha 0x80 stays.
    // Without a source the product is itself the alpha: 0.5 * 0.5 = 0.25, or 0x40.
    const LColorizer halfBlue(L"blue", ColorType::SolidFill, kBlue.WithAlphaScaledBy(0.5f));
    const auto source = LBitmap::CreateFilledBitmap({1, 1}, LColor(0x80FF0000));
    const auto colorize = [&](float factor, const LBitmap* image, const LBitmap* mask) {
        return *LBitmap::GetColorizedBitmap(halfBlue, factor, {2, 2}, image, mask)->GetBitmapData()->GetData();
    };
    EXPECT_EQ(colorize(2, source.Get(), nullptr), 0x800000FF);
    EXPECT_EQ(colorize(1, nullptr, source.Get()), 0x80800080);
    EXPECT_EQ(colorize(0, source.Get(), nullptr), 0x80FF0000);
    EXPECT_EQ(colorize(0.5f, nullptr, nullptr), 0x400000FF);
}

TEST(Bitmap, UnsupportedColorizingThrows)
{
    // A gradient whose two ends are equal counts as a solid fill and is accepted.
    const LColorizer flat(L"flat", ColorType::LinearGradient, kRed, kRed);
    const LColorizer gradient(L"gradient", ColorType::RadialGradient, kRed, kGreen);
    const auto image = MakeBitmap({"W"});
    EXPECT_EQ(LBitmap::CreateColorizedBitmap(flat, 1, {2, 3})->GetSourceRect(), (LIntRect{0, 0, 2, 3}));

    EXPECT_THROW(LBitmap::GetColorizedBitmap(gradient, 1, {1, 1}, nullptr, nullptr), std::domain_error);
    EXPECT_THROW(LBitmap::GetColorizedBitmap(gradient, 1, {1, 1}, image.Get(), nullptr), std::domain_error);
    EXPECT_THROW(LBitmap::GetColorizedBitmap(flat, 1, {1, 1}, image.Get(), image.Get()), std::domain_error);
    // The empty size is reported rather than the unsupported gradient, as the type of the
    // exception tells.
    EXPECT_THROW(LBitmap::CreateColorizedBitmap(gradient, 1, {1, 0}), std::runtime_error);
    EXPECT_THROW(LBitmap::CreateFilledBitmap({0, 1}, kRed), std::runtime_error);
    EXPECT_THROW(LBitmap::ApplyColorizer(nullptr, &flat, 1), std::runtime_error);
    // The part is two wide on an image of width one, and a part that reaches outside its image is
    // refused.
    EXPECT_THROW(LBitmap::ApplyColorizer(image->CreateSubBitmap(0, 0, 2, 1).Get(), &flat, 1), std::runtime_error);
}

} // namespace
} // namespace Testing
