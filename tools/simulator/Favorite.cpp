#include "simulator/Favorite.h"

#include <initializer_list>

namespace Simulator {
namespace {

constexpr int kPadCount = 16;
constexpr int kKnobCount = 8;
constexpr int kDrumChannel = 9;
constexpr int kMiddleOctave = 4;
constexpr int kNoTransposition = 12;
constexpr int kFirstDrumNote = 36;
constexpr int kFirstSoundController = 70;
constexpr int kMaximum = 127;
constexpr int kCenter = 64;
constexpr int kValuesPerByte = 128;

/// What gives a slot its character. The other settings follow from the slot's number.
struct Style {
    int keybedSound; ///< A General MIDI program.
    int octave;
    int transposition;
    bool arpeggiate;
    int tempo;
};

constexpr std::array<Style, kSlotCount> kStyles{{
    {0, 0, 0, false, 120},   // RAM: grand piano
    {4, 0, 0, false, 96},    // electric piano
    {16, 0, 2, false, 108},  // drawbar organ
    {25, -1, 4, true, 84},   // steel guitar
    {38, -2, 0, true, 128},  // synth bass
    {48, 1, -5, false, 72},  // strings
    {61, 0, -2, false, 132}, // brass section
    {81, 1, 7, true, 174},   // sawtooth lead
    {89, 2, -12, true, 60},  // warm pad
}};

} // namespace

Favorite MakeFactoryFavorite(std::size_t slot)
{
    Favorite favorite{};
    std::size_t size = 0;
    const auto append = [&](std::initializer_list<int> values) {
        for (const int value : values)
            favorite.at(size++) = static_cast<std::uint8_t>(value);
    };
    const Style& style = kStyles.at(slot);
    const int n = static_cast<int>(slot);

    // Channels of the pads and of the keybed; keybed octave.
    append({kDrumChannel, n, kMiddleOctave + style.octave});
    // Arpeggiator: on, mode, time division, clock source, latch, swing, taps, tempo in two halves, octave.
    append({style.arpeggiate, n % 4, (n + 2) % 6, n / 8, style.arpeggiate && n % 2 == 0, n % 2, 2 + (n + 1) % 3});
    append({style.tempo / kValuesPerByte, style.tempo % kValuesPerByte, n % 3});
    // Joystick: type and two controllers for each axis.
    append({n % 3, 12 + n, 22 + n, (n + 1) % 3, 1 + n, 102 + n});

    for (int pad = 0; pad < kPadCount; ++pad)
        append({kFirstDrumNote + 2 * n + pad});
    // Knobs: controller, lowest and highest value.
    for (int knob = 0; knob < kKnobCount; ++knob)
        append({kFirstSoundController + n + knob, n * (knob % 4), kMaximum - n * (knob / 2)});

    append({kNoTransposition + style.transposition, style.keybedSound, n % 4});
    // Sound shaping: filter, resonance, reverb, chorus, attack, release, EQ high, EQ low.
    append({kMaximum - 7 * n, 5 * n, 40 + 6 * n, 9 * n, kCenter - 3 * n, kCenter + 4 * n, kCenter + n, kCenter - n});
    return favorite;
}

} // namespace Simulator
