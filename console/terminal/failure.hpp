#pragma once
// The one line on standard error when the screen could not be written, in
// UTF-8: this opening, then why (session.cpp), then a line feed.

namespace console::terminal {

inline constexpr char write_failure[] = "quiravel: não foi possível escrever na tela: ";

}  // namespace console::terminal
