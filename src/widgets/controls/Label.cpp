/*
 * Measures and paints plain text with its own line breaking in place of QLabel's. The size hints
 * and paintEvent() all break lines through _breakLines(), so the height a layout is told matches
 * what is drawn at that width.
 */
#include "widgets/controls/Label.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace qv {
namespace {
constexpr int unboundedWidth = 100'000;
constexpr double lineSpacing = 1.08;
} // namespace

Label::Label(const QString& text, Text style, const QColor& color) : _color(color)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(theme::font(style));
    setText(text);
}

void Label::setColor(const QColor& color)
{
    _color = color;
    update();
}

void Label::setMaxLines(int lines)
{
    _maxLines = lines;
    // A single line has no height that depends on its width, and QLabel takes that from the word
    // wrap.
    setWordWrap(lines != 1);
    updateGeometry();
}

QSize Label::sizeHint() const
{
    return _sizeFor(unboundedWidth);
}

QSize Label::minimumSizeHint() const
{
    // No minimum width, so long text cannot push a layout wider.
    return QSize(0, fontMetrics().height()).grownBy(contentsMargins());
}

int Label::heightForWidth(int width) const
{
    return _sizeFor(width).height();
}

QSize Label::_sizeFor(int width) const
{
    // The style must have set the font before it is measured.
    ensurePolished();
    const QMargins edges = contentsMargins();
    QTextLayout layout;
    return _breakLines(layout, width - edges.left() - edges.right()).grownBy(edges);
}

QSize Label::_breakLines(QTextLayout& layout, int width) const
{
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A single line shows line breaks as spaces, so the text after them is not lost.
    const QChar lineBreak = _maxLines == 1 ? QChar::Space : QChar::LineSeparator;
    layout.setText(text().replace("\r\n", "\n").replace('\n', lineBreak));
    layout.setFont(font());
    layout.setTextOption(option);

    const int lineHeight = fontMetrics().height();
    const int step = qRound(lineHeight * lineSpacing);
    double widest = 0;
    layout.beginLayout();
    while (_maxLines == 0 || layout.lineCount() < _maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, line.lineNumber() * step));
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // A font height of 20 gives a step of 22, so three lines take 20 + 2 * 22 = 64. Empty text
    // still takes one line. The width is rounded up so that the text fits the width it asked for.
    return {qCeil(widest), lineHeight + std::max(layout.lineCount() - 1, 0) * step};
}

void Label::paintEvent(QPaintEvent*)
{
    const QRect area = contentsRect();
    QTextLayout layout;
    // Capped at the area, so that text too tall for it starts at the top and loses its end.
    const int height = std::min(_breakLines(layout, area.width()).height(), area.height());
    const QPoint origin =
        QStyle::alignedRect(layoutDirection(), alignment(), {area.width(), height}, area).topLeft();

    QPainter painter(this);
    painter.setPen(_color.isValid() ? _color : palette().color(foregroundRole()));
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const bool cut =
            index == _maxLines - 1 && line.textStart() + line.textLength() < layout.text().size();
        if (!cut) {
            line.draw(&painter, origin);
            continue;
        }
        // The last line is drawn from its start with all the text that follows, so that
        // elidedText() finds it too long and adds the ellipsis.
        const QString rest = layout.text().mid(line.textStart()).replace(QChar::LineSeparator, QChar::Space);
        painter.drawText(line.rect().translated(origin), int(alignment() & Qt::AlignHorizontal_Mask),
                         fontMetrics().elidedText(rest, Qt::ElideRight, area.width()));
    }
}

ElidedLabel::ElidedLabel(const QString& text, Text style, const QColor& color) : Label(text, style, color)
{
    setMaxLines(1);
}

} // namespace qv
