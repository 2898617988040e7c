/*
 * Looks for cut-off text by visiting the main screens and popups at eight window sizes and
 * measuring each visible label. One test goes through all scenes in a fixed order, each scene
 * starting from the screen that the one before has left. At every stop a picture is taken and the
 * labels are compared with the room they have. A failure names the scene and the text, and the
 * remaining scenes are still checked.
 */
#include "driver/Journey.h"
#include "widgets/controls/Label.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace qv {
namespace {

struct Form {
    // Becomes part of both the picture's file name and the test's name, so it may hold only
    // letters, digits and underscores, and no two forms may share one.
    const char* name;
    double dpi;
    QSize size;
};

/// Whatever lies in a table that the finger moves sideways may reach beyond the window.
bool scrollsSideways(const QWidget* widget)
{
    // Starts at the widget itself and climbs to the window. A scroll bar whose maximum is above 0
    // has content wider than its view.
    for (; widget; widget = widget->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
        if (area && area->horizontalScrollBar()->maximum() > 0)
            return true;
    }
    return false;
}

class LookTest : public testing::TestWithParam<Form> {
protected:
    /// Takes the picture, and checks that no label has less room than its text needs or leaves the window.
    void look(const QString& scene)
    {
        journey.screenshot("window-" + QString(GetParam().name) + '-' + scene);
        for (const Label* label : journey.window().findChildren<Label*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            // The label's right edge in the window's coordinates, which makes it comparable with
            // the window's width however deeply the label is nested.
            const int right = label->mapTo(&journey.window(), QPoint(label->width(), 0)).x();
            // A wrapping label grows downwards, so its height is measured against what its present
            // width calls for. A label on one line needs its full natural width.
            const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                                : label->width() >= label->sizeHint().width();
            EXPECT_TRUE(fits && (right <= journey.window().width() || scrollsSideways(label)))
                << scene << ": " << label->text();
        }
    }

    Journey journey{deviceOf(GetParam().dpi, GetParam().size)};
};

TEST_P(LookTest, NoTextIsCutOff)
{
    look("signin");
    journey.signIn();
    journey.app().setRecentItem("events", 1);
    journey.app().setRecentItem("contact_accounts", 1);
    journey.app().setRecentItem("contacts", 1);
    journey.core().identity.profile.set("last_sync_date", "2024-12-28 10:40:00");
    journey.tap("Settings tab");
    journey.popups().notify("Sync started.");
    look("settings");
    journey.tap("Home tab");
    journey.advance(std::chrono::seconds(3));
    look("dashboard");

    journey.tap("New Item");
    look("menu");
    journey.back();
    journey.popups().showProgressLoader("Downloading your accounts...")->setProgress(52);
    // These popups are opened by a call and not by a tap, so the layout has to settle before the
    // labels are measured.
    journey.settle();
    look("loading");
    // Removes the loader, which would otherwise still lie in the next picture together with the
    // question.
    journey.popups().closeAllOverlays();
    journey.popups().confirm("You have unsaved changes. Leave without saving them?", "Unsaved Changes", {});
    journey.settle();
    look("confirm");
    journey.tap("OK");

    journey.tap("Accounts tab");
    look("list");
    journey.tap("Lakeview Medical Center");
    look("record");
    journey.tap("Name");
    look("editor");
    journey.back();
    journey.popups().alert("The record could not be saved: the server is not reachable.");
    journey.settle();
    look("alert");
}

// The empty first argument leaves out the prefix, and the last one names each run after its form,
// as in `NoTextIsCutOff/phone240`. Sizes are in pixels: 480 at 240 dpi gives the same room as 320
// at 160, so the first two phones differ in density and hardly in layout.
INSTANTIATE_TEST_SUITE_P(
    , LookTest,
    testing::Values(Form{"phone160", 160, {320, 533}}, Form{"phone240", 240, {480, 800}},
                    Form{"phone320", 320, {720, 1280}}, Form{"phone160wide", 160, {533, 320}},
                    Form{"phone240wide", 240, {800, 480}}, Form{"phone320wide", 320, {1280, 720}},
                    Form{"tablet160", 160, {1024, 768}}, Form{"tablet160tall", 160, {768, 1024}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace qv
