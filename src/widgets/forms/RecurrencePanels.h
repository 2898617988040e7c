#pragma once

#include "calendar/SeriesConfig.h"

#include <QWidget>

class QRadioButton;
class QVBoxLayout;

namespace qv {

/// The controls of one type of recurrence, in rows that read as sentences. This class is the panel of
/// "None", which has no rows.
class RecurrencePanel : public QWidget {
    Q_OBJECT
public:
    RecurrencePanel();

    /// The members of the configuration besides its `type`.
    virtual Value settings() const { return Value::record(); }
    /// The message for the first thing that is missing; empty when nothing is.
    virtual QString problem() const { return {}; }

protected:
    /// A row that wraps where it must.
    void _addRow(const QList<QWidget*>& controls);
    /// A row behind a radio button. Of a panel's options one is chosen: at first, its first.
    QRadioButton* _addOption(const QString& text, const QList<QWidget*>& controls = {});

private:
    QVBoxLayout* _rows;
};

/// The panel of `type`, filled from `shown` when that is of the same type.
RecurrencePanel* newRecurrencePanel(SeriesConfig::Type type, const SeriesConfig& shown);

} // namespace qv
