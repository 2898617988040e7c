#pragma once

#include "database/Sql.h"

namespace qv {

/// Statements that run one after another, each under the key of its result.
class Batch {
public:
    using Entry = std::pair<QString, Sql>;

    Batch() = default;
    /// Under the keys "0", "1", ...
    Batch(const std::vector<Sql>& statements)
    {
        for (const Sql& sql : statements)
            add(sql);
    }

    Batch& add(const Sql& sql) { return add(QString::number(_entries.size()), sql); }
    Batch& add(const QString& key, const Sql& sql)
    {
        _entries.emplace_back(key, sql);
        return *this;
    }
    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace qv
