#pragma once

#include "support/Response.h"

#include <QWidget>

namespace qv {

class Label;

/// The heading of a section: a title on the left and, when it has a text, an action on the right.
class ListSubHeader : public QWidget {
public:
    explicit ListSubHeader(const QString& label = {}, const QString& actionText = {}, Action action = {});

    QString label() const;
    void setLabel(const QString& label);

private:
    Label* _label;
};

} // namespace qv
