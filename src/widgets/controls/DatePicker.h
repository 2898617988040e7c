#pragma once

#include "support/Events.h"
#include "widgets/controls/Tappable.h"

#include <QDate>

namespace qv {

class Label;

/// A date field that cannot be typed into: a tap opens the date spinner with Save and Cancel.
class DatePicker : public Tappable {
    Q_OBJECT
public:
    enum class FieldType { Input, Label };

    /// `name` says what the date is for, above the spinner and to a screen reader. `value` is any text that
    /// `strtotime` reads, or empty.
    explicit DatePicker(const QString& name, const QString& value = {}, FieldType type = FieldType::Input);

    /// The text on display.
    QString value() const;
    /// Emits `changed`.
    void setValue(const QString& value);
    /// Changes only what is on display, and emits nothing.
    void setText(const QString& text);
    /// "Y-m-d"; empty when there is no date.
    QString dbvalue() const;
    /// The day on display; today when there is none.
    QDate date() const;

    QSize sizeHint() const override;

signals:
    /// The program has set the value.
    void changed(const qv::DatePickerEvent& event);
    /// The user has chosen a date, and the spinner has closed.
    void saved(const qv::DatePickerEvent& event);

private:
    void _open();
    void _save(QDate chosen);

    Label* _fieldObj;
    QString _dbvalue;
};

} // namespace qv
