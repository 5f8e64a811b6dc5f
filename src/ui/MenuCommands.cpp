/*
 * Builds the ids of the transfer commands from the slot number: sending to slot 3 gives
 * "NID_MENU_FILE_SEND_PRESET3_TO_DEVICE".
 */
#include "ui/MenuCommands.h"

#include "kioframework/utilities/storage/String.h"

using namespace Kio;

NotificationId GetSendPresetCommand(std::uint8_t slot)
{
    return NotificationId::FromName(String::Format(L"NID_MENU_FILE_SEND_PRESET%d_TO_DEVICE", slot));
}

NotificationId GetReceivePresetCommand(std::uint8_t slot)
{
    return NotificationId::FromName(String::Format(L"NID_MENU_FILE_GET_PRESET%d_TO_DEVICE", slot));
}
