// The Windows headers that the Win32 backend and its tools use, included in
// the order they build on each other, without the min and max macros.
#ifndef YOMIRAN_DEMO_UI_WIN32_WINDOWS_API_H_
#define YOMIRAN_DEMO_UI_WIN32_WINDOWS_API_H_

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h.
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
// Dialog::SetWindowText is no Win32 A/W name; the code here calls the W
// functions by name.
#undef SetWindowText

#endif  // YOMIRAN_DEMO_UI_WIN32_WINDOWS_API_H_
