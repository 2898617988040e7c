#pragma once

#include "widgets/popups/PopupBox.h"

namespace qv {

/// The box of editors, menus, pickers, loading screens and notices: a PopupBox with a sizing mode and a
/// placement.
class QVOverlayBox : public PopupBox {
    Q_OBJECT
public:
    enum SizeType {
        SIZE_AUTO = 1, ///< Width from the window's, height from the content.
        SIZE_PERCENT,  ///< Percentages of the window's size.
        SIZE_SET,      ///< Pixels.
        SIZE_WRAP,     ///< Both from the content.
    };
    enum PositionType {
        POS_CENTER = 1, ///< In an upright window: within its top square, clear of the soft keyboard.
        POS_TOP,
        POS_BOTTOM, ///< Above the tab bar.
    };

    struct Options {
        /// A message at the top of the content column.
        QString content;
        SizeType sizeType = SIZE_SET;
        /// Percent or pixels, as the mode says. Under SIZE_AUTO and SIZE_WRAP a width replaces the computed
        /// one.
        int width = -1;
        int height = -1;
        PositionType positionType = POS_CENTER;
        QPoint offset;
        /// Keeps a box from growing absurdly wide on a tablet.
        int maxWidth = QWIDGETSIZE_MAX;
        /// Makes `height` an upper bound, so that a short list leaves no empty space.
        bool shrinkToContent = false;
        bool closeOnBackKey = false;
    };

    explicit QVOverlayBox(const Options& options);

    PositionType positionType() const { return _options.positionType; }
    void setPositionType(PositionType position);
    /// The part of the window's top that a system status bar covers.
    void setTopInset(int inset);

protected:
    QRect _geometryIn(QSize window) const override;

private:
    QSize _sizeIn(QSize window) const;
    int _topIn(QSize window, int height) const;

    Options _options;
    int _topInset = 0;
};

} // namespace qv
