/*
 * Adds up, in bytes, what a bare drawing of the consultation would send, part by part, from the
 * fixed texts and the given echo and answer. Nothing is rendered; the result holds sizes alone.
 */
#include "testing/consultation_texts.hpp"

#include <string>

#include "console/model/lifecycle.hpp"
#include "consultation/tela.hpp"

PlainLayout plain_layout(std::string_view echo, std::string_view answer) {
    struct Placed {
        int row;
        std::string_view text;
    };
    const std::string texts[] = {utf8_text(tela::titulo), utf8_text(tela::boas_vindas),
                                 utf8_text(tela::ajuda), utf8_text(tela::pedido),
                                 utf8_text(tela::cabecalho)};
    // The views for the fixed texts point into texts, which must outlive the loop.
    const Placed placed[] = {{1, texts[0]}, {3, texts[1]}, {4, texts[2]}, {6, texts[3]},
                             {7, echo},     {9, texts[4]}, {10, answer}};
    PlainLayout layout;
    // The clear leaves the cursor home: row 1 needs no move of its own.
    layout.clear = std::string_view("\x1b[H\x1b[J").size();
    layout.colours = PlainLayout::colour_steps * std::string_view("\x1b[31m").size();
    layout.modes = console::take_over.size() + console::hand_back(false, true).size;
    for (const Placed& p : placed) {
        layout.texts += p.text.size();
        // ESC [ row H.
        if (p.row == 1) continue;
        // Row 9 costs 4 bytes and row 10 costs 5; the six moves make 25.
        layout.moves += 3 + std::to_string(p.row).size();
        ++layout.positioned_writes;
    }
    return layout;
}
