#pragma once

#include "devicecontrol/ParamValue.h"
#include "kioframework/notification/NotificationId.h"
#include "kioframework/utilities/storage/Holder.h"

/// One parameter value as a shared object.
using LParamValuePair = Kio::LPair<Kio::ParamDescriptor, Kio::Variant, &Kio::ParamDescriptorToString>;
/// Several parameter values as one shared object.
using LParamValuesBatch = Kio::LWrapper<Kio::ParamValues, Kio::LRefCountedObject>;

// The engine posts these to the default center, whose idle pass delivers them.

/// Values have changed. Parameter: an `LParamValuePair` or an `LParamValuesBatch`.
inline constexpr Kio::NotificationId NID_PARAM_MODULE_STATE_CHANGE{L"NID_PARAM_MODULE_STATE_CHANGE"};
/// Parameter: a `Kio::LHolder<LRootModuleEngine::DeviceConnectionState>` with the new state.
inline constexpr Kio::NotificationId NID_DEVICE_CONNECTION_STATE_CHANGE{L"NID_DEVICE_CONNECTION_STATE_CHANGE"};
/// Parameter: a `Kio::LHolder<int>` with the number of devices now listed.
inline constexpr Kio::NotificationId NID_REMOTE_DEVICE_LIST_CHANGE{L"NID_REMOTE_DEVICE_LIST_CHANGE"};

/// Sent through the default center, asks the engine to write a value. Parameter: an `LParamValuePair`.
inline constexpr Kio::NotificationId NID_PARAM_MODULE_CHANGE_REQ{L"NID_PARAM_MODULE_CHANGE_REQ"};
