#pragma once

namespace qv::bench {

class Client;

/// Seconds from a user's action until what it asked for is on screen, and the scan measured just before,
/// medians of several tries.
struct ScreenTime {
    double seconds = 0;
    double scan = 0;
    double overScan() const { return seconds / scan; }
};

struct ScreenTimes {
    /// The first page and total of the own contacts, sorted by name, in a new contacts list.
    ScreenTime list;
    /// The dashboard's five figures.
    ScreenTime dashboard;
    /// One keystroke in a contact picker, until its rows show.
    ScreenTime picker;
    /// A search of every object, with totals.
    ScreenTime search;
    /// A contact's form.
    ScreenTime record;
};

/// Works the signed-in client's screens.
ScreenTimes measureScreens(Client& client, int runs, qint64 contacts);

} // namespace qv::bench
