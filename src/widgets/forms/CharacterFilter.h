#pragma once

#include <QRegularExpression>
#include <QValidator>

namespace qv {

/// Drops unwanted characters as they are typed or pasted, where a pattern would refuse the whole paste.
class CharacterFilter : public QValidator {
public:
    /// `allowed` is written as within the brackets of a regular expression.
    CharacterFilter(const QString& allowed, QObject* parent)
        : QValidator(parent), _unwanted("[^" + allowed + ']')
    {}

    State validate(QString& text, int& cursor) const override
    {
        cursor = int(text.left(cursor).remove(_unwanted).size());
        text.remove(_unwanted);
        return Acceptable;
    }

private:
    QRegularExpression _unwanted;
};

} // namespace qv
