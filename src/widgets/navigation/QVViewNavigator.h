#pragma once

#include "widgets/navigation/Screen.h"
#include "widgets/navigation/ScreenTransition.h"

#include <vector>

namespace qv {

class HeaderBand;

/// One tab: the header band over a stack of screens, of which only the top one exists as a widget.
/// Every operation takes effect at once. A screen that leaves is deleted later, so it may be the caller.
class QVViewNavigator : public QWidget {
    Q_OBJECT
public:
    QVViewNavigator(QString obj, ViewClass firstView);

    /// The tab's key, which names its icon.
    const QString obj;

    /// Null while the tab is empty.
    Screen* activeView() const { return _activeView; }
    int length() const { return int(_stack.size()); }

    void pushView(ViewClass viewClass, const Value& data = {}, std::optional<FromView> fromView = {});
    void replaceView(ViewClass viewClass, const Value& data = {});
    /// Does nothing on the first screen.
    void popView();
    void popToFirstView();
    /// Leaves the tab empty until it is next activated.
    void popAll();
    /// The tab has been selected: shows its first screen if it is empty, else resumes the active one.
    void activate();

    void setConnectionStatus();
    void showUsername();
    void hideUsername();
    void showSearch();
    void hideSearch();
    void focusSearch();
    void clearSearch();

signals:
    void activeViewChanged();
    void searchRequested(const QString& term);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        ViewClass viewClass;
        Value data;
        std::optional<FromView> fromView;
    };

    void _change(Transition transition, const Action& changeStack);
    void _release();
    void _build();
    void _dressFor(const Screen& view);

    ViewClass _firstView;
    std::vector<Entry> _stack;
    Screen* _activeView = nullptr;
    HeaderBand* _band;
    QWidget* _contentGroup;
};

} // namespace qv
