/*
 * Compile-time constants for the program's start and logging; a starting instance uses the id,
 * message and 5000 ms limit here to reach one already running.
 */
#pragma once

// Fixed identity of the program.
namespace AppInfo {
inline constexpr char productName[] = "Halvex Tavrin Air";
inline constexpr char buildVersion[] = "1.1.7.5018";
inline constexpr char singleInstanceId[] = "HalvexVeltoUiApp";
inline constexpr char wakeUpMessage[] = "Wake up!";
inline constexpr int wakeUpTimeoutMs = 5000;
inline constexpr char stigOption[] = "-stig";
inline constexpr char logFolderName[] = "veltolog";
inline constexpr char logFileTimeFormat[] = "yyyy-MM-ddThh-mm-ss";
} // namespace AppInfo
