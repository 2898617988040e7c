#pragma once

#include "support/Guard.h"

#include <optional>

namespace qv {

class Dbhandler;

/// The ready-made texts that the fields of one object offer, read once and kept until `clear`.
/// A failed read is never reported: it counts as nothing to offer.
class QuickNotes {
public:
    using Texts = std::function<void(const QStringList&)>;

    QuickNotes(QString obj, Dbhandler& db, const CallbackOwner& scope);

    /// The fields that offer notes; empty until they have been loaded.
    QStringList fields() const { return _fields.value_or(QStringList()); }

    /// Both answer at once when they have loaded before.
    void loadFields(Texts done);
    /// All of the object's fields share the same notes.
    void loadNotes(Texts done);
    void clear();

private:
    void _load(std::optional<QStringList>& cache, const char* statement, Texts done);

    const QString _obj;
    Dbhandler& _db;
    CallbackOwner _callbacks;
    std::optional<QStringList> _fields;
    std::optional<QStringList> _notes;
    /// Counts the calls of `clear`, so that an answer from before one is not kept.
    int _clearings = 0;
};

} // namespace qv
