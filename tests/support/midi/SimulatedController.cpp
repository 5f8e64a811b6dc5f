/*
 * Controls a simulator process through lines of text: commands are written to it, and its answers
 * are recognized by how a log line begins. With GADGET set it is attached to the USB test device.
 * Otherwise a JACK server is started before it, so that it finds one. Lines passed over while
 * waiting are lost to later calls, so wait for a store before asking for a slot's contents.
 */
#include "support/midi/SimulatedController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Testing {
namespace {

/// The folder that controls the USB test device; null where there is none.
const char* GetUsbGadget()
{
    return std::getenv("GADGET");
}

bool SequencerListsUsbDevice()
{
    std::ostringstream clients;
    clients << std::ifstream("/proc/asound/seq/clients").rdbuf();
    return clients.str().find("Yorvo Lumet MIDI") != std::string::npos;
}

// Call it only when GetUsbGadget gives a folder. It writes just on a change, but waits either way
// until the sequencer agrees.
void SetUsbDevicePlugged(bool plugged)
{
    if (SequencerListsUsbDevice() != plugged)
        std::ofstream(std::filesystem::path(GetUsbGadget()) / "UDC") << (plugged ? "dummy_udc.0" : "") << std::endl;
    if (!WaitUntil([&] { return SequencerListsUsbDevice() == plugged; }))
        throw std::runtime_error("The sequencer did not notice the USB device come or go");
}

// Reads numbers parted by white space up to the first text that is not hexadecimal: " 09 7F" gives
// 9 and 127.
Bytes ParseHex(const std::string& text)
{
    Bytes bytes;
    std::istringstream stream(text);
    for (int value = 0; stream >> std::hex >> value;)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

} // namespace

SimulatedController::SimulatedController()
{
    if (!GetUsbGadget())
        mJackServer.emplace();
    PlugIn();
}

SimulatedController::~SimulatedController()
{
    // The USB device holds on to what nobody has read, and would hand it to the next test.
    try {
        Unplug();
    } catch (const std::exception& error) {
        // An exception leaving the destructor would end the whole test program, so it becomes a
        // failure of this test.
        ADD_FAILURE() << "Unplugging failed: " << error.what();
    }
}

void SimulatedController::PlugIn()
{
    std::vector<std::string> command{BuiltProgram("lumet-simulator")};
    if (GetUsbGadget()) {
        SetUsbDevicePlugged(true);
        command.insert(command.end(), {"--attach", "f_midi"});
    }
    mSimulator.emplace(command);
    WaitForLog("ready");
}

void SimulatedController::Unplug()
{
    if (GetUsbGadget())
        SetUsbDevicePlugged(false);
    // Lets a test unplug the controller itself before the destructor does so again.
    if (!mSimulator)
        return;
    // It may have noticed the unplugging. Anything else that it reports is a crash or a sanitizer's finding.
    const int status = mSimulator->Terminate();
    const std::string errors = mSimulator->GetErrors();
    EXPECT_TRUE(status == 0 || errors == "lumet-simulator: lost the MIDI connection\n") << status << ": " << errors;
    mSimulator.reset();
}

void SimulatedController::Answer(const std::string& manner)
{
    mSimulator.value().WriteLine("answer " + manner);
    // Waits for the confirmation, so that a request made after this call meets the new manner.
    WaitForLog("answering " + manner);
}

Bytes SimulatedController::GetFavorite(int slot)
{
    mSimulator.value().WriteLine("show " + std::to_string(slot));
    return ParseHex(WaitForLog("slot " + std::to_string(slot) + ':'));
}

Bytes SimulatedController::WaitForStore(int slot)
{
    return ParseHex(WaitForLog("stored " + std::to_string(slot) + ':'));
}

std::string SimulatedController::WaitForLog(const std::string& beginning)
{
    while (const auto line = mSimulator.value().ReadLine()) {
        if (line->starts_with(beginning))
            return line->substr(beginning.size());
    }
    throw std::runtime_error("The simulator did not log \"" + beginning + "\":\n" + mSimulator->GetOutput() +
                             mSimulator->GetErrors());
}

} // namespace Testing
