#pragma once
// The consultation's texts as a terminal shows them (UTF-8), taken from
// their one definition: for the page, which takes its title and its tests'
// expected screens from them (page/texts.cpp), and for the checks. Built
// only into those, never into the program, so strings are fine here.

#include <optional>
#include <string>
#include <string_view>

// A UTF-8 constant of the program as a string.
std::string utf8_text(const char8_t* text);
// The prompt as the screen shows it: the line feed that ends it only moves the cursor.
std::string shown_prompt();
// Code page 850 text as the screen draws it.
std::string utf8_of_cp850(const char* text);
// The dictionary's text for a key given in UTF-8, as the screen shows it.
std::optional<std::string> interpretation_of(std::string_view key);
