/*
 * Builds telephone, mail and map links by percent-encoding the text after a fixed start.
 */
#include "widgets/controls/Links.h"

#include "platform/Device.h"
#include "platform/Settings.h"

namespace qv {
namespace {

/// Letters, digits, "-._~" and the characters of `kept` stay as they are.
QUrl encodedLink(const QString& start, const QString& text, const QByteArray& kept)
{
    // The encoded text is plain ASCII, so Latin-1 reads it without loss. For a mail address "a?b"
    // becomes "a%3Fb", and the question mark opens no parameters.
    return {start + QString::fromLatin1(QUrl::toPercentEncoding(text, kept))};
}

QUrl searchLink(const QString& service, const QString& address)
{
    return encodedLink(service + "?q=", address, "!*'()");
}

} // namespace

QUrl telephoneLink(const QString& number)
{
    return encodedLink("tel:", number, "+()");
}

QUrl mailLink(const QString& address)
{
    return encodedLink("mailto:", address, "@+'");
}

QUrl mapsLink(const QString& address, const Device& device, const Settings& settings)
{
    return device.isApple() ? searchLink(settings.appleMapsUrl, address) : webMapsLink(address, settings);
}

QUrl webMapsLink(const QString& address, const Settings& settings)
{
    const QString& service = settings.webMapsUrl;
    // The base may end in a slash or not; one stands before "maps" either way.
    return searchLink(service + (service.endsWith('/') ? "maps" : "/maps"), address);
}

} // namespace qv
