/*
 * Gives the program's constant texts as UTF-8 strings: those defined in UTF-8 are copied, those in
 * code page 850 converted byte by byte, and a key is found by converting each entry's word until
 * one equals it.
 */
#include "consultation/shown_texts.hpp"

#include "codepage/cp850.hpp"
#include "consultation/tela.hpp"
#include "dictionary/dicionario.hpp"

std::string utf8_text(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

std::string shown_prompt() {
    std::string prompt = utf8_text(tela::pedido);
    // The line feed is one byte in UTF-8, so one pop removes it whole.
    prompt.pop_back();
    return prompt;
}

std::string utf8_of_cp850(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        const utf8::Encoded glyph = cp850::glyph_utf8(static_cast<std::uint8_t>(*p));
        out.append(glyph.bytes, glyph.size);
    }
    return out;
}

std::optional<std::string> interpretation_of(std::string_view key) {
    for (const verbete& entry : dicionario)
        if (utf8_of_cp850(entry.palavra) == key) return utf8_of_cp850(entry.interpretacao);
    return std::nullopt;
}
