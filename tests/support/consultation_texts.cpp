/*
 * Turns the program's screen texts and dictionary entries into UTF-8 for comparison, and counts
 * the bytes of a plainly drawn consultation screen.
 */
#include "tests/support/consultation_texts.hpp"

#include "codepage/cp850.hpp"
#include "consultation/tela.hpp"
#include "dictionary/dicionario.hpp"

std::string utf8_text(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

std::string shown_prompt() {
    std::string prompt = utf8_text(tela::pedido);
    // Drops one byte, so the text must not be empty and must end in a one-byte character.
    prompt.pop_back();
    return prompt;
}

std::string utf8_of_cp850(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed.
        const utf8::Encoded glyph = cp850::glyph_utf8(static_cast<std::uint8_t>(*p));
        out.append(glyph.bytes, glyph.size);
    }
    return out;
}

// Compares whole words in UTF-8, case and accents included; the first match wins.
std::optional<std::string> interpretation_of(std::string_view key) {
    for (const verbete& entry : dicionario)
        if (utf8_of_cp850(entry.palavra) == key) return utf8_of_cp850(entry.interpretacao);
    return std::nullopt;
}

PlainLayout plain_layout(std::string_view echo, std::string_view answer) {
    struct Placed {
        int row;
        std::string_view text;
    };
    // Owns the strings that the views in placed point into, so it must outlive the loop.
    const std::string texts[] = {utf8_text(tela::titulo), utf8_text(tela::boas_vindas),
                                 utf8_text(tela::ajuda), utf8_text(tela::pedido),
                                 utf8_text(tela::cabecalho)};
    const Placed placed[] = {{1, texts[0]}, {3, texts[1]}, {4, texts[2]}, {6, texts[3]},
                             {7, echo},     {9, texts[4]}, {10, answer}};
    PlainLayout layout;
    layout.clear = std::string_view("\x1b[2J").size();
    layout.colours = PlainLayout::colour_steps * std::string_view("\x1b[31m").size();
    // Sizes are bytes, not columns; moving to row 10 adds 3 + 2 = 5.
    for (const Placed& p : placed) {
        layout.texts += p.text.size();
        // ESC [ row H, the row left out for row 1.
        layout.moves += p.row == 1 ? 3 : 3 + std::to_string(p.row).size();
        ++layout.positioned_writes;
    }
    return layout;
}
