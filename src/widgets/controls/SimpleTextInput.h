#pragma once

#include <QLineEdit>

namespace qv {

/// The one-line text input. Give it an accessible name: its caption, as a rule.
class SimpleTextInput : public QLineEdit {
    Q_OBJECT
public:
    explicit SimpleTextInput(const QString& name = {});
};

} // namespace qv
