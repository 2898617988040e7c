/*
 * Works out where an overlay goes: _sizeIn() applies the sizing mode, _topIn() the placement, and
 * _geometryIn() then holds the result inside the window. Setters replace the box at once if it is
 * open; before that they only store their value.
 */
#include "widgets/popups/QVOverlayBox.h"

#include "widgets/controls/Label.h"

namespace qv {
namespace {

constexpr int defaultSide = 199;
constexpr double autoWidthShare = 0.7;
constexpr int autoWidthExtra = 40;
constexpr Dp bottomClearance{68};

/// Keeps a span inside `room`, and away from its ends where there is space for that.
int keptInside(int start, int length, int room)
{
    // The gap is at most half the spare room, so the clamp's lower bound cannot exceed its upper
    // one. A length of 390 in a room of 400 has a gap of 5 at most.
    const int gap = std::min<int>(space::m, (room - length) / 2);
    return std::clamp(start, gap, room - length - gap);
}

} // namespace

QVOverlayBox::QVOverlayBox(const Options& options) : _options(options)
{
    closeOnBackKey = options.closeOnBackKey;
    if (!options.content.isEmpty())
        addItem(new Label(options.content));
}

void QVOverlayBox::setPositionType(PositionType position)
{
    _options.positionType = position;
    setSize();
}

void QVOverlayBox::setTopInset(int inset)
{
    _topInset = inset;
    setSize();
}

QRect QVOverlayBox::_geometryIn(QSize window) const
{
    // A window smaller than its margins would give a negative size; this makes it 0.
    const QSize size = _sizeIn(window).boundedTo(window).expandedTo({0, 0});
    const int left = (window.width() - size.width()) / 2 + _options.offset.x();
    return {QPoint(keptInside(left, size.width(), window.width()),
                   keptInside(_topIn(window, size.height()), size.height(), window.height())),
            size};
}

QSize QVOverlayBox::_sizeIn(QSize window) const
{
    const SizeType sizeType = _options.sizeType;
    const int width = _options.width;
    const int height = _options.height;
    QSize size = window.shrunkBy(margins(space::m));
    // A width of -1 means none was given. Under SIZE_AUTO a 400 wide window then yields 0.7 * 400
    // + 40 = 320.
    if (sizeType == SIZE_PERCENT)
        size = {width * window.width() / 100, height * window.height() / 100};
    else if (sizeType == SIZE_SET)
        size = {width > -1 ? width : defaultSide, height > -1 ? height : defaultSide};
    else if (width > -1)
        size.setWidth(std::min(size.width(), width));
    else if (sizeType == SIZE_WRAP)
        size.setWidth(std::min(size.width(), sizeHint().width()));
    else
        size.setWidth(int(autoWidthShare * window.width()) + autoWidthExtra);

    // A 100 wide window would yield 110 under SIZE_AUTO and is held to 100 here. The width must be
    // final before the content height is measured for it.
    size.setWidth(std::min({size.width(), _options.maxWidth, window.width()}));
    if (_options.shrinkToContent || sizeType == SIZE_AUTO || sizeType == SIZE_WRAP)
        size.setHeight(std::min(size.height(), _contentHeight(size.width())));
    return size;
}

int QVOverlayBox::_topIn(QSize window, int height) const
{
    switch (_options.positionType) {
    case POS_TOP: return _topInset + space::xl;
    case POS_BOTTOM: return window.height() - bottomClearance - height + _options.offset.y();
    case POS_CENTER: break;
    }
    // In a 400 by 800 window a box 200 high starts at (400 - 200) / 2 = 100, not at 300.
    return (std::min(window.width(), window.height()) - height) / 2 + _options.offset.y();
}

} // namespace qv
