#include "shell/Main.h"

#include "platform/Device.h"
#include "screens/ScreenTable.h"
#include "shell/HardwareKeys.h"
#include "widgets/controls/DragScrolling.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/style/Art.h"

namespace qv {
namespace {

constexpr int iOS7StatusBarHeight = 40;

struct TabDefinition {
    const char* key;
    const char* label;
    ScreenId firstScreen;
};

/// In the order of `Tab`.
constexpr TabDefinition tabDefinitions[] = {
    {"search", "Home", ScreenId::Login},
    {"events", "Calendar", ScreenId::Calendar},
    {"contact_accounts", "Accounts", ScreenId::Accounts},
    {"contacts", "Contacts", ScreenId::Contacts},
    {"more", "Settings", ScreenId::Settings},
};

/// The first widget that is made, so the theme is settled here.
std::unique_ptr<QVTabbedViewNavigator> themedTabs(const Device& device)
{
    theme::apply(device.runtimeDPI());
    return std::make_unique<QVTabbedViewNavigator>();
}

} // namespace

Main::Main(const Settings& settings, Clock& clock, HttpClient& http, Device& device, const Storage& storage)
    : _tabs(themedTabs(device)), _popups(*this, clock, device.isIOS7() ? iOS7StatusBarHeight : 0),
      _screens(*_tabs, _popups), _core({settings, clock, http, device, _popups, _screens}, storage),
      _context{_core.app,         _core.db,       _core.dm, _core.qvapi, _core.qvsync,
               _core.controllers, _core.identity, clock,    device,      settings,
               _popups,           *_tabs,         *this}
{
    provideContext(&_context);
    setWindowTitle("QuorVane");
    setWindowIcon(Art::applicationIcon());
    resize(device.applicationSize());
    create();
    new DragScrolling(this);
    new HardwareKeys(_context);
    connect(&_popups, &PopupService::userActivity, this, [this] { _core.app.setActivity(); });

    _addTabs();
    // Otherwise the first input would take the focus, and raise the soft keyboard.
    setFocus();
    _core.app.start();
}

/// Widgets use the services to the last, so they go first.
Main::~Main()
{
    _popups.clear();
    _tabs.reset();
    provideContext(nullptr);
}

void Main::_addTabs()
{
    _tabs->setParent(this);
    _tabs->resize(size());
    for (const TabDefinition& tab : tabDefinitions) {
        const QVViewNavigator& navigator = _tabs->addTab(tab.key, tab.label, viewClassOf(tab.firstScreen));
        connect(&navigator, &QVViewNavigator::searchRequested, this, &Main::_search);
    }
    _tabs->selectTab(Tab::Home);
}

void Main::_search(const QString& term)
{
    const Value data = Value::record({{"searchTerm", term}});
    const ScreenKind active = _tabs->activeView()->kind;
    QVViewNavigator& navigator = _tabs->selectedNavigator();
    if (active == ScreenKind::SearchResults || active == ScreenKind::Bookmarks)
        navigator.replaceView(viewClassOf(ScreenId::SearchResults), data);
    else
        navigator.pushView(viewClassOf(ScreenId::SearchResults), data);
}

/// No layout: the content must never dictate a smallest size to the window.
void Main::resizeEvent(QResizeEvent*)
{
    _tabs->resize(size());
}

} // namespace qv
