#pragma once

#include <QUrl>

/// The links that are handed to the device. Each encodes its text, so that nothing a field holds can change
/// the link's scheme or add parameters to it.

namespace qv {

class Device;
struct Settings;

QUrl telephoneLink(const QString& number);
QUrl mailLink(const QString& address);

/// A search for `address` in the maps service that suits the device.
QUrl mapsLink(const QString& address, const Device& device, const Settings& settings);
/// The same in the general web service, whatever the device.
QUrl webMapsLink(const QString& address, const Settings& settings);

} // namespace qv
