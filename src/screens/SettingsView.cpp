/*
 * Builds the settings tab and carries out its actions. createChildren() lays out the rows and the
 * two buttons, then fills in the sync time through refreshPage(). Signing out takes two steps:
 * _logOut() lets a screen with unsaved changes ask first, and _signOut() then checks the sync
 * before it ends the session.
 */
#include "screens/SettingsView.h"

#include "app/QVApp.h"
#include "support/Identity.h"
#include "support/Values.h"
#include "sync/QVSync.h"
#include "widgets/controls/Card.h"
#include "widgets/dashboard/ItemRenderers.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"

#include <QVBoxLayout>

namespace qv {
namespace {

QString lastSyncText(const Profile& profile)
{
    const Value& lastSync = profile["last_sync_date"];
    if (empty(lastSync))
        return "N/A";
    // The stored time is the server's; it is converted with the profile's time zone, so the row
    // reads in the user's own time.
    return pdate("n/j/Y g:i A", convertDateToSeconds(lastSync.text(), Shift::FromServer, profile.timeZone()));
}

Button* newButton(const QString& label, const QString& art, Button::Look look)
{
    auto* button = new Button(label, look);
    button->setArt(art);
    button->setFixedHeight(metric::row);
    return button;
}

} // namespace

SettingsView::SettingsView() : QVView(ScreenKind::Settings)
{
    setTitle("SETTINGS");
    _limitContentWidth(metric::readingWidth);
}

void SettingsView::createChildren()
{
    QVView::createChildren();
    auto* syncButton = newButton("Sync Now", "icon_sync", Button::Look::Primary);
    auto* logoutButton = newButton("Log Out", "icon_log_out", Button::Look::Outlined);
    connect(syncButton, &Button::clicked, this, &SettingsView::_syncNow);
    connect(logoutButton, &Button::clicked, this, &SettingsView::_logOut);

    contentArea()->addWidget(_buildLinkList());
    contentArea()->addSpacing(space::s);
    contentArea()->addWidget(syncButton);
    contentArea()->addWidget(logoutButton);
    // Comes last because it writes to `_lastSync`, which _buildLinkList() sets.
    refreshPage();
}

QWidget* SettingsView::_buildLinkList()
{
    using enum IconRow::Leads;
    auto* list = new Card;
    auto* pin = list->add(new SettingsItemRenderer("Setup/Change Pin Code", Somewhere));
    connect(pin, &Tappable::clicked, this, &SettingsView::_setupPin);
    _lastSync = list->add(new SettingsItemRenderer("Last Successful Sync", Nowhere));
    list->add(new SettingsItemRenderer("App Version", Nowhere))->setMessage(QVApp::versionNo());
    return list;
}

void SettingsView::refreshPage()
{
    _lastSync->setMessage(lastSyncText(context.identity.profile));
}

void SettingsView::_setupPin()
{
    // An answer with neither an error nor true as its data shows nothing.
    App.openSetupPin(guarded(this, [this](const Response& response) {
        if (response.error)
            context.popups.alert(response.msg);
        else if (response.data == Value(true))
            context.popups.notify("Pin code saved.");
    }));
}

void SettingsView::_syncNow()
{
    PopupService& popups = context.popups;
    // The result tells only whether the sync began, so the cause of a refusal is looked for
    // afterwards, a lost connection first.
    if (context.qvsync.start(false, true))
        popups.closeAllOverlays([&popups] { popups.notify("Sync started."); });
    else if (App.isOffline())
        popups.alert("It appears you are not connected to the internet. Please try again later.");
    else
        popups.alert("Unable to start sync at this time. Please try again later.");
}

void SettingsView::_logOut()
{
    // Only here does a sign-out wait for the user: an invalid token or inactivity signs out regardless.
    if (Screen* unsaved = context.tabs.unsavedView())
        unsaved->askToLeave(guarded(this, [this] { _signOut(); }));
    else
        _signOut();
}

void SettingsView::_signOut()
{
    // Checked here and not in _logOut(), since the sync may have moved on while the user was being
    // asked. Both conditions must hold: a commit with an empty queue does not hold up the
    // sign-out.
    if (context.qvsync.isCommitting() && context.qvsync.changesQueued() > 0)
        context.popups.alert("You currently have pending changes. Please wait for the sync process to finish "
                             "before signing out.");
    else
        App.signOut();
}

void SettingsView::_determineBackButton()
{
    _addBackButton("BACK");
}

void SettingsView::_backButtonClick()
{
    // A tab is left by choosing another one, so the button selects Home instead of going back
    // through a navigator.
    context.tabs.selectTab(Tab::Home);
}

} // namespace qv
