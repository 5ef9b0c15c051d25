#pragma once
// The text-mode console operations the program is written against. A
// Session opens the console on the standard input and output and closes it
// when it goes; the operations act on the session that is open.

#include <span>

#include "console/model/word_reader.hpp"

namespace console {

class Session {
  public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Shows the last of the screen and puts the terminal back. Returns the
    // exit status: 0, or 1 when the screen could not be written, which one
    // line on the standard error then explains.
    int close();
};

}  // namespace console

// The foreground becomes the colour (0 to 15; bit 7 blinks); the background stays.
void textcolor(int colour);
// Blanks the whole screen in the current attribute and puts the cursor home.
void clrscr();
// Moves the cursor to column x, row y; a position off the screen is ignored.
void gotoxy(int x, int y);
// Writes the code page 850 text at the cursor as it stands: nothing in it is
// taken for a format.
void cprintf(const char* text);
// Reads one word with echo into `word`, zero-terminated, keeping as much as
// fits. A blank after the word so far is kept in it when
// `continues_past_blank` says a longer word may follow.
void cscanf(std::span<char> word, console::ContinuesPastBlank continues_past_blank);
// Lowers the capitals A to Z in place; every other byte stays.
void strlwr(char* text);
