#pragma once

#include "support/Response.h"

namespace qv {

/// What differs from one deployment to the next. Read once, from an INI file with top-level keys of these
/// names. Each line above the first section other than "[General]" is one of them as `key=value`, a comment
/// that begins with ";" or "#", or blank. A value may stand in double quotes, which are taken off.
struct Settings {
    /// Required. The API's address, ending in "/". HTTPS, except on loopback.
    QString urlBase;
    /// Required. The key by which the service knows this client.
    QString api_key;
    /// Required. Scheme and host of the reachability probe, and maybe a port: no path, no final "/".
    QString siteUrl;

    /// The customer-support telephone number, as shown.
    QString supportPhone;
    /// The application's pages in the two stores.
    QString androidStoreUrl;
    QString appleStoreUrl;
    /// Base addresses of the maps searches, for Apple devices and for all others.
    QString appleMapsUrl = "https://maps.apple.com/";
    QString webMapsUrl = "https://maps.google.com";
    /// A PEM file of certificate authorities to trust besides the system's.
    QString caFile;

    /// Fails with one line that names the unreadable file, or the missing or malformed key with the line that
    /// it is on, or a line that is not a setting.
    static ResponseOf<Settings> load(const QString& path);
};

} // namespace qv
