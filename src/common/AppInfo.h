#pragma once

// Fixed identity of the program.
namespace AppInfo {
inline constexpr char productName[] = "Halvex Tavrin Air";
// The installed desktop entry (without ".desktop"), which also names the icon.
inline constexpr char desktopId[] = "com.halvex.tavrin_air_setup";
// What the desktop calls the program: its menu entry's name.
inline constexpr char displayName[] = "Tavrin Air Wi-Fi Setup";
inline constexpr char buildVersion[] = "1.1.7.5018";
inline constexpr char singleInstanceId[] = "HalvexVeltoUiApp";
inline constexpr char wakeUpMessage[] = "Wake up!";
inline constexpr int wakeUpTimeoutMs = 5000;
inline constexpr char stigOption[] = "-stig";
inline constexpr char logFolderName[] = "veltolog";
inline constexpr char logFileTimeFormat[] = "yyyy-MM-ddThh-mm-ss";
} // namespace AppInfo
