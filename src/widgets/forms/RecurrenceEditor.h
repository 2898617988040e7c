#pragma once

#include "calendar/SeriesConfig.h"

#include <QWidget>

namespace qv {

class ISelectBox;
class RecurrencePanel;

/// The controls that say how an event repeats: the choice of a type over that type's panel. Hidden panels
/// keep what was entered in them.
class RecurrenceEditor : public QWidget {
    Q_OBJECT
public:
    explicit RecurrenceEditor(const SeriesConfig& shown);

    /// The chosen type's name as `type`, with just the members of SeriesConfig that its option needs.
    Value configuration() const;
    /// What the user must still enter; empty when the configuration is sound.
    QString problem() const;
    void showChosenPanel();

private:
    ISelectBox* _type;
    /// By type.
    QList<RecurrencePanel*> _panels;
};

} // namespace qv
