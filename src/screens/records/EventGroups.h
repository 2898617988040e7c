#pragma once

/// The groups of the event screen, in their order.
namespace qv::eventGroups {

inline constexpr char core[] = "Event";
inline constexpr char purpose[] = "Event purpose and expected outcome";
inline constexpr char notes[] = "Call/Visit Notes";
inline constexpr char previousNotes[] = "Previous Call/Visit Notes";
inline constexpr char address[] = "Address";
inline constexpr char attendees[] = "Attendees";

} // namespace qv::eventGroups
