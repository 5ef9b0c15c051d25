/*
 * Defines the single shared call table, filled with the system's functions.
 */
#include "console/windows/win32.hpp"

namespace console::windows {

Win32 win32;

}  // namespace console::windows
