#pragma once

#include "app/Core.h"
#include "shell/ScreenHost.h"
#include "widgets/Context.h"
#include "widgets/popups/PopupService.h"

#include <QWidget>

namespace qv {

/// The application's one window. It makes every service once, wires them to the tabs and the pop-ups, and
/// starts them. What it is handed must outlive it, and only one may exist at a time.
class Main : public QWidget {
    Q_OBJECT
public:
    Main(const Settings& settings, Clock& clock, HttpClient& http, Device& device, const Storage& storage);
    ~Main() override;

    Core& core() { return _core; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _addTabs();
    void _search(const QString& term);

    std::unique_ptr<QVTabbedViewNavigator> _tabs;
    PopupService _popups;
    ScreenHost _screens;
    Core _core;
    Context _context;
};

} // namespace qv
