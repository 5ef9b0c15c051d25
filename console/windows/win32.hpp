/*
 * Keeps one replaceable pointer per Win32 call, each starting out as the system function of the
 * same name, so a default-made table works with no setup. Code that calls through win32 follows
 * whatever a member holds at that moment. A call written with the plain global name, as in
 * explain_failure, does not pass through the table.
 */
#pragma once
// The Win32 calls the console makes, in one table, so that a test can play
// the console's buffer, its keys, a pipe or a file below them; the
// program's table holds the system's own functions.

#include <windows.h>

namespace console::windows {

struct Win32 {
    // decltype copies the exact signature, calling convention included, so a replacement that
    // differs in either does not compile. The leading :: is needed because inside the struct the
    // bare name means the member.
    decltype(&::GetStdHandle) GetStdHandle = ::GetStdHandle;
    decltype(&::GetFileType) GetFileType = ::GetFileType;
    decltype(&::GetConsoleMode) GetConsoleMode = ::GetConsoleMode;
    decltype(&::SetConsoleMode) SetConsoleMode = ::SetConsoleMode;
    decltype(&::GetConsoleScreenBufferInfo) GetConsoleScreenBufferInfo =
        ::GetConsoleScreenBufferInfo;
    decltype(&::GetConsoleCursorInfo) GetConsoleCursorInfo = ::GetConsoleCursorInfo;
    decltype(&::SetConsoleCursorInfo) SetConsoleCursorInfo = ::SetConsoleCursorInfo;
    decltype(&::SetConsoleCursorPosition) SetConsoleCursorPosition = ::SetConsoleCursorPosition;
    decltype(&::SetConsoleTextAttribute) SetConsoleTextAttribute = ::SetConsoleTextAttribute;
    decltype(&::ReadConsoleOutputAttribute) ReadConsoleOutputAttribute =
        ::ReadConsoleOutputAttribute;
    // The W is spelled out because windows.h makes the unsuffixed name a macro that follows the
    // UNICODE setting.
    decltype(&::WriteConsoleOutputW) WriteConsoleOutputW = ::WriteConsoleOutputW;
    decltype(&::WriteConsoleOutputCharacterW) WriteConsoleOutputCharacterW =
        ::WriteConsoleOutputCharacterW;
    decltype(&::WriteConsoleOutputAttribute) WriteConsoleOutputAttribute =
        ::WriteConsoleOutputAttribute;
    decltype(&::FillConsoleOutputCharacterW) FillConsoleOutputCharacterW =
        ::FillConsoleOutputCharacterW;
    decltype(&::FillConsoleOutputAttribute) FillConsoleOutputAttribute =
        ::FillConsoleOutputAttribute;
    decltype(&::FlushConsoleInputBuffer) FlushConsoleInputBuffer = ::FlushConsoleInputBuffer;
    decltype(&::ReadConsoleInputW) ReadConsoleInputW = ::ReadConsoleInputW;
    decltype(&::GetConsoleProcessList) GetConsoleProcessList = ::GetConsoleProcessList;
    decltype(&::SetConsoleCtrlHandler) SetConsoleCtrlHandler = ::SetConsoleCtrlHandler;
    decltype(&::WaitForSingleObject) WaitForSingleObject = ::WaitForSingleObject;
    decltype(&::ReadFile) ReadFile = ::ReadFile;
    decltype(&::WriteFile) WriteFile = ::WriteFile;
    decltype(&::SetFilePointerEx) SetFilePointerEx = ::SetFilePointerEx;
    decltype(&::PeekNamedPipe) PeekNamedPipe = ::PeekNamedPipe;
    decltype(&::GetTickCount64) GetTickCount64 = ::GetTickCount64;
    decltype(&::Sleep) Sleep = ::Sleep;
};

// The table the console calls through.
extern Win32 win32;

}  // namespace console::windows
