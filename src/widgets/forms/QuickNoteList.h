#pragma once

#include <QString>

#include <functional>

namespace qv {

class StandardModel;

/// Offers the model's quick notes in a box of their own. "Insert Note" closes it and calls `insert` with the
/// chosen note, which is empty when none was chosen.
void showQuickNotes(StandardModel& model, std::function<void(const QString& note)> insert);

} // namespace qv
