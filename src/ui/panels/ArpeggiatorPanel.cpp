/*
 * Fits the arpeggiator's general widgets to their parameters: a range and start value for the
 * tempo, an offset and a factory count for the taps.
 */
#include "ui/panels/ArpeggiatorPanel.h"

#include "ui/RequireChild.h"
#include "ui/widgets/SingleByteParameterPanel.h"

using namespace Kio;

namespace {

constexpr double kSlowestTempo = 30;
constexpr double kFastestTempo = 240;
constexpr double kFactoryTempo = 120;

constexpr const wchar_t* kTempoTapsName = L"tempoTaps";
constexpr double kFewestTaps = 2;
constexpr int kFactoryTaps = 3;

} // namespace

void LArpeggiatorPanel::SetFirstParamID(LParameterizedModule* parent, std::int32_t firstParamID, std::int32_t index)
{
    LModulePanel::SetFirstParamID(parent, firstParamID, index);
    // Follows the base call, which numbers the module that the value is written through.
    WriteFactoryValues(*this, {{kTempoTapsName, kFactoryTaps}});
}

void LArpeggiatorPanel::RegisterNotificationHandlers()
{
    LControl& tempo = RequireChild(RequireChild(*this, L"tempo"), LParameterPanel::kValueControlName);
    tempo.SetRange(kSlowestTempo, kFastestTempo, Taper::Linear);
    // SetValue takes the normalized position: 120 on the linear range gives (120 - 30) / (240 -
    // 30), about 0.43.
    tempo.SetValue(tempo.ValueToNormalized(kFactoryTempo));

    RequireChild<LSingleByteParameterPanel>(*this, kTempoTapsName).SetValueOffset(kFewestTaps);
}
