#pragma once

#include <QSet>

#include <utility>

namespace qv {

/// The change-log entries that one run of the commit stage keeps out of its cycles, by entry id.
///
/// An entry whose relation names a record that has no server id yet, or whose set-back link replaced one,
/// waits while the others are committed, and is then tried once more. One that must wait again, and the
/// entries of a batch that the server neither settled nor accepted, are held over to the next run.
class LeftOutEntries {
public:
    /// What the next batch leaves out.
    QSet<qint64> entries() const { return _waiting + _heldOver; }
    bool anyWaiting() const { return !_waiting.isEmpty(); }

    /// The entry waits for the target of a relation; held over when it has waited once already.
    void waitForTarget(qint64 entry) { (_retried.contains(entry) ? _heldOver : _waiting).insert(entry); }
    /// The waiting entries join the cycles again, for their last try in this run.
    void retryWaiting() { _retried.unite(std::exchange(_waiting, {})); }
    void holdOver(qint64 entry) { _heldOver.insert(entry); }

private:
    QSet<qint64> _waiting;
    /// Entries that have waited once. Should they wait again, their target is being kept out.
    QSet<qint64> _retried;
    QSet<qint64> _heldOver;
};

} // namespace qv
