#pragma once

#include <QString>

/// The folder where the system keeps a stable name for each USB serial adapter, made from
/// its maker, product and serial number, so that it stays the same whichever device node
/// the adapter gets when it is plugged in.
inline const QString kSerialByIdFolder = QStringLiteral("/dev/serial/by-id");

/// The stable name of device (a device path such as /dev/ttyUSB0): the entry of byIdFolder
/// that leads to it, or device itself when none does.
QString StablePortName(const QString& device, const QString& byIdFolder = kSerialByIdFolder);

/// The device a remembered port name stands for now: an entry of byIdFolder is followed to
/// its device (empty when the adapter is not plugged in); any other name is a device path
/// kept as it is.
QString DeviceOfPortName(const QString& name, const QString& byIdFolder = kSerialByIdFolder);
