#pragma once

#include "support/Response.h"

#include <QByteArray>

namespace qv {

/// Uncompresses gzip data. Fails when it is damaged, cut short, or would grow beyond `limit` bytes.
ResponseOf<QByteArray> gunzip(const QByteArray& compressed, qsizetype limit);

} // namespace qv
