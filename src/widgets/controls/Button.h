#pragma once

#include "widgets/controls/Tappable.h"

#include <QPixmap>

namespace qv {

/// A labelled button. The label is plain text: "&" is shown, and it is elided when it does not fit.
class Button : public Tappable {
    Q_OBJECT
public:
    enum class Look {
        Primary,      ///< Filled with the brand colour: the one main action.
        Secondary,    ///< Grey: Cancel and its kin.
        Tinted,       ///< Brand text on a pale tint: further actions.
        Outlined,     ///< Brand text on a white card.
        Link,         ///< The label alone.
        BarPrimary,   ///< White, on the action bar.
        BarSecondary, ///< Translucent, on the action bar.
        BarLink,      ///< White label alone, on the action bar.
    };

    explicit Button(const QString& label = {}, Look look = Look::Secondary);

    QString label() const { return _label; }
    void setLabel(const QString& label);
    /// A picture before the label, drawn in the label's colour.
    void setArt(const QString& name);
    /// Lower, and in a smaller type: for bars and rows.
    void setCompact();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _artWidth() const;

    QString _label;
    QColor _ink;
    QPixmap _art;
    int _height = metric::control;
    int _padding = space::l;
};

/// A link inside content.
class TextButton : public Button {
public:
    explicit TextButton(const QString& label = {});
};

/// The prominent button of an action bar; the red one is a screen's main action.
class QVButton : public Button {
public:
    explicit QVButton(bool isRed = false);

    const bool isRed;
};

namespace QVButtonFactory {
QVButton* newButton(bool isRed = false);
}

} // namespace qv
