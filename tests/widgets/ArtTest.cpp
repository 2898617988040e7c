/*
 * Checks that pictures load at each screen density, that unknown names give empty results, and
 * that tinting keeps pixels valid.
 */
#include "widgets/style/Art.h"

#include "widgets/style/Theme.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Art, EveryDensityHasItsOwnPicturesAndAMissingNameIsNoError)
{
    for (const int density : {160, 240, 320}) {
        SCOPED_TRACE(density);
        theme::apply(density);
        EXPECT_EQ(Art::pixmap("icon_phone_events_down").height(), dp(26));
        EXPECT_FALSE(Art::pixmap("qv_logo_mobile_<dpi>_header").isNull());
        EXPECT_EQ(Art::frames("running_<dpi>").size(), 12);
        EXPECT_TRUE(Art::tinted("icon_phone_nothing", color::brand, 20).isNull());
        EXPECT_TRUE(Art::frames("nothing").isEmpty());
    }
}

TEST(Art, AScaledPictureIsTintedWithoutFringes)
{
    theme::apply(240);
    const QImage image = Art::tinted("icon_search", color::brand, 27).toImage();
    // The cast below relies on 32-bit pixels. In premultiplied form no colour channel may exceed
    // alpha: red 120 with alpha 100 would show as a bright fringe.
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(image.height() / 2));
    EXPECT_TRUE(
        std::all_of(line, line + image.width(), [](QRgb pixel) { return qRed(pixel) <= qAlpha(pixel); }));
}

} // namespace
} // namespace qv
