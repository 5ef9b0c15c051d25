/*
 * Forwards the global console operations to the Console last given to `attach`. They dereference
 * that pointer unchecked, so a console must be attached before the first of them and stay alive
 * while they are used; `strlwr` needs none.
 */
#include "console/model/conio.hpp"

#include <string_view>

#include "console/model/console.hpp"

namespace console {

namespace {

Console* attached = nullptr;

}  // namespace

void attach(Console* console) {
    attached = console;
}

}  // namespace console

void textcolor(int colour) {
    console::attached->textcolor(colour);
}

void clrscr() {
    console::attached->clrscr();
}

void gotoxy(int x, int y) {
    console::attached->gotoxy(x, y);
}

void cprintf(const char* text) {
    console::attached->cprintf(std::string_view(text));
}

void cscanf(std::span<char> word, console::ContinuesPastBlank continues_past_blank) {
    console::attached->cscanf(word, continues_past_blank);
}

char* strlwr(char* text) {
    // Steps a second pointer, so that `text` still marks the start when returned.
    for (char* next = text; *next != '\0'; ++next)
        if (*next >= 'A' && *next <= 'Z') *next = static_cast<char>(*next - 'A' + 'a');
    return text;
}
