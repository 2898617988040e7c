/*
 * Turns picture names into resource paths, pixmaps and icons for the density class that the theme
 * holds. A pixmap request goes through tinted(), which looks in Qt's shared pixmap cache first and
 * on a miss loads, scales and dyes the image.
 */
#include "widgets/style/Art.h"

#include "widgets/style/Theme.h"

#include <QPixmapCache>

namespace qv::Art {
namespace {

constexpr int finestDensity = 320;

QString pathAt(int density, QString name)
{
    const QString dpi = QString::number(density);
    return ":/assets/images/img" + dpi + '/' + name.replace("<dpi>", dpi) + ".png";
}

QImage load(const QString& name, int height)
{
    QImage own(path(name));
    if (own.isNull() || height <= 0 || height == own.height())
        return own;
    // Another height is scaled from the 320 art instead of the current class's, so that enlarging
    // loses less detail. The width follows in proportion.
    return QImage(pathAt(finestDensity, name)).scaledToHeight(height, Qt::SmoothTransformation);
}

QImage dyed(QImage image, const QColor& color)
{
    if (image.isNull() || !color.isValid())
        return image;
    QImage shape(image.size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(color);
    // The flat colour takes over the picture's alpha, so soft edges stay soft.
    shape.setAlphaChannel(image.convertToFormat(QImage::Format_Alpha8));
    return shape;
}

} // namespace

QString path(const QString& name)
{
    return pathAt(theme::density(), name);
}

QPixmap pixmap(const QString& name, int height)
{
    return tinted(name, {}, height);
}

QPixmap tinted(const QString& name, const QColor& color, int height)
{
    // The path contains the density, so a change of class does not bring back pictures of the old
    // one.
    const QString key =
        path(name) + QString::number(height) + (color.isValid() ? color.name(QColor::HexArgb) : "");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(dyed(load(name, height), color));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

QList<QPixmap> frames(const QString& name)
{
    const QPixmap strip = pixmap(name);
    const int side = strip.height();
    QList<QPixmap> frames;
    // A strip of 96 x 24 gives four frames, at 0, 24, 48 and 72. A null strip has width 0 and
    // gives an empty list.
    for (int left = 0; left < strip.width(); left += side)
        frames.append(strip.copy(left, 0, side, side));
    return frames;
}

QIcon applicationIcon()
{
    return QIcon(pathAt(finestDensity, "app_icon"));
}

} // namespace qv::Art
