#include "console/model/word_reader.hpp"

namespace console {

namespace {

bool is_backspace(std::uint8_t byte) {
    return byte == 0x08 || byte == 0x7F;
}

}  // namespace

WordReader::WordReader(Screen& screen, std::span<char> word,
                       ContinuesPastBlank continues_past_blank)
    : screen_(screen), word_(word), continues_past_blank_(continues_past_blank) {
    if (!word_.empty()) word_[0] = '\0';
}

bool WordReader::key(std::uint8_t byte) {
    if (done_) return true;
    if (byte == 0x00) return false;  // a key with no character of its own
    if (is_backspace(byte)) {
        take_back();
        return false;
    }
    if (is_blank(byte)) {
        const bool in_word = echoed_ > 0;
        const bool kept = in_word && byte == ' ' && continues_past_blank_ != nullptr &&
                          continues_past_blank_(word());
        if (kept) {
            take(byte);
            return false;
        }
        screen_.write(byte);
        if (in_word) finish();
        return done_;
    }
    take(byte);
    return false;
}

void WordReader::end_of_input() {
    finish();
}

void WordReader::take(std::uint8_t byte) {
    // Control keys are shown as their glyphs, so a typed byte never reaches
    // the terminal as a control of its own.
    screen_.draw(byte);
    ++echoed_;
    if (stored_ + 1 < word_.size()) {
        word_[stored_++] = static_cast<char>(byte);
        word_[stored_] = '\0';
    }
}

void WordReader::take_back() {
    if (echoed_ == 0) return;
    screen_.erase_left();
    if (echoed_-- > stored_) return;  // the character taken back was one of those dropped
    word_[--stored_] = '\0';
}

void WordReader::finish() {
    // A blank kept in hope of a longer word ends it after all when nothing
    // followed it.
    while (stored_ > 0 && word_[stored_ - 1] == ' ') word_[--stored_] = '\0';
    done_ = true;
}

}  // namespace console
