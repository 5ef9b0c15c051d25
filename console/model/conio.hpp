#pragma once
// The text-mode console operations the program is written against, named
// after the platform's own. They are this project's: the Session opens the
// console on the display and keyboard of whichever backend the program is
// linked with, one per edition under console/ (session_console.hpp), and the
// operations act on the console that is open.

#include <span>

#include "console/model/word_reader.hpp"

namespace console {

class Console;
class Platform;

class Session {
  public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Shows the last of the screen and puts the display back. Returns the
    // exit status: 0, or 1 when the screen could not be written, which the
    // backend then explains.
    int close();

  private:
    Platform* platform_ = nullptr;
    Console* console_ = nullptr;  // while open
};

// The console the operations act on, or none: the Session sets it.
void attach(Console* console);

}  // namespace console

// The foreground becomes the colour (0 to 15; bit 7 blinks); the background stays.
void textcolor(int colour);
// Blanks the whole screen in the current attribute and puts the cursor home.
void clrscr();
// Moves the cursor to column x, row y; a position off the screen is ignored.
void gotoxy(int x, int y);
// Writes the code page 850 text at the cursor as it stands: nothing in it is
// taken for a format. The text stays constant for the life of the program.
void cprintf(const char* text);
// Reads one word with echo into `word`, zero-terminated, keeping as much as
// fits. A blank after the word so far is kept in it when
// `continues_past_blank` says a longer word may follow.
void cscanf(std::span<char> word, console::ContinuesPastBlank continues_past_blank);
// Lowers the capitals A to Z in place; every other byte stays. Returns `text`.
char* strlwr(char* text);
